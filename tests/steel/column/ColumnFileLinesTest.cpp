// The column's lines in the project file (written and read back, and the older keys), its
// XML element and the filter of old default lines.
#include <pugixml.hpp>

#include <algorithm>

#include "ColumnFixture.h"
#include "core/project/XmlNode.h"
#include "core/queue/LineQueue.h"

using coltest::ColumnTest;

namespace {

// Feeds saved lines to a column as the reader does: the item line is the reader's, braces
// hold comments and blank lines are skipped. Lines handed back are returned.
TLines ReadInto(TBaseStanchion& c, const TLines& lines) {
  TLines back;
  for (std::string s : lines) {
    if (s.empty() || s[0] == '{' || s.rfind("Item ", 0) == 0) continue;
    c.Process(s);
    if (!s.empty()) back.push_back(s);
  }
  return back;
}

}  // namespace

TEST_F(ColumnTest, ProjectLinesRoundTrip) {
  CreateQueue();
  auto c = Column("203x203x46 UC", 3.25f, true);
  c->Data->Location = "Grid A;B";
  c->Data->UseWhat = "CR";
  c->Data->LexXP = "0.85L";
  c->Data->AddMomentDesc = "Wind; gable";
  c->Data->UserAddMxxXP = "2x3";
  c->Data->UserAddMyyXP = "1.5";
  c->Data->fcu = 25;
  c->Data->FlagIf = 95;
  c->Data->Notes = {"Check; site", "second"};
  AddLoad(*c, 'A', "120", "40")->fData.LdName = "Roof; east";
  AddLoad(*c, '1', "2.5L", "0", "75");
  c->Calc(true);

  TLines first;
  c->AddSaveLines(first);
  EXPECT_EQ(first[0], "Item 1=A column: Grid A B");
  EXPECT_TRUE(HasLine(first, "aj [location]=Grid A`B"));
  EXPECT_TRUE(HasLine(first, "aln [load name]=Roof` east"));
  EXPECT_TRUE(HasLine(first, "amj [additional moment desc]=Wind` gable"));
  EXPECT_TRUE(HasLine(first, "ald [dead]=2.5xL"));
  EXPECT_TRUE(HasLine(first, "alb [length]=3.250"));
  EXPECT_TRUE(HasLine(first, "an [user size]=203x203x46 UC"));
  EXPECT_TRUE(HasLine(first, "ao [check]=0"));
  EXPECT_TRUE(HasLine(first, "af [conc fcu]=25.0"));
  EXPECT_TRUE(HasLine(first, "a/=Check` site"));
  EXPECT_FALSE(HasPart(first, "aw [factor loads]")) << "dead + live columns keep no factor";
  EXPECT_EQ(first.back(), "ac [recalc now]");

  auto r = std::make_unique<TStanchion>(Stanch, 1, 110, woStanch);
  r->Data->BaseFactor = 1.45f;
  EXPECT_TRUE(ReadInto(*r, first).empty());
  EXPECT_FALSE(r->IsNew);
  EXPECT_EQ(r->Data->Location, "Grid A;B");
  EXPECT_EQ(r->Data->LoadList[0]->fData.LdName, "Roof; east");
  EXPECT_EQ(r->Data->Notes, (std::vector<std::string>{"Check; site", "second"}));
  EXPECT_EQ(r->Data->Sect, c->Data->Sect);
  EXPECT_EQ(r->Data->SSort, soCheck);
  EXPECT_FLOAT_EQ(r->Data->BaseFactor, 1.45f);
  EXPECT_FLOAT_EQ(r->SumStress, c->SumStress);
  TLines second;
  r->AddSaveLines(second);
  EXPECT_EQ(second, first);
  EXPECT_EQ(QueueCount(), 0u);
  FreeQueue();
}

// Design mode writes no section: it is chosen again on reading. A total-load column writes
// its base plate factor.
TEST_F(ColumnTest, ProjectLinesOfDesignAndTotalLoadColumns) {
  ProjectInfo.LoadEntry = leTotal;
  auto c = Column("203x203x46 UC", 3.0f);
  c->Data->SSort = soDepth;
  c->Data->BaseFactor = 1.5f;
  TLines lines;
  c->AddSaveLines(lines);
  EXPECT_FALSE(HasPart(lines, "an [user size]"));
  EXPECT_TRUE(HasLine(lines, "ao [sel min depth]=2"));
  EXPECT_TRUE(HasLine(lines, "aw [factor loads]=1.500"));
}

// Older keys and their loads.
TEST_F(ColumnTest, OlderProjectLines) {
  CreateQueue();
  auto c = std::make_unique<TStanchion>(Stanch, 4, 140, woStanch);
  const TLines back = ReadInto(*c, {"az", "ar2=12.34567", "ar2L=5", "ar3X=40", "aad=25", "aal=10", "aao=0.5", "au=38",
                                    "ag4", "aq+", "aeb=0.7l", "aaf=2.5", "ak=1", "ae", "al", "an=999x999x1 UB"});
  EXPECT_EQ(back, (TLines{"ak=1"}));
  ASSERT_EQ(c->Data->LoadList.size(), 3u);
  const TColDataRec& r = c->Data->LoadList[0]->fData;
  EXPECT_EQ(r.LdName, "Reaction at 2");
  EXPECT_EQ(r.ActsAt, '2');
  EXPECT_EQ(r.DeadXP, "12.34567");  // whole, never cut to the characters an earlier version held
  EXPECT_EQ(r.LiveXP, "5");
  EXPECT_EQ(r.OffsetXP, "40");  // 100 from "ar2=", then "ar3X" sets the last load's offset
  EXPECT_EQ(c->Data->LoadList[1]->fData.LdName, "Axial load");
  EXPECT_EQ(c->Data->LoadList[1]->fData.DeadXP, "25");
  EXPECT_EQ(c->Data->LoadList[1]->fData.LiveXP, "10");
  EXPECT_EQ(c->Data->LoadList[2]->fData.LdName, "o.w.");
  EXPECT_EQ(c->Data->LoadList[2]->fData.DeadXP, "0.5 x L");
  EXPECT_EQ(c->Data->UseWhat, "CJR");
  EXPECT_EQ(c->Data->Grade, S275);
  EXPECT_TRUE(c->Data->ShowDetails);
  EXPECT_EQ(c->Data->LexXP, "0.7l");
  EXPECT_FLOAT_EQ(c->Data->BaseFactor, 1.6f);
  // An unknown section: the substitute (the heaviest UB of 310 mm or less) in check mode,
  // and the warning queued.
  ASSERT_NE(c->Data->Sect, nullptr);
  EXPECT_EQ(c->Data->Sect->SecCode(), 'B');
  EXPECT_EQ(c->Data->SSort, soCheck);
  ASSERT_EQ(QueueCount(), 1u);
  std::string queued;
  QueuePop(queued);
  EXPECT_EQ(queued, "$$$w=Column item 4\nCould not find 999x999x1 UB\n" + c->Data->Sect->Name() + " has been substituted");

  auto d = std::make_unique<TStanchion>(Stanch, 5, 150, woStanch);
  ReadInto(*d, {"au=CRS", "ag [steel grade]=50", "aq [show details]=N"});
  EXPECT_EQ(d->Data->UseWhat, "CRS");
  EXPECT_EQ(d->Data->Grade, S355);
  EXPECT_FALSE(d->Data->ShowDetails);
  FreeQueue();
}

// A concrete strength read from a file that is negative, or beyond any integer (eleven
// digits), is refused with a message before it is converted, and the strength the column had
// is kept; one at the top of the range is taken. A text that is no number as a whole ("90-60",
// "100/2", "3e1x"), or one too large to work with (four hundred digits), is never read in part:
// the field is refused, kept as written, and the column not designed ("3e1" is 30 as written).
TEST_F(ColumnTest, ConcreteStrengthOutsideTheRangeIsRefused) {
  struct Case {
    std::string value;
    int fcu;
    const char* said;
    const char* refused;  // why the field is refused, "" when it is read
  };
  for (const Case& k : {Case{"-30.0", 20, "A negative concrete strength cannot be used", ""},
                        Case{"99999999999", 20, "The concrete strength is out of range", ""},
                        Case{std::string(400, '9'), 20, "", "is too large a number to work with"},
                        Case{"2147483648", 20, "The concrete strength is out of range", ""},
                        Case{"2147483647", 2147483647, "", ""},
                        Case{"35.7", 35, "f<cu> 35.7 N/mm\xC2\xB2 was read; 35 N/mm\xC2\xB2 is used", ""},
                        Case{"3e1", 30, "", ""},
                        Case{"90-60", 20, "", "The concrete strength fcu \"90-60\" is not a number"},
                        Case{"100/2", 20, "", "The concrete strength fcu \"100/2\" is not a number"},
                        Case{"3e1x", 20, "", "is not a number"}}) {
    SCOPED_TRACE(k.value.substr(0, 20));
    messages.shown.clear();
    auto c = std::make_unique<TStanchion>(Stanch, 2, 120, woStanch);
    ReadInto(*c, {"af [conc fcu]=" + k.value});
    EXPECT_EQ(c->Data->fcu, k.fcu);
    if (*k.said == '\0') {
      EXPECT_TRUE(messages.shown.empty());
    } else {
      ASSERT_EQ(messages.shown.size(), 1u);
      EXPECT_NE(messages.shown[0].find(k.said), std::string::npos);
    }
    EXPECT_NE(c->RefusedFields.Why().find(k.refused), std::string::npos) << c->RefusedFields.Why();
    EXPECT_EQ(c->RefusedFields.Empty(), *k.refused == '\0');
    if (*k.refused != '\0') {
      // Saved as it was written, and the column says why it is not designed.
      TLines saved;
      c->AddSaveLines(saved);
      EXPECT_NE(std::find(saved.begin(), saved.end(), "af [conc fcu]=" + k.value), saved.end());
    }
  }
}

// An older file's reaction at a face ("ar1D") and its live part ("ar1L") are kept whole as
// written and worked out by the load's rule: a text the load takes means what it says (a
// value longer than seven characters among them), one it does not take is refused when the
// column is checked, the load and the part named. Saved and opened again, the column has the
// same loads (a refused part comes back as the same one load, never as an extra one), the
// same values and the same refusal.
TEST_F(ColumnTest, OlderReactionLinesAreReadWholeAndComeBackAsTheSameLoads) {
  struct Case {
    std::string dead, live;
    double deadKn, liveKn;  // worked by hand: L is the column's length below, 4 m
    const char* refused;    // the refusal's words, "" when read
  };
  const Case cases[] = {
      {"12.34567", "5", 12.34567, 5, ""},
      {"123456.75", "0.125", 123456.75, 0.125, ""},
      {"2.5L", "0.25L", 10, 1, ""},
      {"4e1", "5", 40, 5, ""},
      {"20x", "5", 0, 5, "the dead load \"20x\""},
      {"20", "5 m", 20, 0, "the live load \"5 m\""},
      {"12.3456789x", "5", 0, 5, "the dead load \"12.3456789x\""},
      {std::string(400, '9'), "5", 0, 5, "the dead load \""},
  };
  CreateQueue();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.dead.substr(0, 20) + " / " + k.live);
    auto c = Column("203x203x46 UC", 4.0f, true);
    c->Data->LoadList.clear();
    EXPECT_TRUE(ReadInto(*c, {"ar1D [reaction]=" + k.dead, "ar1L [reaction live]=" + k.live}).empty());
    c->ReadFinished();
    c->Calc(true);
    auto refusal = [](const TBaseStanchion& col) {
      std::string why;
      for (const auto& l : col.Data->LoadList) why += l->Unreadable;
      return why;
    };
    ASSERT_EQ(c->Data->LoadList.size(), 1u);
    const TStnLoad& l = *c->Data->LoadList[0];
    EXPECT_EQ(l.fData.ActsAt, '1');
    if (*k.refused == '\0') {
      EXPECT_EQ(refusal(*c), "");
      EXPECT_NEAR(l.Dead, k.deadKn, 1e-6 * k.deadKn);
      EXPECT_NEAR(l.Live, k.liveKn, 1e-6);
    } else {
      EXPECT_NE(refusal(*c).find(k.refused), std::string::npos) << refusal(*c);
    }
    TLines first;
    c->AddSaveLines(first);
    auto again = std::make_unique<TStanchion>(Stanch, 1, 110, woStanch);
    EXPECT_TRUE(ReadInto(*again, first).empty());
    again->ReadFinished();
    again->Calc(true);
    ASSERT_EQ(again->Data->LoadList.size(), 1u);
    EXPECT_EQ(again->Data->LoadList[0]->fData.DeadXP, l.fData.DeadXP);
    EXPECT_EQ(again->Data->LoadList[0]->fData.LiveXP, l.fData.LiveXP);
    EXPECT_EQ(again->Data->LoadList[0]->Dead, l.Dead);
    EXPECT_EQ(again->Data->LoadList[0]->Live, l.Live);
    EXPECT_EQ(refusal(*again), refusal(*c));
  }
  FreeQueue();
}

TEST_F(ColumnTest, OldColumnDefaultLinesAreFiltered) {
  for (const auto& [line, after] : std::vector<std::pair<std::string, std::string>>{
           {"ag=43", ""}, {"aq=Y", ""}, {"au=2", ""}, {"aj=Grid", "aj=Grid"}, {"lj=x", "lj=x"}}) {
    std::string s = line;
    FilterOldColumnDefaults(s);
    EXPECT_EQ(s, after) << line;
  }
}

// The XML element: attributes in order, loads as dead and live entries (a brought-forward
// dead part written as the total reaction).
TEST_F(ColumnTest, XmlElement) {
  auto c = Column("203x203x46 UC", 3.0f, true);
  AddLoad(*c, 'A', "100", "40")->fData.LdName = "roof";
  AddLoad(*c, '1', "20", "0", "50")->fData.LdName = "beam";
  c->Calc(true);
  pugi::xml_document doc;
  TXmlNode item(doc.append_child("ITEM").internal_object());
  c->AddXMLSaveLines(item);
  std::string names;
  for (pugi::xml_attribute a : doc.child("ITEM").attributes()) names += std::string(a.name()) + " ";
  EXPECT_EQ(names,
            "ItemType Location Grade Length LeMajor LeMinor LengthAbove AddMomDesc AddMomMajor AddMomMinor "
            "ShowDetails CheckOrder Section PrintPrjOps Flag Base BaseConcfcu BaseDim1 BaseDim2 BaseThk NoteLines "
            "Loads ");
  EXPECT_EQ(item.Attribute("Length"), "3.000");
  EXPECT_EQ(item.Attribute("CheckOrder"), "Check");
  EXPECT_EQ(item.Attribute("Loads"), "3");
  EXPECT_EQ(item.Child("LOAD_1").Attribute("LoadDur"), "G");
  EXPECT_EQ(item.Child("LOAD_2").Attribute("LoadDur"), "QA");
  EXPECT_EQ(item.Child("LOAD_2").Attribute("LoadXP"), "40");
  EXPECT_EQ(item.Child("LOAD_3").Attribute("LoadActsAt"), "1");
  EXPECT_EQ(item.Child("LOAD_3").Attribute("LoadOffset"), "50");
}

// Under a decimal comma the load expressions and offsets of the XML element keep the file's
// "." form, as in the project lines: 20,5 kN dead and 7,5 live at 52,5 mm go out as 20.5,
// 7.5 and 52.5.
TEST_F(ColumnTest, XmlLoadsUseADotUnderADecimalComma) {
  ScopedNumberFormat comma(',', '.');
  auto c = Column("203x203x46 UC", 3.0f, true);
  AddLoad(*c, '1', "20,5", "7,5", "52,5")->fData.LdName = "beam";
  c->Calc(true);
  pugi::xml_document doc;
  TXmlNode item(doc.append_child("ITEM").internal_object());
  c->AddXMLSaveLines(item);
  EXPECT_EQ(item.Attribute("Loads"), "2");
  for (const char* load : {"LOAD_1", "LOAD_2"}) EXPECT_EQ(item.Child(load).Attribute("LoadOffset"), "52.5") << load;
  EXPECT_EQ(item.Child("LOAD_1").Attribute("LoadXP"), "20.5");
  EXPECT_EQ(item.Child("LOAD_2").Attribute("LoadXP"), "7.5");
}

// A column of more loads than the editor's table shows (25) reads, calculates and writes
// them all: 30 loads of 2 kN each carry 60 kN.
TEST_F(ColumnTest, MoreThan25LoadsAreReadAndWritten) {
  TLines lines = {"az", "aj [location]=Many", "ao [check]=0", "an [user size]=203x203x46 UC", "alb [length]=3.000"};
  for (int i = 1; i <= 30; ++i) {
    lines.push_back("aln [load name]=load " + std::to_string(i));
    lines.push_back("ald [dead]=2");
    lines.push_back("all [live]=0");
    lines.push_back("alp [position]=A");
  }
  lines.push_back("ac [recalc now]");
  auto c = std::make_unique<TStanchion>(Stanch, 1, 110, woStanch);
  EXPECT_TRUE(ReadInto(*c, lines).empty());
  EXPECT_EQ(c->Data->LoadList.size(), 30u);
  EXPECT_DOUBLE_EQ(c->TotLoad, 60.0);
  TLines saved;
  c->AddSaveLines(saved);
  EXPECT_TRUE(HasLine(saved, "{Load 30}"));
  EXPECT_TRUE(HasLine(saved, "aln [load name]=load 30"));
}

// Load lines before any name line (a hand-edited file): the load they make is saved as the
// name line's load would be, so the saved lines read back the same and a second save writes
// what the first did (an empty dead load and position became "0.00" and "A" only then).
TEST_F(ColumnTest, ALoadWithoutANameLineSavesWhatItReadsBack) {
  CreateQueue();
  for (const TLines& given : {TLines{"all [live]=4"}, TLines{"alo [offset]=50"}, TLines{"ald [dead]=7"}}) {
    SCOPED_TRACE(given.front());
    auto c = Column("203x203x46 UC", 3.0f, true);
    c->Data->LoadList.clear();
    EXPECT_TRUE(ReadInto(*c, given).empty());
    c->ReadFinished();
    TLines first;
    c->AddSaveLines(first);
    auto again = std::make_unique<TStanchion>(Stanch, 1, 110, woStanch);
    EXPECT_TRUE(ReadInto(*again, first).empty());
    again->ReadFinished();
    TLines second;
    again->AddSaveLines(second);
    // Both columns live side by side here, so the second keeps an id of its own.
    const auto withoutId = [](TLines lines) {
      lines.erase(std::remove_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("a# ", 0) == 0; }),
                  lines.end());
      return lines;
    };
    EXPECT_EQ(withoutId(second), withoutId(first));
    EXPECT_TRUE(HasLine(first, "alp [position]=A"));
  }
}
