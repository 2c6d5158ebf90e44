// The bearings in the project file, the XML export, the QA file, the item summary and
// renumbering.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "BearingTestSupport.h"
#include "core/project/XmlNode.h"
#include "core/queue/LineQueue.h"
#include "core/text/NumberFormat.h"
#include "fakes/RecordingUserMessages.h"

using namespace bearingtest;

namespace {

class BearingFiles : public ::testing::Test {
 protected:
  void SetUp() override { CreateQueue(); }
  void TearDown() override { FreeQueue(); }

  // Each line goes through the line queue as a project file's line does (cut at ";",
  // comments dropped) and then to the bearings; returns the lines they did not take.
  static TLines Read(TBearings& b, const TLines& lines, const std::string& prefix) {
    TLines left;
    for (const std::string& line : lines) {
      QueueLine(line);
      while (QueueCount() > 0) {
        const std::string s = QueuePop();
        if (!s.empty() && !b.ProcessLine(s, prefix)) left.push_back(s);
      }
    }
    return left;
  }

  // Both ends filled with everything a bearing can hold.
  static void Fill(TBearings& b) {
    b.Factor = 1.45f;
    b.BTyp = {brPadstone, brPlate};
    b.IncAddLoad[0] = true;
    b.AddLoadDesc[0] = "wall; 2nd floor";
    b.AddLoadDeadXP[0] = "#2R1D";
    b.AddLoadLiveXP[0] = "1.5*2";
    b.MasRef = {"22110_7.30_140", ""};
    b.Stress = {0.8171f, 1.25f};
    b.BearWid = {215, 150};
    b.BearLen = {450, 300};
    b.BearHt = {225, 12};
    b.UnreinfPS = {true, false};
    b.Details[0] = {"Padstone; C30 concrete", "", "  indented"};
  }

  static void ExpectSameInputs(const TBearings& a, const TBearings& b) {
    EXPECT_FLOAT_EQ(a.Factor, b.Factor);
    EXPECT_EQ(a.BTyp, b.BTyp);
    EXPECT_EQ(a.IncAddLoad, b.IncAddLoad);
    EXPECT_EQ(a.AddLoadDesc, b.AddLoadDesc);
    EXPECT_EQ(a.AddLoadDeadXP, b.AddLoadDeadXP);
    EXPECT_EQ(a.AddLoadLiveXP, b.AddLoadLiveXP);
    EXPECT_EQ(a.MasRef, b.MasRef);
    EXPECT_NEAR(a.Stress[0], b.Stress[0], 5e-5);
    EXPECT_NEAR(a.Stress[1], b.Stress[1], 5e-5);
    EXPECT_EQ(a.BearWid, b.BearWid);
    EXPECT_EQ(a.BearLen, b.BearLen);
    EXPECT_EQ(a.BearHt, b.BearHt);
    EXPECT_EQ(a.UnreinfPS, b.UnreinfPS);
    EXPECT_EQ(a.Details, b.Details);
  }
};

}  // namespace

TEST_F(BearingFiles, LinesOfBothEnds) {
  TBearings b(btSteel);
  Fill(b);
  TLines ts;
  b.AddSaveLines(ts, "bb");
  const TLines expected = {"",
                           "{bearing R1}",
                           "",
                           "bb1t [bearing type]=2 [padstone]",
                           "bb1+ [add desc]=wall` 2nd floor",
                           "bb1+dead [add dead]=#2R1D",
                           "bb1+live [add live]=1.5*2",
                           "bb1m [masonry desc]=22110_7.30_140",
                           "bb1s [masonry strength]=0.8171",
                           "bb1w [width]=215",
                           "bb1l [length]=450",
                           "bb1p [pad ht]=225",
                           "bb1u [unreinf]=1",
                           "bb1f [load factor]=1.45",
                           "{bearing 1 notes}",
                           "bb1/=Padstone` C30 concrete",
                           "bb1/=",
                           "bb1/=  indented",
                           "",
                           "{bearing R2}",
                           "",
                           "bb2t [bearing type]=3 [bearing plate]",
                           "bb2m [masonry desc]=",
                           "bb2s [masonry strength]=1.250",
                           "bb2w [width]=150",
                           "bb2l [length]=300",
                           "bb2p [plate thickness]=12",
                           "bb2f [load factor]=1.45",
                           "bb2/="};
  EXPECT_EQ(ts, expected);
}

TEST_F(BearingFiles, RoundTripForSteelAndTimber) {
  for (const auto& [owner, prefix] : {std::tuple{btSteel, "bb"}, std::tuple{btTimber, "tb"}}) {
    TBearings b(owner);
    Fill(b);
    TLines ts;
    b.AddSaveLines(ts, prefix);
    TBearings back(owner);
    EXPECT_TRUE(Read(back, ts, prefix).empty()) << prefix;
    ExpectSameInputs(b, back);
  }
}

TEST_F(BearingFiles, RoundTripUnderADecimalComma) {
  ScopedNumberFormat comma(',', '.');
  TBearings b(btTimber);
  Fill(b);
  // An expression the user typed under the decimal comma goes to the file with "." and
  // comes back in the user's form.
  b.AddLoadLiveXP[0] = "1,5*2";
  TLines ts;
  b.AddSaveLines(ts, "tb");
  EXPECT_TRUE(HasLine(ts, "tb1+live [add live]=1.5*2"));
  EXPECT_TRUE(HasLine(ts, "tb1s [masonry strength]=0.8171"));
  EXPECT_TRUE(HasLine(ts, "tb1f [load factor]=1.45"));
  TBearings back(btTimber);
  Read(back, ts, "tb");
  ExpectSameInputs(b, back);
}

TEST_F(BearingFiles, ReadingRules) {
  RecordingUserMessages messages;
  struct Case {
    const char* what;
    TLines lines;
    std::function<void(const TBearings&)> check;
    bool warning;
  };
  const Case cases[] = {
      {"a factor below 1.4 becomes 1.6", {"bb1f [load factor]=1.35"},
       [](const TBearings& b) { EXPECT_FLOAT_EQ(b.Factor, 1.6f); }, true},
      {"1.40 is taken", {"bb1f [load factor]=1.40"}, [](const TBearings& b) { EXPECT_FLOAT_EQ(b.Factor, 1.4f); },
       false},
      {"1.60 is taken", {"bb2f [load factor]=1.60"}, [](const TBearings& b) { EXPECT_FLOAT_EQ(b.Factor, 1.6f); },
       false},
      // The sizing raises a padstone or plate past any height typed (a 1711 mm plate once
      // came back as 121 mm): heights up to the longest size are read back as written.
      {"heights up to the longest size are taken", {"bb1p [pad ht]=600", "bb2p [plate thickness]=999999"},
       [](const TBearings& b) {
         EXPECT_EQ(b.BearHt[0], 600);
         EXPECT_EQ(b.BearHt[1], 999999);
       },
       false},
      {"heights beyond the longest size or below 0 are ignored", {"bb1p [pad ht]=1000000", "bb2p [plate thickness]=-5"},
       [](const TBearings& b) {
         EXPECT_EQ(b.BearHt[0], 0);
         EXPECT_EQ(b.BearHt[1], 0);
       },
       false},
      // The sizing lengthens a padstone or plate up to the longest size, 999 999 mm: any such
      // length is read back as written (5600 was once ignored and the reopened padstone was
      // sized anew at 5425).
      {"lengths up to the longest size are taken", {"bb2l [length]=5600", "bb1l [length]=999999"},
       [](const TBearings& b) {
         EXPECT_EQ(b.BearLen[1], 5600);
         EXPECT_EQ(b.BearLen[0], 999999);
       },
       false},
      {"lengths and widths beyond the longest size or below 0 are ignored",
       {"bb2l [length]=1000000", "bb2w [width]=-5"},
       [](const TBearings& b) {
         EXPECT_EQ(b.BearLen[1], 0);
         EXPECT_EQ(b.BearWid[1], 100);
       },
       false},
      // The factor is taken as the file keeps it, to 2 decimals.
      {"a factor of 3 decimals is taken to 2", {"bb1f [load factor]=1.546"},
       [](const TBearings& b) { EXPECT_FLOAT_EQ(b.Factor, 1.55f); }, false},
      {"a note makes an end without a bearing user-defined", {"bb2/=On a steel beam"},
       [](const TBearings& b) {
         EXPECT_EQ(b.BTyp[1], brUser);
         EXPECT_EQ(b.Details[1], TLines{"On a steel beam"});
       },
       false},
      {"notes read before a type line of none still make the end user-defined",
       {"bb2/=On a steel beam", "bb2t [bearing type]=0 [none]"},
       [](const TBearings& b) { EXPECT_EQ(b.BTyp[1], brUser); }, false},
      {"an empty first note is skipped", {"bb1/="},
       [](const TBearings& b) {
         EXPECT_EQ(b.BTyp[0], brNone);
         EXPECT_TRUE(b.Details[0].empty());
       },
       false},
      // The lines of an end read alike in any order.
      {"an additional load read before the type line stays",
       {"bb1+ [add desc]=x", "bb1+dead [add dead]=20", "bb1t [bearing type]=3"},
       [](const TBearings& b) {
         EXPECT_EQ(b.BTyp[0], brPlate);
         EXPECT_TRUE(b.IncAddLoad[0]);
         EXPECT_EQ(b.AddLoadDesc[0], "x");
         EXPECT_EQ(b.AddLoadDeadXP[0], "20");
       },
       false},
      // (What is said of it: FieldsReadAsWritten.ABearingSizeWithAFractionIsSaid.)
      {"a size written with a fraction is taken to the whole millimetre below",
       {"bb1t [bearing type]=3", "bb1w [width]=102.5", "bb1l [length]=150,0"},
       [](const TBearings& b) {
         EXPECT_EQ(b.BearWid[0], 102);
         EXPECT_EQ(b.BearLen[0], 150);
       },
       false},
      {"an unknown type is none", {"bb1t [bearing type]=7"}, [](const TBearings& b) { EXPECT_EQ(b.BTyp[0], brNone); },
       false},
      {"a 'd' line replaces the notes", {"bb1/=one", "bb1/=two", "bb1d=three"},
       [](const TBearings& b) { EXPECT_EQ(b.Details[0], TLines{"three"}); }, false},
      // A "d" note is written back as a "/" note, so it is read by the "/" notes' rule.
      {"a 'd' note makes an end without a bearing user-defined", {"bb1d=three"},
       [](const TBearings& b) {
         EXPECT_EQ(b.BTyp[0], brUser);
         EXPECT_EQ(b.Details[0], TLines{"three"});
       },
       false},
      {"an empty 'd' line leaves an end without a bearing", {"bb1d="},
       [](const TBearings& b) {
         EXPECT_EQ(b.BTyp[0], brNone);
         EXPECT_TRUE(b.Details[0].empty());
       },
       false},
      {"a 'd' note keeps a padstone a padstone", {"bb1t [bearing type]=2", "bb1d=three"},
       [](const TBearings& b) { EXPECT_EQ(b.BTyp[0], brPadstone); }, false},
      {"a strength written with a comma", {"bb1s [masonry strength]=0,817"},
       [](const TBearings& b) { EXPECT_FLOAT_EQ(b.Stress[0], 0.817f); }, false},
  };
  for (const Case& c : cases) {
    messages.Clear();
    TBearings b(btSteel);
    b.Id = 7;
    Read(b, c.lines, "bb");
    c.check(b);
    EXPECT_EQ(messages.Contains("Item 7 invalid load factor changed to 1.6"), c.warning) << c.what;
  }
  // A timber beam's bearings read the same.
  TBearings t(btTimber);
  Read(t, {"tb1p [pad ht]=1200"}, "tb");
  EXPECT_EQ(t.BearHt[0], 1200);
}

TEST_F(BearingFiles, OtherLinesAreLeftAlone) {
  TBearings b(btSteel);
  EXPECT_FALSE(b.ProcessLine("bu [sections]=BC", "bb"));
  EXPECT_FALSE(b.ProcessLine("bb", "bb"));
  EXPECT_FALSE(b.ProcessLine("tb1t=2", "bb"));
  EXPECT_EQ(b.BTyp[0], brNone);
}

TEST_F(BearingFiles, XmlElements) {
  TBearings b(btSteel);
  Fill(b);
  b.Stress[0] = 2.3834f;
  pugi::xml_document doc;
  TXmlNode steel(doc.append_child("STEEL").internal_object());
  b.SaveToXML(steel);
  std::ostringstream out;
  doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
  EXPECT_EQ(out.str(),
            "<STEEL>"
            "<BEARING_R1 Type=\"Padstone\" AddLoad=\"Y\" AddLoadDesc=\"wall; 2nd floor\" AddLoadDead=\"#2R1D\" "
            "AddLoadLive=\"1.5*2\" MasonryRef=\"22110_7.30_140\" CalcMasonryStrength=\"Y\" MortarClass=\"M4\" "
            "UnitType=\"Solid block\" UnitThk=\"140\" UnitStrength=\"7.30\" BearingClass=\"Class 1\" "
            "SpecialConst=\"Y\" SpecialMfr=\"N\" MasonryStrength=\"2.383\" Width=\"215\" Length=\"450\" "
            "UnreinfPadstone=\"Y\" PadstoneHt=\"225\" NoteLines=\"3\">"
            "<NOTES Line_1=\"Padstone; C30 concrete\" Line_2=\"\" Line_3=\"  indented\"/>"
            "</BEARING_R1>"
            "<BEARING_R2 Type=\"Bearing plate\" AddLoad=\"N\" MasonryRef=\"\" CalcMasonryStrength=\"N\" "
            "MasonryStrength=\"1.250\" Width=\"150\" Length=\"300\" UnreinfPadstone=\"N\" PlateThk=\"12\" "
            "NoteLines=\"0\"/>"
            "</STEEL>");
}

TEST_F(BearingFiles, QALines) {
  TBearings b(btSteel);
  b.BTyp = {brPlate, brNone};
  b.BearLen = {500, 0};
  b.BearWid = {150, 100};
  b.ReqdThk = {22.364f, 0.0f};
  b.BearHt = {25, 0};
  TLines ts;
  b.AddQALines(ts);
  // End 2 carries its thickness fields whatever its type.
  EXPECT_EQ(ts, (TLines{"Bearing 1=3,500,150,22.36,25", "Bearing 2=0,0.000,0"}));
  ScopedNumberFormat comma(',', '.');
  ts.clear();
  b.AddQALines(ts);
  EXPECT_EQ(ts[0], "Bearing 1=3,500,150,22.36,25");
}

TEST_F(BearingFiles, SummaryLines) {
  const TPRJInfo saved = ProjectInfo;
  TBearings b(btSteel);
  b.SummaryLine = {"650 x 100 mm padstone", ""};
  b.Details[0] = {"On the party wall"};
  ProjectInfo.SummaryNotes = false;
  TLines ts;
  b.AddSummaryLines(ts);
  EXPECT_EQ(ts, TLines{"<!>Bearing R1: 650 x 100 mm padstone"});
  ProjectInfo.SummaryNotes = true;
  ts.clear();
  b.AddSummaryLines(ts);
  ASSERT_EQ(ts.size(), 2u);
  EXPECT_NE(ts[1].find("On the party wall"), std::string::npos);
  ProjectInfo = saved;
}

// The bearings keep their beam's number; the four additional-load texts are handed to the
// walk of references (the design that owns the bearings renumbers them through it).
TEST_F(BearingFiles, Renumbering) {
  TBearings b(btSteel);
  b.Id = 3;
  b.AddLoadDeadXP = {"#3R1D", "#13R1D"};
  b.AddLoadLiveXP = {"#3R2L", "2"};
  EXPECT_TRUE(b.Renumber(3, 5));
  EXPECT_EQ(b.Id, 5);
  EXPECT_FALSE(b.Renumber(8, 9));
  std::vector<std::string> walked;
  b.EachReferenceText([&](std::string& t) { walked.push_back(t); });
  EXPECT_EQ(walked, (std::vector<std::string>{"#3R1D", "#3R2L", "#13R1D", "2"}));
}

TEST_F(BearingFiles, AFreeTextMasonryDescriptionIsKeptButNeverTakenApart) {
  // "Concrete block" is 14 characters long, as a reference is: it must not be read as
  // mortar, unit type and strength.
  TBearings b(btSteel);
  TLines left = Read(b, {"bb1t [bearing type]=2 [padstone]", "bb1m [masonry desc]=Concrete block",
                         "bb1s [masonry strength]=0.9000"}, "bb");
  EXPECT_TRUE(left.empty());
  EXPECT_EQ(b.MasRef[0], "Concrete block");
  pugi::xml_document doc;
  TXmlNode steel(doc.append_child("STEEL").internal_object());
  b.SaveToXML(steel);
  const TXmlNode r1 = steel.Child("BEARING_R1");
  EXPECT_EQ(r1.Attribute("MasonryRef"), "Concrete block");
  EXPECT_EQ(r1.Attribute("CalcMasonryStrength"), "N");
  EXPECT_EQ(r1.Attribute("UnitThk"), "");
  EXPECT_EQ(r1.Attribute("MasonryStrength"), "0.900");
  // The sheet gives the strength as the user's value, with no made-up description.
  TBearingInputs in = SteelInputs(true);
  in.Dead = {20, 20};
  in.Live = {10, 10};
  b.Redo(in);
  bool userValue = false;
  for (const std::string& line : b.PrintLines) {
    EXPECT_EQ(line.find("mortar"), std::string::npos) << line;
    userValue = userValue || line.find("(User-entered value)") != std::string::npos;
  }
  EXPECT_TRUE(userValue) << Joined(b.PrintLines);
  // And the text goes back to the file as it came.
  TLines ts;
  b.AddSaveLines(ts, "bb");
  EXPECT_TRUE(HasLine(ts, "bb1m [masonry desc]=Concrete block"));
}

TEST_F(BearingFiles, XmlOfAReferenceTooShortToTakeApart) {
  // 11 characters: a reference, but without the thickness to read the parts from.
  TBearings b(btTimber);
  b.BTyp[0] = brPadstone;
  b.MasRef[0] = "20000_7.00_";
  b.Stress[0] = 0.8171f;
  pugi::xml_document doc;
  TXmlNode timber(doc.append_child("TIMBER").internal_object());
  b.SaveToXML(timber);
  const TXmlNode r1 = timber.Child("BEARING_R1");
  EXPECT_EQ(r1.Attribute("MasonryRef"), "20000_7.00_");
  EXPECT_EQ(r1.Attribute("CalcMasonryStrength"), "N");
  EXPECT_EQ(r1.Attribute("MortarClass"), "");
  EXPECT_EQ(r1.Attribute("MasonryStrength"), "0.817");
  EXPECT_EQ(r1.Attribute("PadstoneHt"), "0");
  EXPECT_EQ(timber.Child("BEARING_R2").Attribute("Type"), "None");
  EXPECT_EQ(timber.Child("BEARING_R2").AttributeCount(), 3);  // Type, AddLoad, NoteLines
}

// A user-described end shows its reaction factored by the project's factor too (total
// loads): the factor is written with it, so that the reopened sheet factors by 1.60 again
// and not by the default 1.55. An end without a bearing writes none.
TEST_F(BearingFiles, EveryEndWithABearingKeepsTheLoadFactor) {
  TBearings b(btSteel);
  b.BTyp = {brUser, brNone};
  b.Details[0] = {"on the party wall"};
  b.Factor = 1.6f;
  TLines ts;
  b.AddSaveLines(ts, "bb");
  EXPECT_TRUE(HasLine(ts, "bb1f [load factor]=1.60"));
  for (const std::string& l : ts) EXPECT_NE(l.rfind("bb2f", 0), 0u) << l;
  TBearings back(btSteel);
  Read(back, ts, "bb");
  EXPECT_FLOAT_EQ(back.Factor, 1.6f);
}

// A size or strength the file gives that cannot be read is not worked with: the end it belongs
// to is not passed, its sheet says which field and why, and the next save writes the text as
// it was, until the bearing page is applied (then what the page holds is saved).
TEST_F(BearingFiles, ARefusedSizeIsKeptAsWrittenAndItsEndIsNotPassed) {
  RecordingUserMessages messages;
  TBearings b(btSteel);
  const TLines left =
      Read(b, {"bb1t [bearing type]=2 [padstone]", "bb1m [masonry desc]=", "bb1s [masonry strength]=0.7",
               "bb1w [width]=102x", "bb1l [length]=440", "bb1p [pad ht]=0", "bb1u [unreinf]=0",
               "bb2t [bearing type]=2 [padstone]", "bb2m [masonry desc]=", "bb2s [masonry strength]=0.7mm",
               "bb2w [width]=215", "bb2l [length]=440", "bb2p [pad ht]=0", "bb2u [unreinf]=0"},
           "bb");
  EXPECT_TRUE(left.empty());
  TBearingInputs in = SteelInputs(true);
  in.Dead = {8, 8};
  in.Live = {12, 12};
  b.Redo(in);
  EXPECT_FALSE(b.OK());
  const std::string sheet = Joined(b.DispLines);
  EXPECT_NE(sheet.find("the width \"102x\" is not a number"), std::string::npos) << sheet;
  EXPECT_NE(sheet.find("the masonry strength \"0.7mm\" is not a number"), std::string::npos) << sheet;
  EXPECT_NE(sheet.find("the bearing is not passed"), std::string::npos) << sheet;
  TLines ts;
  b.AddSaveLines(ts, "bb");
  EXPECT_TRUE(HasLine(ts, "bb1w [width]=102x")) << Joined(ts);
  EXPECT_TRUE(HasLine(ts, "bb2s [masonry strength]=0.7mm")) << Joined(ts);
  EXPECT_TRUE(HasLine(ts, "bb1l [length]=440")) << Joined(ts);
  // Read back, the same texts are refused again and kept again.
  TBearings again(btSteel);
  Read(again, ts, "bb");
  TLines ts2;
  again.AddSaveLines(ts2, "bb");
  EXPECT_EQ(ts2, ts);
}

// A bearing's type and its "unreinforced" line take the values their writer writes (the type
// 0 to 3, with or without the name the writer puts after it, "2 [padstone]"; unreinforced 0
// or 1), read whole: "22" is no padstone and "10" no unreinforced padstone. Any other text
// is refused: the end is not passed, its sheet names the field and the text, and the save
// writes it as it was with every other line of the end (no size of the end is lost).
TEST_F(BearingFiles, ATypeOrUnreinforcedLineIsOneOfItsValuesOrRefusedAndKept) {
  RecordingUserMessages messages;
  struct Case {
    std::string type, unreinforced;
    TBearingKind kind;      // read
    bool unreinforcedRead;  // read
    const char* refused;    // the refusal's words, "" when both are read
  };
  const Case cases[] = {
      {"2 [padstone]", "1", brPadstone, true, ""},
      {"2", "0", brPadstone, false, ""},
      {"3 [bearing plate]", "0", brPlate, false, ""},
      {"3", "0", brPlate, false, ""},
      {"2.0", "1e0", brPadstone, true, ""},
      {"22", "0", brNone, false, "Bearing R1: the type \"22\" is not one of 0, 1, 2, 3"},
      {"2x", "0", brNone, false, "Bearing R1: the type \"2x\" is not a number"},
      {"2 [plate]", "0", brNone, false, "Bearing R1: the type \"2 [plate]\" is not a number"},
      {"2.5", "0", brNone, false, "Bearing R1: the type \"2.5\" is not one of 0, 1, 2, 3"},
      {"padstone", "0", brNone, false, "Bearing R1: the type \"padstone\" is not a number"},
      {"2", "10", brPadstone, false, "Bearing R1: the unreinforced padstone (1 yes, 0 no) \"10\" is not one of 0, 1"},
      {"2", "1x", brPadstone, false, "Bearing R1: the unreinforced padstone (1 yes, 0 no) \"1x\" is not a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type + " / " + c.unreinforced);
    TBearings b(btSteel);
    const TLines left = Read(b,
                             {"bb1t [bearing type]=" + c.type, "bb1m [masonry desc]=", "bb1s [masonry strength]=0.7",
                              "bb1w [width]=215", "bb1l [length]=440", "bb1p [pad ht]=150",
                              "bb1u [unreinf]=" + c.unreinforced, "bb1f [load factor]=1.55"},
                             "bb");
    EXPECT_TRUE(left.empty());
    EXPECT_EQ(b.BTyp[0], c.kind);
    EXPECT_EQ(b.UnreinfPS[0], c.unreinforcedRead);
    TBearingInputs in = SteelInputs(true);
    in.Dead = {8, 8};
    in.Live = {12, 12};
    b.Redo(in);
    const std::string sheet = Joined(b.DispLines);
    TLines ts;
    b.AddSaveLines(ts, "bb");
    if (*c.refused == '\0') {
      EXPECT_EQ(sheet.find("is not"), std::string::npos) << sheet;
      continue;
    }
    EXPECT_FALSE(b.OK());
    EXPECT_NE(sheet.find(std::string(c.refused) + ": the bearing is not passed"), std::string::npos) << sheet;
    const bool typeRefused = std::string(c.refused).find("the type") != std::string::npos;
    EXPECT_TRUE(HasLine(ts, typeRefused ? "bb1t [bearing type]=" + c.type : "bb1u [unreinf]=" + c.unreinforced))
        << Joined(ts);
    EXPECT_TRUE(HasLine(ts, "bb1w [width]=215")) << Joined(ts);
    EXPECT_TRUE(HasLine(ts, "bb1l [length]=440")) << Joined(ts);
    // Read back: the same refusal, the same lines.
    TBearings again(btSteel);
    Read(again, ts, "bb");
    again.Redo(in);
    EXPECT_EQ(Joined(again.DispLines), sheet);
    TLines ts2;
    again.AddSaveLines(ts2, "bb");
    EXPECT_EQ(ts2, ts);
  }
}

// A masonry reference whose choice digits are all listed is read and worked from the table;
// one whose digit is none of the listed values (a mortar designation "9", a unit type "5") is
// refused with the field named and kept as written: the strength would read a "9" mortar as
// (ii) and the sheet would print "class () mortar". Worked by hand from BS 5628-1:2005
// Table 2a for a 10 N/mm2 brick: (i) 4.0, (ii) 3.8, (iv) 2.8 N/mm2; normal construction and
// manufacturing controls give a partial safety factor of 3.5, special/special 2.5.
TEST_F(BearingFiles, AMasonryReferenceIsReadByItsListedChoicesOrRefused) {
  struct TCase {
    const char* ref;
    const char* refused;  // the choice named in the refusal; "" for a reference read
    const char* mortar;   // the sheet's description of the mortar
    const char* working;  // the sheet's working of the local design strength
  };
  const std::vector<TCase> cases = {
      {"00000_10.0_100", "", "class (i) mortar", "= 4/3.5 = 1.14N/mm<2>"},
      {"10000_10.0_100", "", "class (ii) mortar", "= 3.8/3.5 = 1.09N/mm<2>"},
      {"30011_10.0_100", "", "class (iv) mortar", "= 2.8/2.5 = 1.12N/mm<2>"},
      {"90000_10.0_100", "mortar designation \"9\"", "", ""},
      {"40000_10.0_100", "mortar designation \"4\"", "", ""},
      {"05000_10.0_100", "unit type \"5\"", "", ""},
      {"00300_10.0_100", "bearing enhancement \"3\"", "", ""},
      {"00020_10.0_100", "construction control \"2\"", "", ""},
      {"00009_10.0_100", "manufacturing control \"9\"", "", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.ref);
    RecordingUserMessages messages;
    TBearings b(btSteel);
    const std::string line = std::string("bb1m [masonry desc]=") + c.ref;
    Read(b, {"bb1t [bearing type]=2 [padstone]", line, "bb1w [width]=215", "bb1l [length]=440", "bb1p [pad ht]=0",
             "bb1u [unreinf]=0"},
         "bb");
    TBearingInputs in = SteelInputs(true);
    in.Dead = {8, 8};
    in.Live = {12, 12};
    b.Redo(in);
    const std::string sheet = Joined(b.PrintLines) + "\n" + Joined(b.DispLines);
    if (*c.refused) {
      EXPECT_FALSE(b.OK());
      EXPECT_NE(sheet.find(std::string("the masonry reference \"") + c.ref + "\" cannot be read: its " + c.refused),
                std::string::npos)
          << sheet;
      EXPECT_EQ(sheet.find("class ("), std::string::npos) << sheet;
    } else {
      EXPECT_NE(sheet.find(c.mortar), std::string::npos) << sheet;
      EXPECT_NE(sheet.find(c.working), std::string::npos) << sheet;
    }
    TLines ts;
    b.AddSaveLines(ts, "bb");
    EXPECT_TRUE(HasLine(ts, line)) << Joined(ts);
  }
}
