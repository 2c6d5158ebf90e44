// Post loads: position keys, offsets and moments, brought-forward references, and the
// conversion of a post's loads between total and dead + live entry.
#include "LoadRowCases.h"
#include "PostFixture.h"
#include "core/model/DesignData.h"
#include "platform/channel/MainChannel.h"
#include "timber/TimberList.h"

namespace posttest {
namespace {

// A load of 10 kN on a post 47 wide and 150 deep.
//   "1", offset 50: Mxx = 10 x (75 + 50)/1000 = 1.25; "2": -1.25;
//   "3", no offset: worked as "0 ?" (the text stays empty), Myy = 10 x 23.5/1000 = 0.235;
//   "4", offset 10: -0.335;
//   "A": no moment, offset -1; "x" becomes "A"; "b" is made "B" and then "A".
TEST_F(PostTest, LoadPositionsGiveMoments) {
  struct Case {
    char at;
    const char* offset;
    char key;
    float mxx, myy, off;
    const char* offsetAfter;
    const char* cell;  // the offset the sheet's load table shows
  } cases[] = {
      {'1', "50", '1', 1.25f, 0, 50, "50", "50"}, {'2', "50", '2', -1.25f, 0, 50, "50", "50"},
      {'3', "", '3', 0, 0.235f, 0, "", "0 ?"},    {'4', "10", '4', 0, -0.335f, 10, "10", "10"},
      {'A', "20", 'A', 0, 0, -1, "", ""},         {'x', "", 'A', 0, 0, -1, "", ""},
      {'b', "", 'A', 0, 0, -1, "", ""},
  };
  TPostData data;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.at));
    TPostLoad* l = data.AddLoad();
    l->fData.ActsAt = c.at;
    l->fData.DeadXP = "10";
    l->fData.OffsetXP = c.offset;
    l->Redo(47, 150);
    EXPECT_EQ(l->fData.ActsAt, c.key);
    EXPECT_NEAR(l->Mxx, c.mxx, 1e-5f);
    EXPECT_NEAR(l->Myy, c.myy, 1e-5f);
    EXPECT_FLOAT_EQ(l->Offset, c.off);
    EXPECT_EQ(l->fData.OffsetXP, c.offsetAfter);
    EXPECT_EQ(l->ColText[6], c.cell);
  }
}

// A load row as a post works it, where a post and a column differ (the table is shared with
// the column's test: tests/support/LoadRowCases.h).
TEST_F(PostTest, LoadRowsAsAPostWorksThem) {
  for (const txtest::LoadRowCase& k : txtest::LoadRowCases()) {
    SCOPED_TRACE(k.what);
    TPostData data;
    TPostLoad* l = data.AddLoad();
    l->fData = txtest::TypedLoadRow(k);
    l->Redo(47, 150);
    txtest::ExpectLoadRowWorked(k.post, l->fData, l->Offset, l->Note, l->ColText);
  }
  EXPECT_EQ(messages_.Log().size(), 0u);
}

// Offsets beyond the far face or above 999 mm are worked as the face (0 mm) and said on the
// load; the far face and 999 are worked as typed. Every offset stays as typed.
TEST_F(PostTest, OffsetLimits) {
  struct Case {
    const char* offset;
    bool refused;
  } cases[] = {{"-30", true}, {"-25", false}, {"999", false}, {"1000", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    TPostData data;
    TPostLoad* l = data.AddLoad();
    l->fData.ActsAt = '1';
    l->fData.DeadXP = "10";
    l->fData.OffsetXP = c.offset;
    l->Redo(50, 50);
    EXPECT_EQ(!l->Note.empty(), c.refused) << l->Note;
    EXPECT_FLOAT_EQ(l->Offset, c.refused ? 0.0f : std::stof(c.offset));
    EXPECT_EQ(l->ColText[6], c.refused ? "0" : c.offset);
    EXPECT_EQ(l->fData.OffsetXP, c.offset);
  }
}

// A post whose load stands 1000 mm off its face: worked at the face, said under the load
// table of its sheet and in one box; the offset stays as typed.
TEST_F(PostTest, AnOffsetOutOfRangeIsSaidOnTheSheetAndKeptAsTyped) {
  PostInput s;
  s.loads = {{'1', "beam", "10", "", "1000"}};
  MakePost(s);
  const std::size_t before = messages_.Log().size();
  TTimbPost& p = Design();
  const std::string note = "<e>Load beam: offset 1000 mm is outside -50 to 999 mm: 0 mm is used<->";
  EXPECT_TRUE(HasLine(p.PrintLines, note)) << Joined(p.PrintLines);
  EXPECT_TRUE(HasLine(p.DispLines, note)) << Joined(p.DispLines);
  EXPECT_EQ(messages_.Log().size(), before + 1);
  EXPECT_EQ(p.Data->LoadList.front()->fData.OffsetXP, "1000");
}

TEST_F(PostTest, BroughtForwardReferenceForms) {
  struct Case {
    const char* text;
    const char* after;
    bool message;
  } cases[] = {
      {"#R1", "?#R1", false},
      {"#0R1", "?#0R1", true},
      {"#12345R1", "?#12345R1", false},
      {"#3R1", "#3R1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string s = c.text;
    const std::size_t before = messages_.Log().size();
    ValidateBFRef(s);
    EXPECT_EQ(s, c.after);
    EXPECT_EQ(messages_.Log().size() > before, c.message);
  }
}

// Converting a post's loads between total and dead + live entry.
TEST_F(PostTest, ConversionBetweenTotalAndDeadPlusLive) {
  // To dead + live: a total becomes live load, a total reference splits into D and L.
  PostInput s;
  s.loads = {{'A', "a", "12.5", "", ""}, {'A', "b", "#3R1", "", ""}};
  MakePost(s, false);
  post_->SetDeadLive(true);
  const auto& L = post_->Data->LoadList;
  EXPECT_EQ(L[0]->fData.DeadXP, "0.00");
  EXPECT_EQ(L[0]->fData.LiveXP, "12.5");
  EXPECT_EQ(L[1]->fData.DeadXP, "#3R1D");
  EXPECT_EQ(L[1]->fData.LiveXP, "#3R1L");
  EXPECT_TRUE(post_->Data->DeadLive);
  EXPECT_TRUE(post_->Edited());
  // And back.
  post_->SetDeadLive(false);
  EXPECT_EQ(L[0]->fData.DeadXP, "12.500");
  EXPECT_EQ(L[0]->fData.LiveXP, "");
  EXPECT_EQ(L[1]->fData.DeadXP, "#3R1");
  EXPECT_EQ(L[1]->fData.LiveXP, "");
  EXPECT_FALSE(post_->Data->DeadLive);
}

// To total loads, cases the simple sum would get wrong:
//   dead "2", live "0": the dead part kept as typed, the live part of nothing dropped (so
//   that a later fold finds no live part left to fold again);
//   dead "#3R1D" with an independent live "5": the reference stays and 5 kN becomes a load
//   of its own (not dropped);
//   dead "2" with live "#4R1L": the live part follows item 4 as a load of its own ("#4R1"),
//   never the 4 read out of its text.
TEST_F(PostTest, ConversionToTotalKeepsEveryLoad) {
  PostInput s;
  s.loads = {{'A', "keep", "2", "0", ""}, {'1', "ref", "#3R1D", "5", "20"}, {'A', "live ref", "2", "#4R1L", ""}};
  MakePost(s, true);
  post_->SetDeadLive(false);
  const auto& L = post_->Data->LoadList;
  ASSERT_EQ(L.size(), 5u);
  EXPECT_EQ(L[0]->fData.DeadXP, "2");
  EXPECT_EQ(L[1]->fData.DeadXP, "#3R1");
  EXPECT_EQ(L[2]->fData.DeadXP, "5");
  EXPECT_EQ(L[2]->fData.ActsAt, '1');
  EXPECT_EQ(L[2]->fData.OffsetXP, "20");
  EXPECT_EQ(L[3]->fData.DeadXP, "2");
  EXPECT_EQ(L[3]->fData.LiveXP, "");
  EXPECT_EQ(L[4]->fData.DeadXP, "#4R1");
  for (const auto& l : L) EXPECT_EQ(l->fData.LiveXP, "");
}

// The reaction a later item brings forward: dead, live or both; renumbering and uses.
TEST_F(PostTest, ReactionRenumberingAndUses) {
  PostInput s;
  s.loads = {{'A', "a", "3", "4", ""}, {'A', "b", "#3R1D", "#13R1L", ""}};
  MakePost(s, true, 15);
  main_.SetHandler(wmGetReaction, [](std::intptr_t item, std::intptr_t) {
    return PackSingle(item == 3 ? 1.5f : item == 13 ? 2.5f : 0.0f);
  });
  main_.Answer(wmGetItemKind, TPost);
  Design();
  TWhichLoads dead, live, both;
  dead.Include(duDead);
  live.Include(duLive);
  both.Include(duDead);
  both.Include(duLive);
  // Dead 3 + 1.5 = 4.5; live 4 + 2.5 = 6.5.
  EXPECT_NEAR(post_->React(1, dead, eqNoFactor), 4.5f, 1e-5f);
  EXPECT_NEAR(post_->React(1, live, eqNoFactor), 6.5f, 1e-5f);
  EXPECT_NEAR(post_->React(2, both, eqFactored), 11.0f, 1e-5f);
  EXPECT_EQ(post_->React(1, TWhichLoads{}, eqNoFactor), 0.0f);
  EXPECT_TRUE(post_->UsesId(3));
  EXPECT_TRUE(post_->UsesId(13));
  EXPECT_FALSE(post_->UsesId(1));
  post_->Renumber(3, 4);
  EXPECT_EQ(post_->Data->LoadList[1]->fData.DeadXP, "#4R1D");
  EXPECT_EQ(post_->Data->LoadList[1]->fData.LiveXP, "#13R1L");
  EXPECT_TRUE(post_->Edited());
}

// New posts start from the last designed post, without its loads, moments or location.
TEST_F(PostTest, NewPostsTakeTheLastDesignedSettings) {
  PostInput s;
  s.b = "75";
  s.grade = "C16";
  s.addX = "1";
  s.loads = {{'A', "", "5", "", ""}};
  MakePost(s);
  Design();
  TTimbPost next(TPost, 2, 120, woPost);
  EXPECT_EQ(next.Data->bXP, "75");
  EXPECT_EQ(next.Data->GradeNo, TimberList->IndexOf("C16"));
  EXPECT_TRUE(next.Data->LoadList.empty());
  EXPECT_EQ(next.Data->AddXMomentXP, "");
  EXPECT_EQ(next.Data->Location, "");
  EXPECT_EQ(next.DispLines, (TLines{"", "NO LOAD ENTERED"}));
}

}  // namespace
}  // namespace posttest

namespace posttest {
namespace {

// A reference that cannot be resolved (the item it names is gone) is reported and its load
// kept, marked, rather than dropped from the post.
TEST_F(PostTest, UnresolvedReferenceKeepsItsLoad) {
  PostInput s;
  s.loads = {{'A', "", "#7R1", "", ""}, {'A', "", "2", "", ""}};
  MakePost(s, false, 9);
  Design();
  ASSERT_EQ(post_->Data->LoadList.size(), 2u);
  EXPECT_EQ(post_->Data->LoadList[0]->fData.DeadXP, "?#7R1");
  EXPECT_TRUE(messages_.Contains("invalid load expression"));
  EXPECT_FLOAT_EQ(post_->TotLoad, 2.0f);
}

}  // namespace
}  // namespace posttest

namespace posttest {
namespace {

// A reference to an item that gives no reaction is reported naming the post, whichever part
// of the load holds it (the live part's report once named no item). Each row its own case.
struct UnresolvedPart {
  const char* name;
  TypedLoad load;
};

class PostUnresolvedReference : public PostTest, public ::testing::WithParamInterface<UnresolvedPart> {};

TEST_P(PostUnresolvedReference, TheWarningNamesThePost) {
  PostInput s;
  s.loads = {GetParam().load};
  MakePost(s, true, 9);
  post_->Data->Location = "Roof post";
  Design();
  EXPECT_TRUE(messages_.Contains("Item: Roof post invalid load expression"));
  EXPECT_FALSE(messages_.Contains("Item  invalid load expression"));
}

INSTANTIATE_TEST_SUITE_P(PostTest, PostUnresolvedReference,
                         ::testing::Values(UnresolvedPart{"dead", {'A', "", "#7R1D", "1", ""}},
                                           UnresolvedPart{"live", {'A', "", "1", "#7R1L", ""}}),
                         [](const ::testing::TestParamInfo<UnresolvedPart>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace posttest
