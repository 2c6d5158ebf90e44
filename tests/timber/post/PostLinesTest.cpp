// A post's project lines (written, read back, written again the same), the lines of older
// files, and the XML export.
#include <pugixml.hpp>

#include "PostFixture.h"
#include "core/model/DesignData.h"
#include "core/project/XmlNode.h"
#include "core/text/TextHelpers.h"
#include "core/text/TypedNumberRead.h"
#include "platform/channel/MainChannel.h"
#include "timber/TimberList.h"

namespace posttest {
namespace {

// Feeds lines to a post as the project reader does; the lines it did not take.
TLines Feed(TBasePost& p, const TLines& lines) {
  TLines left;
  for (std::size_t i = 1; i < lines.size(); ++i) {  // the "Item" line is the reader's
    std::string l = lines[i];
    p.Process(l);
    if (!l.empty()) left.push_back(l);
  }
  return left;
}

TEST_F(PostTest, ProjectLinesRoundTrip) {
  PostInput s;
  s.b = "47";
  s.d = "150";
  s.grade = "C16";
  s.length = 2.4f;
  s.ly = "0.6";
  s.members = 0;
  s.k3 = 2;
  s.wet = true;
  s.flag = 90;
  s.addX = "0.1";
  s.addY = "Wx0.01";
  s.loads = {{'1', "floor; joists", "#1R1D", "#1R1L", "25"}, {'A', "roof", "3.5", "2", ""}};
  MakePost(s, true, 2);
  main_.Answer(wmGetItemKind, TPost);
  main_.SetHandler(wmGetReaction, [](std::intptr_t, std::intptr_t) { return PackSingle(1.5f); });
  post_->Data->Location = "Stud; wall A";
  post_->Data->AddMomentDesc = "wind";
  post_->Data->Notes = {"first; note", "second"};
  Design();

  TLines first;
  post_->AddSaveLines(first);
  const TLines expectedHead = {"Item 2=Post or stud", first[1], "tj [location]=Stud` wall A", "tl [length]=2.400", "",
                               "    {2 loads}", "", "tln [load name]=floor` joists", "tld [dead]=#1R1D",
                               "tll [live]=#1R1L", "tlo [offset]=25", "tlp [position]=1", ""};
  ASSERT_GE(first.size(), expectedHead.size());
  EXPECT_EQ(TLines(first.begin(), first.begin() + static_cast<std::ptrdiff_t>(expectedHead.size())), expectedHead);
  for (const char* line : {"tb [width]=47", "tw [wet]=1", "tk [k3 value]=1.50", "tg [grade number]=0", "tn [grade]=C16",
                           "t\u00f0 [members]=0", "ty [le yy]=0.6 m.", "tmy[y moment]=Wx0.01", "t/=first` note", "t!"})
    EXPECT_TRUE(HasLine(first, line)) << line << "\n" << Joined(first);

  TTimbPost again(TPost, 2, 120, woPost);
  // Only the comment lines in braces are left for the reader.
  for (const std::string& l : Feed(again, first)) EXPECT_EQ(TrimBlanks(l).rfind('{', 0), 0u) << l;
  TLines second;
  again.AddSaveLines(second);
  EXPECT_EQ(second, first);
  EXPECT_EQ(again.Data->Location, "Stud; wall A");
  EXPECT_EQ(again.Data->Notes, (std::vector<std::string>{"first; note", "second"}));
  EXPECT_EQ(again.Data->FlagIf, 90);
  EXPECT_EQ(again.Data->K3value, 2);
}

// Lines of the reader's table, including those only older files hold.
TEST_F(PostTest, ReadingSingleLines) {
  struct Case {
    const char* line;
    std::string (*what)(const TPostData&);
    const char* expected;
  } cases[] = {
      {"tk [k3 value]=1.50", [](const TPostData& d) { return std::to_string(d.K3value); }, "2"},
      {"tk [k3 value]=1", [](const TPostData& d) { return std::to_string(d.K3value); }, "0"},
      {"tk [k3 value]=1.75", [](const TPostData& d) { return std::to_string(d.K3value); }, "3"},
      // A size is kept as written, blanks and all, for the check to read whole.
      {"tb [width]=? 47", [](const TPostData& d) { return d.bXP; }, "? 47"},
      {"td [depth]=100 m", [](const TPostData& d) { return d.dXP; }, "100 m"},
      // Longer than the line holds: refused (below), never cut to fit.
      {"tb [width]=123456789", [](const TPostData& d) { return d.bXP; }, "100"},
      {"tn [grade]=No such grade", [](const TPostData& d) { return std::to_string(d.GradeNo); }, "0"},
      {"tn [grade]=C24", [](const TPostData& d) { return std::string(d.GradeNo == TimberList->IndexOf("C24") ? "C24" : "?"); }, "C24"},
      {"t? [flag %]=95", [](const TPostData& d) { return std::to_string(d.FlagIf); }, "95"},
      {"t(old; note", [](const TPostData& d) { return d.Notes.empty() ? std::string() : d.Notes.back(); }, "old; note"},
      {"tw+", [](const TPostData& d) { return std::string(d.Wet ? "wet" : "dry"); }, "wet"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    MakePost(PostInput{});
    post_->Data->GradeNo = 0;
    std::string l = c.line;
    post_->Process(l);
    EXPECT_EQ(l, "");
    EXPECT_EQ(c.what(*post_->Data), c.expected);
  }
}

// The K3 line is one of the listed factors read whole: "0.5" and "1.2" are none (never 1.50
// and 1.25 from the digit after the point), nor is "1.25x"; the post is then not checked, its
// sheet naming the field, and the line is saved as it was written.
TEST_F(PostTest, TheK3LineIsAListedFactorOrRefused) {
  struct Case {
    const char* value;
    int k3;          // the choice read, when read
    bool refused;
  };
  for (const Case& c : {Case{"1.50", 2, false}, Case{"1,25", 1, false}, Case{"1.5e0", 2, false}, Case{"0.5", 0, true},
                        Case{"1.2", 0, true}, Case{"1.25x", 0, true}, Case{"1.7", 0, true}, Case{"7", 0, true}}) {
    SCOPED_TRACE(c.value);
    PostInput in;
    TypedLoad load;
    load.dead = "10";
    in.loads = {load};
    MakePost(in);
    std::string l = std::string("tk [k3 value]=") + c.value;
    post_->Process(l);
    EXPECT_EQ(post_->RefusedFields.Empty(), !c.refused);
    if (!c.refused) {
      EXPECT_EQ(post_->Data->K3value, c.k3);
      continue;
    }
    Design();
    EXPECT_TRUE(HasPart(post_->DispLines, std::string("The load duration factor K3 \"") + c.value + "\""))
        << Joined(post_->DispLines);
    TLines saved;
    post_->AddSaveLines(saved);
    EXPECT_TRUE(HasLine(saved, std::string("tk [k3 value]=") + c.value)) << Joined(saved);
  }
  (void)TakeDecimalCommaReads();
}

// "L" in a post's load is the post's length, as in a column's: on 2.4 m, "5L" is 12 kN and
// "0.5xL" 1.2 kN, never the 5 in front (worked by hand: 5 x 2.4 = 12; 0.5 x 2.4 = 1.2).
TEST_F(PostTest, LInALoadIsThePostsLength) {
  for (const auto& [text, kN] : {std::pair{"5L", 12.0}, {"0.5xL", 1.2}, {"5 L", 12.0}, {"2+L", 4.4}}) {
    SCOPED_TRACE(text);
    PostInput in;
    TypedLoad load;
    load.dead = text;
    in.length = 2.4f;
    in.loads = {load};
    MakePost(in);
    Design();
    ASSERT_EQ(post_->Data->LoadList.size(), 1u);
    EXPECT_NEAR(post_->Data->LoadList[0]->Dead, kN, 1e-4);
  }
}

TEST_F(PostTest, LoadLinesAndBadLines) {
  MakePost(PostInput{});
  for (std::string l : {"tlp [position]=a", "tld [total]=4", "tln [load name]=second", "tlo [offset]=1,5",
                        "tln [load name]=third", "tld [total]=4,5"}) {
    post_->Process(l);
    EXPECT_EQ(l, "");
  }
  const auto& L = post_->Data->LoadList;
  ASSERT_EQ(L.size(), 3u);
  EXPECT_EQ(L[0]->fData.ActsAt, 'A');
  EXPECT_EQ(L[0]->fData.DeadXP, "4");
  EXPECT_EQ(L[1]->fData.LdName, "second");
  EXPECT_EQ(L[1]->fData.DeadXP, "0.00");
  // An offset an earlier version wrote with a decimal comma reads as the number written.
  EXPECT_EQ(L[1]->fData.OffsetXP, "1.5");
  // A comma in a load expression is reported and the value, kept as written with the mark of
  // a refused text after it, can no longer evaluate.
  EXPECT_EQ(L[2]->fData.DeadXP, "4,5?");
  EXPECT_TRUE(messages_.Contains("Irregular load expression: 4,5"));
  EXPECT_FALSE(messages_.Contains("Irregular load expression: 1,5"));
  // A line the post does not know is left for the reader; one it cannot process is reported.
  std::string other = "xq [other]=1";
  post_->Process(other);
  EXPECT_EQ(other, "xq [other]=1");
  std::string shortLine = "tl";
  post_->Process(shortLine);
  EXPECT_EQ(shortLine, "");
  // Refused as a field of the post, kept as written: the post's check names it.
  EXPECT_FALSE(post_->RefusedFields.Empty());
}

TEST_F(PostTest, XmlExport) {
  PostInput s;
  s.b = "47";
  s.d = "150";
  s.k3 = 1;
  s.loads = {{'1', "ref", "#3R1D", "#3R1L", "10"}, {'A', "own", "2", "3", ""}, {'A', "none", "0", "", ""}};
  MakePost(s, true, 5);
  main_.Answer(wmGetItemKind, TPost);
  main_.SetHandler(wmGetReaction, [](std::intptr_t, std::intptr_t) { return PackSingle(1.0f); });
  post_->Data->Notes = {"n1"};
  Design();
  pugi::xml_document doc;
  TXmlNode root(doc.append_child("ITEM").internal_object());
  post_->AddXMLSaveLines(root);
  EXPECT_EQ(root.Attribute("ItemType"), "Post or stud");
  EXPECT_EQ(root.Attribute("Width"), "47");
  EXPECT_EQ(root.Attribute("K3"), "1.25");
  EXPECT_EQ(root.Attribute("Grade"), "C24");
  EXPECT_EQ(root.Attribute("LeMajor"), "1.0L");
  // The reference once, without its "D"; the own load's dead and live parts; nothing for
  // the load of no value (removed by the run).
  EXPECT_EQ(root.Attribute("Loads"), "3");
  EXPECT_EQ(root.Child("LOAD_1").Attribute("LoadXP"), "#3R1");
  EXPECT_EQ(root.Child("LOAD_1").Attribute("LoadDur"), "G");
  EXPECT_EQ(root.Child("LOAD_2").Attribute("LoadXP"), "2");
  EXPECT_EQ(root.Child("LOAD_3").Attribute("LoadXP"), "3");
  EXPECT_EQ(root.Child("LOAD_3").Attribute("LoadDur"), "QA");
  EXPECT_EQ(root.Child("NOTES").Attribute("Line_1"), "n1");
}

TEST_F(PostTest, TextsOfTheItem) {
  PostInput s;
  s.b = "?47";
  s.d = "150";
  s.lx = s.ly = "0.1";
  s.flag = 50;
  s.loads = {{'A', "", "40", "", ""}};
  MakePost(s, false, 4);
  Design();
  // 40 kN on 47 x 150 with K12 = 1: 5.67/7.9 = 72 %: flagged at 50 %.
  EXPECT_EQ(post_->Name(), "47 x 150 C24");
  EXPECT_EQ(post_->GetCaption(), "??? 4: TIMBER POST/STUD");
  EXPECT_EQ(post_->PrjMgrLine(), "?   4: Timber post/stud: P1 [3.0m]");
  EXPECT_EQ(post_->HintLine(), "P1\rAxial load = 40.00 kN\rUse: 47 x 150 C24");
  TLines summary;
  post_->AddSummaryLines(summary);
  EXPECT_EQ(summary, (TLines{"  4:<!>Timber post/stud: P1", "<!>Use 47 x 150 C24"}));
  EXPECT_TRUE(post_->GetPrintLines(1).empty());
  EXPECT_EQ(post_->GetPrintLines(128), post_->PrintLines);
}

// A size, moment or effective length longer than its line holds (a 400-digit width) is
// refused, named as the post's check names it, and saved as written: never cut to its first characters and worked with.
TEST_F(PostTest, ALineLongerThanItsFieldHoldsIsRefusedAndKept) {
  const std::string digits(400, '9');
  struct Case {
    const char* key;
    const char* name;
    std::string text;
  } cases[] = {
      {"tb", "Post/stud width", digits},
      {"td", "Post/stud depth", "1234.5678"},
      {"tmx", "The added moment about the x-x axis", digits},
      {"tmy", "The added moment about the y-y axis", digits},
      {"tx", "The effective length Lx", "0.85L+0.12345"},
      {"ty", "The effective length Ly", digits},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    MakePost(PostInput{});
    std::string l = std::string(c.key) + " [field]=" + c.text;
    post_->Process(l);
    EXPECT_TRUE(post_->RefusedFields.Why().starts_with(std::string(c.name) + " \"" + c.text.substr(0, 40)))
        << post_->RefusedFields.Why().substr(0, 200);
    TLines saved;
    post_->AddSaveLines(saved);
    bool kept = false;
    for (const std::string& s : saved) kept = kept || (s.starts_with(c.key) && s.ends_with("]=" + c.text));
    EXPECT_TRUE(kept);
  }
  // What fits is read whole.
  MakePost(PostInput{});
  std::string l = "tx [le xx]=0.85L+0.1234";
  post_->Process(l);
  EXPECT_TRUE(post_->RefusedFields.Empty());
  EXPECT_EQ(post_->Data->LxEffXP, "0.85L+0.1234");
}

// An older file's axial load ("ta") and its live part ("tal") are kept whole as written and
// worked out by the load's rule, "L" the post's length (2.4 m here): a text the load takes
// means what it says (a value longer than seven characters among them), one it does not take
// is refused when the post is checked, the load and the part named. Saved and read again, the
// post has the same one load, the same values and the same refusal (a refused part is never
// written back as a line that would make a second load).
TEST_F(PostTest, OlderAxialLoadLinesAreReadWholeAndComeBackAsTheSameLoads) {
  struct Case {
    std::string dead, live;
    double deadKn, liveKn;  // by hand
    const char* refused;    // the refusal's words, "" when read
  };
  const Case cases[] = {
      {"12.34567", "5", 12.34567, 5, ""},
      {"2.5L", "0.5L", 6.0, 1.2, ""},
      {"4e1", "1.25", 40, 1.25, ""},
      {"20x", "5", 0, 5, "the dead load \"20x\""},
      {"20", "5 m", 20, 0, "the live load \"5 m\""},
      {"12.3456789x", "5", 0, 5, "the dead load \"12.3456789x\""},
      {std::string(400, '9'), "5", 0, 5, "the dead load \""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dead.substr(0, 20) + " / " + c.live);
    PostInput in;
    in.length = 2.4f;
    MakePost(in, true);
    post_->Data->LoadList.clear();
    EXPECT_TRUE(Feed(*post_, {"Item 1=Post or stud", "ta [axial load]=" + c.dead, "tal [axial live]=" + c.live}).empty());
    Design();
    auto refusal = [](const TBasePost& p) {
      std::string why;
      for (const auto& l : p.Data->LoadList) why += l->Unreadable;
      return why;
    };
    ASSERT_EQ(post_->Data->LoadList.size(), 1u);
    const std::string why = refusal(*post_);
    const TPostLoad& l = *post_->Data->LoadList[0];
    if (*c.refused == '\0') {
      EXPECT_EQ(why, "");
      EXPECT_NEAR(l.Dead, c.deadKn, 1e-6 * c.deadKn);
      EXPECT_NEAR(l.Live, c.liveKn, 1e-6);
    } else {
      EXPECT_NE(why.find(c.refused), std::string::npos) << why;
    }
    const std::string dead = l.fData.DeadXP, live = l.fData.LiveXP;
    const float deadKn = l.Dead, liveKn = l.Live;
    TLines saved;
    post_->AddSaveLines(saved);
    MakePost(in, true);
    post_->Data->LoadList.clear();
    Feed(*post_, saved);
    Design();
    ASSERT_EQ(post_->Data->LoadList.size(), 1u);
    EXPECT_EQ(post_->Data->LoadList[0]->fData.DeadXP, dead);
    EXPECT_EQ(post_->Data->LoadList[0]->fData.LiveXP, live);
    EXPECT_EQ(post_->Data->LoadList[0]->Dead, deadKn);
    EXPECT_EQ(post_->Data->LoadList[0]->Live, liveKn);
    EXPECT_EQ(refusal(*post_), why);
  }
}

}  // namespace
}  // namespace posttest
