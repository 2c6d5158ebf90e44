// One column load: its key and offset, its dead and live texts (the column length "L",
// brought-forward references), its moment about one axis and its cells in the sheet.
#include "ColumnFixture.h"
#include "LoadRowCases.h"

using coltest::ColumnTest;

// Lever arms from the centroid of 203x203x46 UC (D = 203.2, t = 7.2 mm) for a 100 kN load:
//   key 1 at 100 mm: 100 x (0.1016 + 0.100) = 20.16 kNm; key 2: -20.16
//   key 3 at 50 mm: 100 x (0.050 + 0.0036) = 5.36 kNm; key 4: -5.36
// 100x100x5 SHS (B = 100): key 3 at 50 mm: 100 x (0.050 + 0.050) = 10 kNm.
// 200x90x30 PFC (t = 7 mm, centroid 31.2 mm from the back of the web): key 3 at 50 mm from
// the back: 100 x (0.050 + 0.0312) = 8.12 kNm; key 4 at 50 mm from the inner face of the
// web, which lies 7 - 31.2 = -24.2 mm from the centroid: -100 x (0.050 - 0.0242) = -2.58.
TEST_F(ColumnTest, LoadMomentsByKey) {
  struct Case {
    std::string section;
    char key;
    std::string offset;
    float mxx, myy;
  };
  for (const Case& k : {Case{"203x203x46 UC", '1', "100", 20.16f, 0}, Case{"203x203x46 UC", '2', "100", -20.16f, 0},
                        Case{"203x203x46 UC", '3', "50", 0, 5.36f}, Case{"203x203x46 UC", '4', "50", 0, -5.36f},
                        Case{"100x100x5 SHS", '3', "50", 0, 10.0f}, Case{"200x90x30 PFC", '3', "50", 0, 8.12f},
                        Case{"200x90x30 PFC", '4', "50", 0, -2.58f}, Case{"203x203x46 UC", 'A', "", 0, 0}}) {
    auto c = Column(k.section, 3.0f);
    TStnLoad* l = AddLoad(*c, k.key, "100", "0", k.offset);
    l->Redo();
    EXPECT_NEAR(l->Mxx, k.mxx, 1e-4) << k.section << " " << k.key;
    EXPECT_NEAR(l->Myy, k.myy, 1e-4) << k.section << " " << k.key;
  }
}

// Keys and offsets: 999 mm is worked as typed; -1 and 1000 are worked as 100 mm, said on the
// load (for the sheet and its box) and kept as typed; an empty offset is the face (0); an
// unknown key is axial.
TEST_F(ColumnTest, LoadKeysAndOffsets) {
  struct Case {
    char key;
    std::string offset;
    char keyAfter;
    std::string offsetAfter;  // the typed text afterwards
    std::string cell;         // the offset the sheet's load table shows
    float worked;
    bool noted;
  };
  for (const Case& k : {Case{'1', "999", '1', "999", "999", 999.0f, false},
                        Case{'1', "1000", '1', "1000", "100", 100.0f, true},
                        Case{'3', "-1", '3', "-1", "100", 100.0f, true}, Case{'2', "", '2', "", "0", 0.0f, false},
                        Case{'B', "20", 'A', "", "", -1.0f, false}, Case{'A', "", 'A', "N/A", "", -1.0f, false}}) {
    messages.shown.clear();
    auto c = Column("203x203x46 UC", 3.0f);
    TStnLoad* l = AddLoad(*c, k.key, "10", "0", k.offset);
    l->Redo();
    EXPECT_EQ(l->fData.ActsAt, k.keyAfter) << k.key << k.offset;
    EXPECT_EQ(l->fData.OffsetXP, k.offsetAfter) << k.key << k.offset;
    EXPECT_EQ(l->ColText[6], k.cell) << k.key << k.offset;
    EXPECT_FLOAT_EQ(l->Offset, k.worked) << k.key << k.offset;
    EXPECT_EQ(!l->Note.empty(), k.noted) << k.key << k.offset;
    if (k.noted) {
      EXPECT_EQ(l->Note, "Load " + l->fData.LdName + ": offset " + k.offset + " mm is outside 0 to 999 mm: 100 mm is used");
      // Said on the sheet under the load table, and in one box.
      c->Calc(true);
      EXPECT_TRUE(HasLine(c->PrintLines, "<e>" + l->Note + "<->")) << Joined(c->PrintLines);
      EXPECT_EQ(messages.shown.size(), 1u);
      EXPECT_EQ(l->fData.OffsetXP, k.offsetAfter);
    }
  }
  auto c = Column("203x203x46 UC", 3.0f);
  TStnLoad* gone = AddLoad(*c, '-', "10", "5", "30");
  gone->Redo();
  EXPECT_TRUE(gone->fData.DeadXP.empty());
  EXPECT_TRUE(gone->fData.LiveXP.empty());
  EXPECT_FLOAT_EQ(gone->Total, 0.0f);
}

// Loads in the column length: 2.5L on 3 m is stored as 2.5xL and is 7.5 kN; 2x3L is left
// as typed and is 2 x 3 x 3 = 18 kN; L alone is 3 kN. A length of 12.35 m is used whole:
// 2L = 24.7 kN (not 2 x 12.4).
TEST_F(ColumnTest, LoadTextsInTheColumnLength) {
  struct Case {
    float length;
    std::string typed, stored;
    float value;
  };
  for (const Case& k : {Case{3.0f, "2.5L", "2.5xL", 7.5f}, Case{3.0f, "2x3L", "2x3L", 18.0f},
                        Case{3.0f, "L", "L", 3.0f}, Case{12.35f, "2L", "2xL", 24.7f}, Case{3.0f, "", "", 0.0f}}) {
    auto c = Column("203x203x46 UC", k.length);
    TStnLoad* l = AddLoad(*c, 'A', k.typed, "");
    l->Redo();
    EXPECT_EQ(l->fData.DeadXP, k.stored) << k.typed;
    EXPECT_NEAR(l->Dead, k.value, 1e-4) << k.typed;
  }
  EXPECT_TRUE(messages.shown.empty());
}

// Brought-forward references: a 1- to 3-digit item number between "#" and "R"; "R" too
// early or too late marks the text silently, item 0 with the "B/F load error" box.
TEST_F(ColumnTest, BroughtForwardReferencesAreChecked) {
  struct Case {
    std::string typed, after;
    bool box;
  };
  for (const Case& k : {Case{"#R1D", "?#R1D", false}, Case{"#1234R1D", "?#1234R1D", false},
                        Case{"#0R1D", "?#0R1D", true}, Case{"#12R1D", "#12R1D", false}}) {
    messages.shown.clear();
    std::string xp = k.typed;
    ValidateColumnBFRef(xp);
    EXPECT_EQ(xp, k.after) << k.typed;
    EXPECT_EQ(!messages.shown.empty(), k.box) << k.typed;
    if (k.box) {
      EXPECT_EQ(messages.shown[0], "B/F load error | Invalid load expression | #0R1D");
    }
  }
}

// Cells of the sheet row: a brought-forward dead part is marked, an expression shows its
// text; in total-load mode the live and total cells are empty.
TEST_F(ColumnTest, LoadRowCells) {
  auto c = Column("203x203x46 UC", 3.0f);
  TStnLoad* l = AddLoad(*c, '1', "2x5", "1250", "100");
  l->Redo();
  EXPECT_EQ(l->ColText[1], "1");
  EXPECT_EQ(l->ColText[3], "2x5 = 10.00");
  EXPECT_EQ(l->ColText[4], "1,250.00");
  EXPECT_EQ(l->ColText[5], "1,260.00");
  EXPECT_EQ(l->ColText[6], "100");
  EXPECT_EQ(l->ColText[7], "254.02");  // 1260 x 0.2016
  EXPECT_EQ(l->ColText[8], "0.00");
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(l->ColWid[i], static_cast<int>(l->ColText[i].size())) << i;
  c->Data->DeadLive = false;
  l->Redo();
  EXPECT_EQ(l->ColText[4], "");
  EXPECT_EQ(l->ColText[5], "");
}

// Copying data: check mode keeps the section, design mode takes the lightest UC; only the
// typed records of the loads are copied.
TEST_F(ColumnTest, AssignAndDefaults) {
  TStanchData src;
  src.Sect = SectionByName("254x254x73 UC");
  src.SSort = soCheck;
  src.Location = "A1";
  src.BaseFactor = 1.5f;
  TStnLoad* l = src.AddLoad();
  l->fData.ActsAt = '1';
  l->fData.DeadXP = "12";
  l->Dead = 12;
  TStanchData dst;
  dst.Assign(&src);
  EXPECT_EQ(dst.Sect, src.Sect);
  EXPECT_EQ(dst.Location, "A1");
  EXPECT_FLOAT_EQ(dst.BaseFactor, 0.0f);
  ASSERT_EQ(dst.LoadList.size(), 1u);
  EXPECT_EQ(dst.LoadList[0]->fData.DeadXP, "12");
  EXPECT_FLOAT_EQ(dst.LoadList[0]->Dead, 0.0f);
  EXPECT_EQ(dst.LoadList[0]->Owner, &dst);
  src.SSort = soWeight;
  dst.Assign(&src);
  EXPECT_EQ(dst.Sect, LightestUC());
  EXPECT_EQ(dst.Sect->Name(), "152x152x23 UC");
  // The default keeps settings, never loads or user moments; a new column takes it
  // without location or notes.
  src.UserAddMxxXP = "5";
  src.Notes = {"note"};
  src.MakeDefault();
  EXPECT_TRUE(DefaultStanchData->LoadList.empty());
  EXPECT_TRUE(DefaultStanchData->UserAddMxxXP.empty());
  TStanchion fresh(Stanch, 2, 120, woStanch);
  EXPECT_TRUE(fresh.Data->Location.empty());
  EXPECT_TRUE(fresh.Data->Notes.empty());
  EXPECT_TRUE(fresh.IsNew);
  EXPECT_EQ(fresh.DispLines, (TLines{"2 - COLUMN CALCULATION", "Press [Alt-E] to enter loads"}));
}

// A load row as a column works it, where a column and a post differ (the table is shared
// with the post's test: tests/support/LoadRowCases.h).
TEST_F(ColumnTest, LoadRowsAsAColumnWorksThem) {
  const ScopedNumberFormat dotAndComma('.', ',');
  for (const txtest::LoadRowCase& k : txtest::LoadRowCases()) {
    SCOPED_TRACE(k.what);
    auto c = Column("203x203x46 UC", 3.0f);
    TStnLoad* l = c->NewLoad();
    l->fData = txtest::TypedLoadRow(k);
    l->Redo();
    txtest::ExpectLoadRowWorked(k.column, l->fData, l->Offset, l->Note, l->ColText);
  }
  EXPECT_TRUE(messages.shown.empty());
}
