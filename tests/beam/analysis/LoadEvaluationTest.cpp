// Evaluation of a typed load: span put into the texts, defaults and corrections with their
// warnings, brought-forward references, totals, shares and where the load acts.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "BeamFixtures.h"
#include "core/expr/ExprCorrector.h"
#include "core/model/ReferenceTexts.h"
#include "platform/channel/MainChannel.h"
#include "support/fakes/FakeMainWindow.h"
#include "support/EachRow.h"

namespace {

class LoadEvaluationTest : public BeamTest {
 protected:
  std::unique_ptr<TLoad> Make(char type, char dur, const std::string& w1, const std::string& x1,
                              const std::string& w2, const std::string& x2, float span, int owner = 1,
                              const std::string& name = "") {
    auto ld = std::make_unique<TLoad>(nullptr, span);
    ld->SetOwnerId(owner);
    ld->SetData(BmDataRec{type, dur, name, w1, x1, w2, x2});
    return ld;
  }
};

// Answers every correction with a fixed text.
class FixedCorrector : public IExprCorrector {
 public:
  explicit FixedCorrector(std::string answer) : answer_(std::move(answer)) {}
  std::optional<std::string> Correct(const std::string&, const std::string& text, int) override {
    asked.push_back(text);
    return answer_;
  }
  std::vector<std::string> asked;

 private:
  std::string answer_;
};

// A UDL always covers the span: typed positions become 0 and L; W = 8*5 = 40, half each.
TEST_F(LoadEvaluationTest, UdlCoversTheWholeSpan) {
  auto u = Make('U', 'D', "8", "1", "", "2", 5);
  EXPECT_EQ(u->FromXP(), "0");
  EXPECT_EQ(u->ThruXP(), "L");
  EXPECT_EQ(u->From(), 0.0f);
  EXPECT_EQ(u->Thru(), 5.0f);
  EXPECT_EQ(u->TotL, 40.0f);
  EXPECT_EQ(u->R1comp(), 20.0f);
  EXPECT_EQ(u->R2comp(), 20.0f);
  EXPECT_EQ(u->WhereActs(), waSpanOnly);
  EXPECT_EQ(messages_.BoxCount(), 0u);
}

// The beam keeps what it worked out for its loads while each has the forms it had then: a
// load evaluated again, or another load put where a deleted one stood, never shows a making
// of forms seen before.
TEST_F(LoadEvaluationTest, EveryEvaluationMakesFormsNeverSeenBefore) {
  auto first = Make('P', 'D', "10", "2", "", "", 5);
  first->TypChar();
  const std::uint64_t made = first->FormsMade();
  EXPECT_NE(made, 0u);
  first->SetFromXP("3");
  first->TypChar();
  const std::uint64_t again = first->FormsMade();
  EXPECT_NE(again, made);
  first.reset();
  auto second = Make('P', 'L', "4", "1", "", "", 5);
  second->TypChar();
  EXPECT_NE(second->FormsMade(), made);
  EXPECT_NE(second->FormsMade(), again);
}

struct PositionCase {
  const char* x1;
  const char* x2;
  float span;
  float from, thru;
  const char* fromAfter;
  const char* thruAfter;
};

TEST_F(LoadEvaluationTest, SpanPutIntoPositions) {
  const PositionCase cases[] = {
      {"1", "2l", 5, 1, 10, "1", "2L"},        // 2l is twice the span
      {"L/2", "L", 5, 2.5f, 5, "L/2", "L"},    // L/2 on 5 m is 5/2
      {"l/4", "l/2", 4, 1, 2, "L/4", "L/2"},   // l before a slash is L
      {"0.5", "L-0.5", 4.5f, 0.5f, 4, "0.5", "L-0.5"},
      {"1", "2L/3", 4.5f, 1, 3, "1", "2L/3"},  // embedded L of x2: *4.500
      {"L/4", "1+L/2", 6, 1.5f, 4, "L/4", "1+L/2"},
  };
  for (const PositionCase& c : cases) {
    SCOPED_TRACE(std::string(c.x1) + " " + c.x2);
    auto r = Make('R', 'D', "1", c.x1, "", c.x2, c.span);
    EXPECT_EQ(r->FromXP(), c.fromAfter);
    EXPECT_EQ(r->ThruXP(), c.thruAfter);
    EXPECT_NEAR(r->From(), c.from, 1e-5);
    EXPECT_NEAR(r->Thru(), c.thru, 1e-5);
  }
}

TEST_F(LoadEvaluationTest, SpanPutIntoLoadValues) {
  // w1 "L" on a 4.5 m span is 4.5; "2L" is 2*4.5.
  auto a = Make('P', 'D', "L", "1", "", "", 4.5f);
  EXPECT_NEAR(a->R1comp() + a->R2comp(), 4.5f, 1e-5);
  auto b = Make('P', 'D', "2L", "1", "", "", 4.5f);
  EXPECT_NEAR(b->R1comp() + b->R2comp(), 9.0f, 1e-5);
  // A span after an operator is the span itself: 12/L on 4 m is 3, L*L on 5 m is 25,
  // (L+1)/2 on 5 m is 3.
  auto c = Make('P', 'D', "12/l", "1", "", "", 4);
  EXPECT_NEAR(c->R1comp() + c->R2comp(), 3.0f, 1e-5);
  EXPECT_EQ(c->Ld1XP(), "12/L");
  auto d = Make('P', 'D', "L*L", "1", "", "", 5);
  EXPECT_NEAR(d->R1comp() + d->R2comp(), 25.0f, 1e-4);
  auto e = Make('P', 'D', "(L+1)/2", "1", "", "", 5);
  EXPECT_NEAR(e->R1comp() + e->R2comp(), 3.0f, 1e-5);
  auto f = Make('P', 'D', "1.5L", "1", "", "", 4);
  EXPECT_NEAR(f->R1comp() + f->R2comp(), 6.0f, 1e-5);
  EXPECT_EQ(messages_.BoxCount(), 0u);
}

// A point load at exactly L lies on the right cantilever: R1 share 0, R2 share w1*L/L.
TEST_F(LoadEvaluationTest, PointLoadAtRightSupport) {
  auto p = Make('P', 'D', "7", "L", "", "", 5);
  EXPECT_EQ(p->WhereActs(), waCantR2);
  EXPECT_NEAR(p->R1comp(), 0, 1e-6);
  EXPECT_NEAR(p->R2comp(), 7, 1e-6);
  EXPECT_EQ(p->Thru(), p->From());
}

struct WhereCase {
  char type;
  const char* x1;
  const char* x2;
  TWhereActs where;
};

TEST_F(LoadEvaluationTest, WhereTheLoadActs) {
  const WhereCase cases[] = {
      {'R', "-2", "-1", waCantR1},     {'R', "-1", "0", waCantR1},      {'R', "-1", "2", waCantR1Span},
      {'R', "-1", "5", waSpanCantR1R2}, {'R', "0", "4", waSpanOnly},    {'V', "1", "5", waSpanCantR2},
      {'V', "4", "6", waCantR2},       {'P', "-0.5", "", waCantR1},     {'P', "0", "", waSpanOnly},
  };
  for (const WhereCase& c : cases) {
    SCOPED_TRACE(std::string(1, c.type) + c.x1 + ".." + c.x2);
    auto ld = Make(c.type, 'D', "1", c.x1, "2", c.x2, 4);
    EXPECT_EQ(ld->WhereActs(), c.where);
  }
}

TEST_F(LoadEvaluationTest, DurationFollowsTheProjectMode) {
  SetMode(leDeadLive);
  auto d = Make('U', 'D', "1", "", "", "", 4);
  auto l = Make('U', 'X', "1", "", "", "", 4);
  EXPECT_EQ(d->DurChar(), 'D');
  EXPECT_EQ(d->Dur, duDead);
  EXPECT_EQ(l->DurChar(), 'L');
  EXPECT_EQ(l->Dur, duLive);
  SetMode(leTotal);
  d->MarkAsChanged();
  EXPECT_EQ(d->DurChar(), 'T');
  EXPECT_EQ(d->Dur, duNA);
}

TEST_F(LoadEvaluationTest, NameLosesItsPartInBraces) {
  auto a = Make('U', 'D', "1", "", "", "", 4, 1, "Floor   {ref 12}");
  EXPECT_EQ(a->LdName(), "Floor");
  auto b = Make('U', 'D', "1", "", "", "", 4, 1, "{all}");
  EXPECT_EQ(b->LdName(), "{all}");
}

TEST_F(LoadEvaluationTest, MissingPositionsTakeDefaultsThatAskForCorrection) {
  auto r = Make('R', 'D', "3", "", "9", "", 4);
  EXPECT_EQ(r->FromXP(), "0 ?");
  EXPECT_EQ(r->ThruXP(), "L ?");
  EXPECT_EQ(r->Ld2XP(), " ");  // a part UDL has no w2
  ASSERT_EQ(messages_.TaskBoxes().size(), 2u);
  EXPECT_EQ(messages_.TaskBoxes()[0].instruction, "Invalid load position");
  EXPECT_EQ(messages_.TaskBoxes()[0].content, "Part UDL start position not entered: taken as 0");
  EXPECT_EQ(messages_.TaskBoxes()[1].content, "Part UDL end position not entered: taken as L");

  messages_.Clear();
  auto v = Make('V', 'D', "3", "", "9", "", 4);
  EXPECT_EQ(v->FromXP(), "0 ?");
  ASSERT_EQ(messages_.TaskBoxes().size(), 2u);
  EXPECT_EQ(messages_.TaskBoxes()[0].content, "Variable load start position not entered: taken as 0");
  EXPECT_EQ(messages_.TaskBoxes()[1].content, "Variable load end position not entered: taken as L");

  messages_.Clear();
  auto p = Make('P', 'D', "3", "", "9", "7", 4);
  EXPECT_EQ(p->FromXP(), "L/2 ?");
  EXPECT_EQ(p->ThruXP(), "");
  ASSERT_EQ(messages_.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages_.TaskBoxes()[0].content, "PL position not entered taken as L/2");
}

// With the correction dialog the default typed is offered (span put in) and what the user
// leaves becomes the load's expression; the load is evaluated again on the next read.
TEST_F(LoadEvaluationTest, CorrectedTextReplacesTheExpression) {
  FixedCorrector corrector("2.5");
  ScopedExprCorrector install(&corrector);
  auto p = Make('P', 'D', "3", "", "", "", 4);
  EXPECT_EQ(p->FromXP(), "2.5");
  ASSERT_EQ(corrector.asked.size(), 1u);
  EXPECT_EQ(corrector.asked[0], "4/2 ?");
  EXPECT_TRUE(p->IsEdited());
  EXPECT_EQ(p->From(), 2.5f);
  EXPECT_NEAR(p->R1comp(), 1.125f, 1e-6);  // 3*(4-2.5)/4
  EXPECT_FALSE(p->IsEdited());
}

TEST_F(LoadEvaluationTest, ReversedLoadShrinksToItsEnd) {
  auto r = Make('R', 'D', "5", "3", "", "1", 4, 7);
  EXPECT_EQ(r->From(), 0.0f);  // not evaluated yet
  EXPECT_EQ(r->FromXP(), "?1");
  EXPECT_EQ(r->From(), 1.0f);
  EXPECT_EQ(r->TotL, 0.0f);
  ASSERT_EQ(messages_.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages_.TaskBoxes()[0].instruction, "ITEM 7");
  EXPECT_EQ(messages_.TaskBoxes()[0].content, "Invalid load position corrected");
  // The marked text reads back as the end position: the load stays where it was put.
  EXPECT_TRUE(r->IsEdited());
  EXPECT_EQ(r->R1comp(), 0.0f);
  EXPECT_EQ(r->From(), 1.0f);
  EXPECT_EQ(messages_.TaskBoxes().size(), 1u);
}

TEST_F(LoadEvaluationTest, PlainCantileverRefusesNegativePositions) {
  auto p = Make('P', 'D', "5", "-1", "", "", 0, 4);
  EXPECT_EQ(p->FromXP(), "? 0");
  EXPECT_EQ(p->From(), 0.0f);
  ASSERT_EQ(messages_.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages_.TaskBoxes()[0].instruction, "ITEM 4");
  EXPECT_EQ(messages_.TaskBoxes()[0].content,
            "Invalid load position - negative load start positions not valid for cantilevers "
            "(or have you forgotten to enter the beam span?)");
  messages_.Clear();
  auto r = Make('R', 'D', "5", "-2", "", "-1", 0, 4);
  EXPECT_EQ(r->FromXP(), "? 0");
  EXPECT_EQ(r->ThruXP(), "? 0");
  EXPECT_EQ(messages_.TaskBoxes().size(), 2u);
}

TEST_F(LoadEvaluationTest, UnknownTypeIsReported) {
  auto x = Make('X', 'D', "5", "1", "", "", 4, 3);
  EXPECT_EQ(x->TypChar(), 'X');
  EXPECT_EQ(x->Typ, Undefined);
  ASSERT_EQ(messages_.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages_.TaskBoxes()[0].instruction, "Error: Item 3");
  EXPECT_EQ(messages_.TaskBoxes()[0].content, "Unknown load type");
  EXPECT_EQ(messages_.TaskBoxes()[0].footer, "Error 805");
}

// ---- Brought-forward references ----

class BroughtForwardTest : public LoadEvaluationTest {
 protected:
  void SetUp() override {
    LoadEvaluationTest::SetUp();
    SetMode(leDeadLive);
    // Every item is a steel beam; reaction r of any item is 10 r kN dead, r kN live.
    main_.SetHandler(wmGetItemKind, [](std::intptr_t, std::intptr_t) -> std::intptr_t { return StlBeam; });
    main_.SetHandler(wmGetReaction, [](std::intptr_t, std::intptr_t l) {
      const int reactNo = l & 0xFF;
      const bool dead = ((l >> 8) & 0xFF) == 1;
      return PackSingle(dead ? 10.0f * reactNo : 1.0f * reactNo);
    });
  }
  FakeMainWindow main_;
};

TEST_F(BroughtForwardTest, EarlierItemIsRead) {
  auto p = Make('P', 'D', "#2R2D", "1", "", "", 4, 5);
  EXPECT_EQ(p->Ld1XP(), "#2R2D");
  EXPECT_EQ(p->LdW1(), 20.0f);
  EXPECT_EQ(main_.CountOf(wmGetReaction), 1);
  EXPECT_EQ(messages_.BoxCount(), 0u);
  EXPECT_EQ(p->Txt[3], "20.00 [B/F]");
}

struct RefusedCase {
  char type;
  const char* w1;
  int owner;
  const char* after;
  bool dialog;  // the "Invalid load expression" dialog is shown
  bool second = false;  // the text is the load's w2 (a varying load's end value)
};

TEST_F(BroughtForwardTest, RefusedReferencesAreMarkedAndZero) {
  const RefusedCase cases[] = {
      {'U', "#2R1D", 5, "?#2R1D", false},      // only a point load may carry a reference
      {'R', "#2R1D", 5, "?#2R1D", false},
      {'P', "#5R1D", 5, "?#5R1D", true},       // its own item
      {'P', "#7R1D", 5, "?#7R1D", true},       // a later item cannot be read back from a file
      {'P', "#0R1D", 5, "?#0R1D", true},       // no item 0
      {'P', "#R1D", 5, "?#R1D", false},        // no item number
      {'P', "#1234R1D", 5, "?#1234R1D", false}, // more than 3 digits
      // A varying load's end value is no reference either, dead or live: it is not taken at
      // the other item's figure (nor as its live pieces) but refused, with the B/F box.
      {'V', "#2R1L", 5, "?#2R1L", false, true},
      {'V', "#2R1D", 5, "?#2R1D", false, true},
  };
  txtest::EachRow(cases, [&](const RefusedCase& c) {
    SCOPED_TRACE(c.w1);
    messages_.Clear();
    auto ld = c.second ? Make(c.type, 'L', "1", "1", c.w1, "2", 4, c.owner)
                       : Make(c.type, 'D', c.w1, "1", "", "2", 4, c.owner);
    EXPECT_EQ(c.second ? ld->Ld2XP() : ld->Ld1XP(), c.after);
    EXPECT_EQ(c.second ? ld->LdW2() : ld->LdW1(), 0.0f);
    EXPECT_TRUE(ld->BroughtLive().empty());
    if (c.second) {
      ASSERT_EQ(messages_.TaskBoxes().size(), 1u);
      EXPECT_EQ(messages_.TaskBoxes()[0].instruction, "B/F load error");
    }
    EXPECT_EQ(main_.CountOf(wmGetReaction), 0);
    if (c.dialog) {
      ASSERT_EQ(messages_.Dialogs().size(), 1u);
      EXPECT_EQ(messages_.Dialogs()[0].message, std::string("Invalid load expression ") + c.w1);
    } else {
      EXPECT_EQ(messages_.Dialogs().size(), 0u);
    }
  });
}

TEST_F(BroughtForwardTest, InvalidReferenceOfAnEarlierItemIsWarned) {
  // Dead + live needs D or L after the reaction number.
  auto p = Make('P', 'D', "#2R1", "1", "", "", 4, 5);
  EXPECT_EQ(p->Ld1XP(), "?#2R1");
  EXPECT_EQ(p->LdW1(), 0.0f);
  ASSERT_EQ(messages_.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages_.TaskBoxes()[0].instruction, "B/F load error");
  EXPECT_EQ(messages_.TaskBoxes()[0].content, "Item 5 invalid load expression");
  EXPECT_EQ(messages_.TaskBoxes()[0].footer, "?#2R1");
}

// The load hands both load texts to the walk of references; a text rewritten there is
// evaluated again.
TEST_F(BroughtForwardTest, TheLoadTextsAreWalkedAndARewrittenOneIsEvaluatedAgain) {
  auto p = Make('V', 'D', "#2R1D", "1", "#3R2D", "", 4, 5);
  std::vector<std::string> seen;
  p->EachReferenceText([&](std::string& t) { seen.push_back(t); });
  EXPECT_EQ(seen, (std::vector<std::string>{"#2R1D", "#3R2D"}));
  p->Edited = false;
  p->EachReferenceText([](std::string& t) { RenumberReferencesIn(t, 2, 0); });
  EXPECT_EQ(p->Typed().Ld1XP, "#?R1D");
  EXPECT_EQ(p->Typed().Ld2XP, "#3R2D");
  EXPECT_TRUE(p->IsEdited());
}

// ---- Texts ----

TEST_F(LoadEvaluationTest, SaveLinesByKind) {
  ScopedNumberFormat comma(',', '.');
  auto v = Make('V', 'L', "1,5", "0", "3", "L", 4, 1, "Wall; upper");
  std::vector<std::string> ts;
  v->AddLoadSaveLines(2, ts);
  const std::vector<std::string> expect = {
      "",
      "ld3VT [new load]",
      "ld3de [load desc]=Wall` upper",
      "ld3w1 [start load]=1.5",
      "ld3x1 [start pos]=0",
      "ld3w2 [end load]=3",
      "ld3x2 [end pos]=L",
  };
  EXPECT_EQ(ts, expect);

  auto u = Make('U', 'D', "2", "", "", "", 4);
  ts.clear();
  u->AddLoadSaveLines(0, ts);
  const std::vector<std::string> expectU = {"", "ld1UT [new load]", "ld1de [load desc]=", "ld1w1 [load]=2"};
  EXPECT_EQ(ts, expectU);

  auto p = Make('P', 'D', "2", "1", "", "", 4);
  ts.clear();
  p->AddLoadSaveLines(0, ts);
  ASSERT_EQ(ts.size(), 5u);
  EXPECT_EQ(ts[4], "ld1x1 [start pos]=1");
}

TEST_F(LoadEvaluationTest, XmlAttributes) {
  SetMode(leDeadLive);
  auto r = Make('R', 'D', "2.5", "1", "", "3", 4, 1, "Roof");
  using A = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(r->XMLLoadAttributes(), (A{{"LoadType", "R"},
                                       {"LoadClass", "G"},
                                       {"Desc", "Roof"},
                                       {"LoadXPw1", "2.5"},
                                       {"LoadStartPos", "1"},
                                       {"LoadEndPos", "3"}}));
  auto u = Make('U', 'L', "1", "", "", "", 4, 1, "Imposed");
  EXPECT_EQ(u->XMLLoadAttributes(),
            (A{{"LoadType", "U"}, {"LoadClass", "QA"}, {"Desc", "Imposed"}, {"LoadXPw1", "1"}}));
}

TEST_F(LoadEvaluationTest, TableRows) {
  auto r = Make('R', 'D', "12", "1", "", "3", 6, 1, "Partition wall");
  ASSERT_NEAR(r->R1comp(), 16, 1e-5);  // the texts are made by the evaluation
  EXPECT_EQ(r->TableLine(), "R<!>T<!>Partition wall<!>12<!>1<!> <!>3<!>16.00<!>8.00");
  EXPECT_EQ(r->Txw[2], 15);  // 14 characters, one more above 8
  EXPECT_EQ(r->Txw[0], 1);
  EXPECT_EQ(r->CantLine(), "R<!>T<!>Partition wall<!>12<!>1<!> <!>3<!>24.00");
}

TEST_F(LoadEvaluationTest, CopyAndZero) {
  auto a = Make('P', 'D', "4", "1", "", "", 4, 9, "Beam end");
  TLoad b(a.get(), 0.0f);
  EXPECT_EQ(b.OwnerId(), 9);
  EXPECT_EQ(b.Span(), 0.0f);  // the span is not copied
  EXPECT_EQ(b.Typed().LdName, "Beam end");
  EXPECT_TRUE(b.IsEdited());
  b.Zero();
  EXPECT_EQ(b.Typed().TypChar, '-');
  EXPECT_EQ(b.Typed().DurChar, 'D');
  EXPECT_EQ(b.Typed().Ld1XP, "");
  TLoad empty;
  EXPECT_EQ(empty.Typed().TypChar, '-');
  EXPECT_EQ(empty.Typ, Undefined);
}

TEST_F(LoadEvaluationTest, WritersMarkEditedOnlyOnChange) {
  auto p = Make('P', 'D', "4", "1", "", "", 4);
  EXPECT_EQ(p->R1comp(), 3.0f);
  EXPECT_FALSE(p->IsEdited());
  p->SetLd1XP("4");
  p->SetSpan(4);
  p->SetTypChar('P');
  p->SetLdName("x");
  EXPECT_FALSE(p->IsEdited());
  p->SetSpan(8);
  EXPECT_TRUE(p->IsEdited());
  EXPECT_EQ(p->R1comp(), 3.5f);  // 4*(8-1)/8
}

}  // namespace
