// The column check to BS 449-2, against columns worked by hand from the standard's tables
// (Table 17a for pc; Tables 3a and 4a for pbc, interpolated linearly in L/ry and D/T).
#include <cmath>

#include "ColumnFixture.h"
#include "support/EachRow.h"

using coltest::ColumnTest;

// 203x203x46 UC S275 (A = 58.7 cm2, rx = 8.82 cm, ry = 5.13 cm), 4.0 m, Le = 1.0L both
// axes, axial only: 300 kN dead + 200 kN live.
//   lambda_x = 400/8.82 = 45.35, lambda_y = 400/5.13 = 77.97 (governs)
//   pc (Table 17a): 77 -> 114, 78 -> 112: 114 - 0.973 x 2 = 112.05 N/mm2
//   Pc = 58.7 x 112.05 / 10 = 657.8 kN; 500/657.8 = 0.760: passes.
TEST_F(ColumnTest, AxialOnlyUCAgainstTable17) {
  auto c = Column("203x203x46 UC", 4.0f);
  AddLoad(*c, 'A', "300", "200");
  EXPECT_TRUE(c->Calc(true));
  EXPECT_NEAR(c->SRx, 45.35, 0.01);
  EXPECT_NEAR(c->SRy, 77.97, 0.01);
  EXPECT_NEAR(c->SR, 77.97, 0.01);
  EXPECT_NEAR(c->StressRatio[1], 0.7602, 0.0005);
  EXPECT_FLOAT_EQ(c->StressRatio[2], 0.0f);
  EXPECT_FLOAT_EQ(c->StressRatio[3], 0.0f);
  EXPECT_DOUBLE_EQ(c->TotLoad, 500.0);
  EXPECT_TRUE(c->MemberOK());
  // The axial block goes to both sheets.
  for (const TLines* lines : {&c->DispLines, &c->PrintLines}) {
    EXPECT_TRUE(HasLine(*lines, "Member is axially loaded only:")) << Joined(*lines);
    EXPECT_TRUE(HasLine(*lines, "Compressive strength, p<\\>c</> = 112.1 N/mm<2>  (Table 17a)")) << Joined(*lines);
    EXPECT_TRUE(HasLine(*lines, "Axial load = 500.0 kN")) << Joined(*lines);
    EXPECT_TRUE(HasLine(*lines, "Compressive resistance = 58.7 x 100 x 112.055/1000 = 657.8 kN OK")) << Joined(*lines);
  }
  EXPECT_TRUE(HasPart(c->PrintLines, "Minor axis: L<\\>Ey</> = 1.0L = 4.00 m.  Slenderness")) << Joined(c->PrintLines);
  EXPECT_TRUE(HasPart(c->PrintLines, "= 78.0<*> \xC2\xAC")) << Joined(c->PrintLines);
  // QA values of the item.
  EXPECT_EQ(c->QALines, (TLines{"Section=203x203x46 UC", "ItemType=Column", "Length=4.0", "DeadLoad=300.0",
                                "LiveLoad=200.0", "MomentX=0.000", "MomentY=0.000"}));
}

// The QA file is read by other programs: the same column under a decimal comma keeps "."
// in its checking values, and a load of 1 000 kN or more has no thousands separator.
TEST_F(ColumnTest, QAValuesAreDotNumbersWhateverTheDesktop) {
  for (const char* sep : {",.", ".,"}) {
    ScopedNumberFormat format(sep[0], sep[1]);
    auto c = Column("203x203x46 UC", 4.0f);
    AddLoad(*c, 'A', "300", "200");
    c->Calc(true);
    EXPECT_EQ(c->QALines, (TLines{"Section=203x203x46 UC", "ItemType=Column", "Length=4.0", "DeadLoad=300.0",
                                  "LiveLoad=200.0", "MomentX=0.000", "MomentY=0.000"}))
        << sep;
    // 1 200 kN dead on the same column is more than its 657.8 kN: it fails, and its
    // figures still go to the QA file.
    auto big = Column("203x203x46 UC", 4.0f);
    AddLoad(*big, 'A', "1200", "0");
    big->Calc(true);
    EXPECT_EQ(big->QALines.size(), 7u) << sep;
    EXPECT_EQ(big->QALines.size() > 3 ? big->QALines[3] : std::string(), "DeadLoad=1200") << sep;
  }
}

// The same section, 3.5 m, Le = 1.0L, S275, dead loads only:
//   axial 200 kN; key 1, 100 kN at 100 mm from the flange: e = 203.2/2 + 100 = 201.6 mm,
//   Mx = 20.16 kNm; key 3, 40 kN at 100 mm from the web: e = 100 + 7.2/2 = 103.6 mm,
//   My = 4.144 kNm. Total 340 kN.
//   lambda_y = 350/5.13 = 68.23; pc: 68 -> 126, 69 -> 124: 125.55 N/mm2; Pc = 737.0 kN
//   [1] = 340/737.0 = 0.4614
//   pbc,x: no user moment, so Table 4a at L/ry 68.23, D/T = 203.2/11 = 18.47:
//     row 65: 180 - 3.47/5 x 2 = 178.61; row 70: 179 - 3.47/5 x 5 = 175.53;
//     at 68.23: 178.61 - 3.23/5 x 3.08 = 176.62
//   fbc,x = 20.16 x 1000/450 = 44.80 N/mm2; [2] = 44.80/176.62 = 0.2537
//   pbc,y: Table 3a first row = 180; Zy = 1550 x 10/(203.6/2) = 152.26 cm3
//   fbc,y = 4.144 x 1000/152.26 = 27.22 N/mm2; [3] = 27.22/180 = 0.1512
//   sum = 0.8662: passes.
TEST_F(ColumnTest, EccentricLoadsAboutBothAxes) {
  auto c = Column("203x203x46 UC", 3.5f);
  AddLoad(*c, '1', "100", "0", "100");
  AddLoad(*c, 'A', "200");
  AddLoad(*c, '3', "40", "0", "100");
  EXPECT_TRUE(c->Calc(true));
  // Sorted: axial first, then the major and the minor axis loads.
  ASSERT_EQ(c->Data->LoadList.size(), 3u);
  EXPECT_EQ(c->Data->LoadList[0]->fData.ActsAt, 'A');
  EXPECT_EQ(c->Data->LoadList[1]->fData.ActsAt, '1');
  EXPECT_EQ(c->Data->LoadList[2]->fData.ActsAt, '3');
  EXPECT_NEAR(c->MomentX, 20.16, 0.001);
  EXPECT_NEAR(c->MomentY, 4.144, 0.001);
  EXPECT_TRUE(c->Reacts);
  EXPECT_NEAR(c->StressRatio[1], 0.4614, 0.0005);
  EXPECT_NEAR(c->StressRatio[2], 0.2537, 0.0005);
  EXPECT_NEAR(c->StressRatio[3], 0.1512, 0.0005);
  EXPECT_NEAR(c->SumStress, 0.8662, 0.0005);
  EXPECT_EQ(c->PbcxTableName, "19.a.2.B, Table 4a");
  EXPECT_EQ(c->PbcyTableName, "19.a.2.C, Table 2");
  EXPECT_TRUE(HasPart(c->PrintLines, "Major axis bending strength, p<!>176.6<!>N/mm<2><!>(19.a.2.B, Table 4a)"))
      << Joined(c->PrintLines);
  EXPECT_TRUE(HasLine(c->DispLines, "Sum of stress ratios = 0.866<->  OK")) << Joined(c->DispLines);
  EXPECT_TRUE(HasLine(c->PrintLines, "<n><c>Load offsets are measured in mm. from faces of member; moments in kNm"));
}

// 152x152x23 UC S275 (A = 29.2, rx = 6.54, ry = 3.70 cm, Zx = 164 cm3, Iy = 400 cm4,
// D = 152.4, B = 152.2, T = 6.8 mm), 3.0 m, axial 100 kN and user moments Mx = 10, My = 2.
//   lambda_y = 300/3.70 = 81.08; pc: 81 -> 108, 82 -> 107: 107.92; Pc = 315.1 kN
//   [1] = 100/315.1 = 0.3173
//   pbc,x: the user moment is the whole net moment, so Table 3a at L/ry 81.08, D/T 22.41:
//     row 80: 153 - 2.41 = 150.59; row 85: 148 - 2.41 = 145.59; at 81.08: 149.51
//   fbc,x = 10000/164 = 60.98; [2] = 60.98/149.51 = 0.4078
//   Zy = 4000/76.1 = 52.56 cm3; fbc,y = 2000/52.56 = 38.05; [3] = 38.05/180 = 0.2114
//   sum = 0.9366: passes (below the 99 % flag). The moment line takes 2 decimals, those of
//   the smaller moment (2.0, below 10).
TEST_F(ColumnTest, UserMomentsUseTable3) {
  auto c = Column("152x152x23 UC", 3.0f);
  AddLoad(*c, 'A', "100");
  c->Data->UserAddMxxXP = "10";
  c->Data->UserAddMyyXP = "2";
  c->Data->ExtendsAbove = true;
  c->Data->LengthAbove = 3.0f;
  EXPECT_TRUE(c->Calc(true));
  EXPECT_NEAR(c->StressRatio[1], 0.3173, 0.0005);
  EXPECT_NEAR(c->StressRatio[2], 0.4078, 0.0005);
  EXPECT_NEAR(c->StressRatio[3], 0.2114, 0.0005);
  EXPECT_NEAR(c->SumStress, 0.9366, 0.0005);
  EXPECT_EQ(c->PbcxTableName, "19.a.2.A, Table 3a");
  // No eccentric load: the check shares nothing with the length above and carries the full
  // moments, while the column keeps "continues above" and its length as they were entered.
  EXPECT_FLOAT_EQ(c->LenAbove, 0.0f);
  EXPECT_TRUE(c->Data->ExtendsAbove);
  EXPECT_FLOAT_EQ(c->Data->LengthAbove, 3.0f);
  EXPECT_FLOAT_EQ(c->NetMomentX, 10.0f);
  EXPECT_FALSE(HasPart(c->PrintLines, "Length above")) << Joined(c->PrintLines);
  EXPECT_FALSE(c->MemberFlagged());
  EXPECT_TRUE(HasLine(c->DispLines, "<!>Additional user-entered moments:<!>10.00<!>2.00")) << Joined(c->DispLines);
  EXPECT_FALSE(HasPart(c->PrintLines, "Load offsets"));
}

// Moments shared with the length above (clause 34.b.2): 3 m above 4 m below gives
// 3/7 = 0.43, inside 0.4 ... 0.6, so half; 2 m above gives 2/6 = 0.333.
TEST_F(ColumnTest, MomentsSharedWithTheLengthAbove) {
  struct Case {
    float above;
    float share;
    std::string sentence;
  };
  for (const Case& k : {Case{3.0f, 0.5f, "This section carries 0.5 x applied moments [34.b.2]"},
                        Case{2.0f, 1.0f / 3, "This section carries 2.00/(4.00+2.00)  = 0.333 of applied moment [34.b.2]"}}) {
    auto c = Column("203x203x46 UC", 4.0f);
    AddLoad(*c, '1', "100", "0", "100");  // Mx = 100 x 0.2016 = 20.16 kNm
    c->Data->ExtendsAbove = true;
    c->Data->LengthAbove = k.above;
    c->Calc(true);
    EXPECT_NEAR(c->NetMomentX, 20.16 * k.share, 0.001) << k.above;
    EXPECT_EQ(c->MomPropLine, k.sentence);
    EXPECT_TRUE(HasLine(c->PrintLines, k.sentence)) << Joined(c->PrintLines);
  }
}

// An eccentric load that is 0 for now (a reaction of a beam not loaded yet) makes no moment
// to share: the check carries the full (nil) moments, and "continues above" stays as entered.
// Once the load is 100 kN at 100 mm, 3 m above 4 m below shares half, as above.
TEST_F(ColumnTest, AZeroEccentricLoadLeavesContinuesAboveAsEntered) {
  auto c = Column("203x203x46 UC", 4.0f);
  TStnLoad* load = AddLoad(*c, '1', "0", "0", "100");
  AddLoad(*c, 'A', "100", "50");
  c->Data->ExtendsAbove = true;
  c->Data->LengthAbove = 3.0f;
  c->Calc(true);
  EXPECT_FALSE(c->Reacts);
  EXPECT_FLOAT_EQ(c->LenAbove, 0.0f);
  EXPECT_TRUE(c->MomPropLine.empty()) << c->MomPropLine;
  EXPECT_TRUE(c->Data->ExtendsAbove);
  EXPECT_FLOAT_EQ(c->Data->LengthAbove, 3.0f);
  EXPECT_FALSE(HasPart(c->PrintLines, "Length above")) << Joined(c->PrintLines);

  load->fData.DeadXP = "100";
  c->Calc(true);
  EXPECT_TRUE(c->Reacts);
  EXPECT_FLOAT_EQ(c->LenAbove, 3.0f);
  EXPECT_NEAR(c->NetMomentX, 20.16 * 0.5, 0.001);
  EXPECT_TRUE(HasPart(c->PrintLines, "Length above = 3.00 m.")) << Joined(c->PrintLines);
}

// Clause 33: 610x305x149 UB has ry = 7.00 cm; Le,y = 12.6 m gives exactly 180, which is
// allowed (Table 17a: pc = 29 N/mm2, Pc = 190 x 29/10 = 551 kN); 12.61 m gives 180.1.
TEST_F(ColumnTest, SlendernessAtAndAbove180) {
  auto at = Column("610x305x149 UB", 12.6f, true);
  at->Data->LexXP = "1.0L";
  at->Data->LeyXP = "12.6";
  AddLoad(*at, 'A', "300", "200");
  EXPECT_TRUE(at->Calc(true));
  EXPECT_EQ(at->Data->LeyXP, "12.6");  // as typed; the check works with "12.6 m."
  EXPECT_EQ(at->LeyText, "12.6 m.");
  EXPECT_FLOAT_EQ(at->SR, 180.0f);
  EXPECT_NEAR(at->StressRatio[1], 500.0 / 551.0, 0.001);

  auto above = Column("610x305x149 UB", 12.61f, true);
  above->Data->LeyXP = "12.61";
  AddLoad(*above, 'A', "300", "200");
  EXPECT_FALSE(above->Calc(true));
  EXPECT_TRUE(above->FailModes.Has(fmSlenderness));
  EXPECT_TRUE(HasLine(above->DispLines, "ERROR: 610 x 305 x 149 UB cannot be used")) << Joined(above->DispLines);
  // 12.61 x 100/7.00 = 180.14: refused, so it reads above 180, not as 180 itself.
  EXPECT_TRUE(HasLine(above->DispLines, "Column slenderness = 180.1")) << Joined(above->DispLines);
  EXPECT_TRUE(HasLine(above->DispLines, "Maximum permissible value (clause 33) = 180"));
  EXPECT_FALSE(HasPart(above->PrintLines, "Baseplate")) << "no base plate for a column that cannot be used";
}

// Effective-length texts as typed and as the check works with them (the item keeps them as
// typed); 0 leaves that axis at slenderness 0.
TEST_F(ColumnTest, EffectiveLengthTexts) {
  struct Case {
    std::string typed, worked;
    float lex;
  };
  for (const Case& k : {Case{"3", "3.0 m.", 3.0f}, Case{"2.5", "2.5 m.", 2.5f}, Case{"0.85l", "0.85L", 3.4f},
                        Case{"L", "L", 4.0f}, Case{"0", "0", 0.0f}}) {
    auto c = Column("203x203x46 UC", 4.0f);
    c->Data->LexXP = k.typed;
    AddLoad(*c, 'A', "100");
    c->Calc(false);
    EXPECT_EQ(c->Data->LexXP, k.typed);
    EXPECT_EQ(c->LexText, k.worked) << k.typed;
    EXPECT_NEAR(c->Lex, k.lex, 1e-4) << k.typed;
  }
}

// Invalid data stops the check with its line in both sheets.
TEST_F(ColumnTest, IncompleteDataIsReported) {
  auto c = Column("203x203x46 UC", 0.0f);
  c->Data->LeyXP.clear();
  EXPECT_FALSE(c->Calc(true));
  for (const TLines* lines : {&c->DispLines, &c->PrintLines}) {
    EXPECT_TRUE(HasLine(*lines, "Data incomplete: Column length not entered"));
    EXPECT_TRUE(HasLine(*lines, "Data incomplete: Effective length L<\\>e,y</> not entered"));
  }
  c->Data->Sect = nullptr;
  EXPECT_FALSE(c->Calc(true));
  EXPECT_TRUE(HasLine(c->DispLines, "INVALID SECTION"));
}

// A negative length, or an effective length that is a negative length, would give a
// negative slenderness and so the strength of a stocky column (Table 17a's first row)
// where the same column at +6 m has lambda_y = 600/5.13 = 117 and far less. Each is
// refused: the member is not designed, the sheet says why and a box tells the user.
TEST_F(ColumnTest, ANegativeLengthIsRefusedNotCheckedAsStocky) {
  struct Case {
    float length;
    const char* lex;
    const char* ley;
    const char* says;
  } cases[] = {{-6.0f, "1.0L", "1.0L", "The column length of -6.00 m. is negative"},
               {6.0f, "-1.0L", "1.0L", "The effective length Lex = -1.0L = -6.00 m. is negative"},
               {6.0f, "1.0L", "-6", "The effective length Ley = -6 m. = -6.00 m. is negative"}};
  txtest::EachRow(cases, [&](const Case& k) {
    SCOPED_TRACE(k.says);
    messages.shown.clear();
    auto c = Column("203x203x46 UC", k.length);
    c->Data->LexXP = k.lex;
    c->Data->LeyXP = k.ley;
    AddLoad(*c, 'A', "300", "0");
    EXPECT_FALSE(c->Calc(true));
    EXPECT_TRUE(c->MemberFails());
    EXPECT_EQ(c->FailMsg(), std::string("Member not designed: ") + k.says);
    for (const TLines* lines : {&c->DispLines, &c->PrintLines}) {
      EXPECT_TRUE(HasLine(*lines, std::string("<e>") + k.says + ": the column cannot be designed<->")) << Joined(*lines);
      EXPECT_FALSE(HasPart(*lines, "Slenderness")) << Joined(*lines);
      EXPECT_FALSE(HasPart(*lines, " OK")) << Joined(*lines);
    }
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find(k.says), std::string::npos) << messages.shown[0];
    EXPECT_EQ(c->GetCaption().rfind("!!! ", 0), 0u) << c->GetCaption();
  });
}

// Thick flanges (Table 2): 356x406x467 UC has T = 58 mm. In S275 (T > 40) pbc is capped at
// 165 N/mm2; in S355 the cap applies only above 63 mm, so Table 4b's 230 stands at a
// short length (L/ry below 40 reads the first row). Hollow sections take 180 / 230.
TEST_F(ColumnTest, BendingStrengthCapsAndHollowSections) {
  struct Case {
    std::string section;
    TStlGrade grade;
    double pbcx;
    std::string table;
  };
  for (const Case& k : {Case{"356x406x467 UC", S275, 165, "19.a.2. (Table 2)"},
                        Case{"356x406x467 UC", S355, 230, "19.a.2.B, Table 4b"},
                        Case{"100x100x5 SHS", S355, 230, "19.d, Table 2"},
                        Case{"100x100x5 SHS", S275, 180, "19.d, Table 2"}}) {
    auto c = Column(k.section, 2.0f);
    c->Data->Grade = k.grade;
    AddLoad(*c, '1', "50", "0", "0");
    c->Calc(true);
    EXPECT_EQ(c->PbcxTableName, k.table) << k.section;
    // [2] = fbc,x / pbc,x, so pbc,x = fbc,x / [2].
    const double fbcx = c->NetMomentX * 1000.0 / c->Data->Sect->Zxx;
    EXPECT_NEAR(fbcx / c->StressRatio[2], k.pbcx, 0.01) << k.section;
  }
}

// A flag above FlagIf: a sum of 0.98 is not flagged at 99 %, 1.0 is; 0 switches flags off.
TEST_F(ColumnTest, FlagOfTheSumOfStressRatios) {
  // 203x203x46 UC 4.0 m: Pc = 657.76 kN (worked above).
  struct Case {
    double load;
    int flagIf;
    bool flagged;
  };
  for (const Case& k : {Case{0.98 * 657.76, 99, false}, Case{657.7, 99, true}, Case{657.7, 0, false}}) {
    auto c = Column("203x203x46 UC", 4.0f);
    c->Data->FlagIf = k.flagIf;
    AddLoad(*c, 'A', FloatToStrDec(2, false, k.load));
    c->Calc(true);
    EXPECT_TRUE(c->MemberOK()) << k.load;
    EXPECT_EQ(c->MemberFlagged(), k.flagged) << k.load << " " << k.flagIf;
    const std::string hint = c->HintText();
    EXPECT_EQ(hint.find("N.B: Sum of stresses > 0.99") != std::string::npos, k.flagged) << hint;
  }
}
