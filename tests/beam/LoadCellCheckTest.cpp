// What the load table lets through to a beam: every expression is evaluated as the load
// will evaluate it, a correction goes back into the cell, and a text that cannot be mended
// (or a brought-forward reference to a later item) is reported instead of becoming 0.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "beam/LoadCellCheck.h"
#include "core/expr/ExprCorrector.h"
#include "core/text/NumberFormat.h"
#include "fakes/RecordingUserMessages.h"

namespace {

// Answers the correction dialog with a fixed text, counting the questions.
class FixedCorrector : public IExprCorrector {
 public:
  explicit FixedCorrector(std::string answer) : answer_(std::move(answer)) {}
  std::optional<std::string> Correct(const std::string&, const std::string& text, int) override {
    ++asked;
    seen = text;
    return answer_;
  }
  int asked = 0;
  std::string seen;

 private:
  std::string answer_;
};

TLoadTable OneRow(char t, const std::string& w1, const std::string& x1 = "", const std::string& w2 = "",
                  const std::string& x2 = "") {
  TLoadTable table(false);
  BmDataRec r;
  r.TypChar = t;
  r.DurChar = 'T';
  r.Ld1XP = w1;
  r.FromXP = x1;
  r.Ld2XP = w2;
  r.ThruXP = x2;
  table.Gather({r});
  return table;
}

class LoadCellCheckTest : public ::testing::Test {
 protected:
  ScopedNumberFormat format_{'.', ','};
  RecordingUserMessages messages_;
  ScopedExprCorrector none_{nullptr};
};

}  // namespace

TEST_F(LoadCellCheckTest, SoundTextsPass) {
  struct Case {
    char type;
    int col;
    std::string text;
  };
  const std::vector<Case> cases = {
      {'U', lcW1, "2.5 x 4.8/2"}, {'U', lcW1, "12"},      {'P', lcStart, "L/2"}, {'P', lcStart, "2l"},
      {'R', lcEnd, "L-0.5"},      {'V', lcW2, "3*L"},     {'P', lcW1, "#1R2"},   {'P', lcW1, "#1R1D"},
      {'U', lcStart, "rubbish"},  // a UDL's positions are always 0 and L
      {'P', lcW2, "1 2"},         // a point load has no w2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TLoadTable t = OneRow(c.type, c.col == lcW1 ? c.text : "1", c.col == lcStart ? c.text : "1",
                          c.col == lcW2 ? c.text : "1", c.col == lcEnd ? c.text : "4");
    EXPECT_EQ(CheckLoadCell(t, 1, c.col, 5.0f, 3, true), "");
  }
  EXPECT_EQ(messages_.BoxCount(), 0u);
}

TEST_F(LoadCellCheckTest, TextsThatWouldBecomeZeroAreReported) {
  struct Case {
    char type;
    std::string w1;
    std::string fragment;
  };
  const std::vector<Case> cases = {
      {'U', "1 2", "Bad expression >1 2<"},            // no number, no expression: no correction offered
      {'U', "?5", "marked as invalid"},                 // the load would take 0
      {'U', "", "No load value entered"},
      {'U', "#1R1", "only a point load"},
      {'P', "#5R1", "comes after this item"},           // a forward reference
      {'P', "#3R1", "its own reaction"},
      {'P', "#0R1", "no item 0"},
      {'P', "#1234R1", "as #3R1"},
      {'P', "#1R", "reaction number is missing"},
      {'P', "#1R1X", "only D or L"},
      {'U', "2..5", "Multiple decimal points"},         // no corrector answered
      // The span written in for L (5.0 m) is not shown: the refusal names the cell as typed.
      {'U', "L/2W", "\"L/2W\" cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w1);
    TLoadTable t = OneRow(c.type, c.w1, "1");
    const std::string m = CheckLoadCell(t, 1, lcW1, 5.0f, 3, true);
    EXPECT_NE(m.find(c.fragment), std::string::npos) << m;
  }
}

TEST_F(LoadCellCheckTest, TheCorrectionDialogMendsTheCell) {
  FixedCorrector corrector("2.5");
  ScopedExprCorrector use(&corrector);
  TLoadTable t = OneRow('U', "2..5");
  EXPECT_EQ(CheckLoadCell(t, 1, lcW1, 5.0f, 3, true), "");
  EXPECT_EQ(corrector.asked, 1);
  EXPECT_EQ(t.Row(1).Ld1XP, "2.5");

  // The span is put in before the text is offered, as the load evaluates it.
  FixedCorrector pos("2");
  ScopedExprCorrector usePos(&pos);
  TLoadTable p = OneRow('P', "10", "L//2");
  EXPECT_EQ(CheckLoadCell(p, 1, lcStart, 5.0f, 3, true), "");
  EXPECT_EQ(pos.seen, "5//2");
  EXPECT_EQ(p.Row(1).FromXP, "2");
}

TEST_F(LoadCellCheckTest, TheWholeTableInRowOrder) {
  TLoadTable t(false);
  BmDataRec a;
  a.TypChar = 'U';
  a.Ld1XP = "4";
  BmDataRec b;
  b.TypChar = 'V';
  b.Ld1XP = "1 2";
  b.FromXP = "0";
  b.ThruXP = "3";
  BmDataRec c;
  c.TypChar = 'P';
  c.Ld1XP = "#7R1";
  c.FromXP = "1";
  t.Gather({a, b, c});
  const std::vector<TCellProblem> problems = CheckLoadTable(t, 4.0f, 7);
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_EQ(problems[0].Row, 2);
  EXPECT_EQ(problems[0].Col, lcW1);
  EXPECT_EQ(problems[1].Row, 2);
  EXPECT_EQ(problems[1].Col, lcW2);  // a varying load needs its end value
  EXPECT_EQ(problems[2].Row, 3);
  EXPECT_EQ(LoadColumnName(problems[1].Col), "W2");
}

// A row without a load type is a problem only when one of its text cells holds more than
// blanks: such a row would otherwise be dropped at Apply without a word.
TEST_F(LoadCellCheckTest, ARowWithTextButNoTypeIsNamed) {
  struct Case {
    int col;
    const char* text;
    bool named;
  };
  const Case cases[] = {{lcName, "Lintel", true}, {lcW1, "PDLintel", true}, {lcStart, "1.2", true},
                        {lcW2, "3", true},         {lcEnd, "L", true},      {lcName, "  ", false},
                        {lcW1, "", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TLoadTable t(true);
    BmDataRec a;
    a.TypChar = 'U';
    a.DurChar = 'D';
    a.Ld1XP = "4";
    t.Gather({a});
    t.Row(2).*LoadTextField(c.col) = c.text;
    const std::vector<TCellProblem> problems = CheckLoadTable(t, 4.0f, 7);
    ASSERT_EQ(problems.size(), c.named ? 1u : 0u);
    if (!c.named) continue;
    EXPECT_EQ(problems[0].Row, 2);
    EXPECT_EQ(problems[0].Col, lcType);
    EXPECT_EQ(LoadColumnName(problems[0].Col), "T");
    EXPECT_EQ(problems[0].Message, kUntypedRowText);
  }
}
