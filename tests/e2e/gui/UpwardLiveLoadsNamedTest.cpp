// Changing a project of dead + live loads to total loads makes every live load permanent: an
// upward one would then relieve always. Project Details, asked for total loads in the offscreen
// main window, names those loads in its question (a beam's upward live load, a column's, and a
// column's live load brought forward from a beam whose reaction can be upward) before anything
// is converted; declined, the project stays as it was.
#include <gtest/gtest.h>

#include <QRadioButton>

#include <filesystem>
#include <string>
#include <vector>

#include "MainMenuSession.h"
#include "TestEnvironment.h"
#include "core/model/DesignData.h"
#include "shell/gui/ProjectDetailsDlg.h"

namespace fs = std::filesystem;

namespace {

class UpwardLiveLoadsNamed : public MainMenuSession {};

}  // namespace

TEST_F(UpwardLiveLoadsNamed, TheQuestionBeforeTotalsNamesEveryUpwardLiveLoad) {
  const fs::path dir = txtest::MakeTempDir("upwardnamed");
  const fs::path file = dir / "Upward.txv";
  const std::vector<std::string> items = {
      "Item 1=Loads only beam: Canopy", "lz", "l# [Unique ID]=4001", "lj [location]=Canopy", "L: [span]=4.000",
      "ld1UD [new load]", "ld1de [load desc]=roof", "ld1w1 [load]=2", "ld2PL [new load]", "ld2de [load desc]=plant",
      "ld2w1 [load]=24", "ld2x1 [start pos]=6.0", "ld3UL [new load]", "ld3de [load desc]=wind", "ld3w1 [load]=0-1",
      "lp [print ops]=2", "lv [recalculate]", "Item 2=A column: Post A", "az", "a# [Unique ID]=4002",
      "aj [location]=Post A", "au [use section types]=C", "ag [steel grade]=43", "aln [load name]=canopy",
      "ald [dead]=#1R1D", "all [live]=#1R1L", "alp [position]=A", "aln [load name]=suction", "ald [dead]=50",
      "all [live]=0-10", "alp [position]=A", "aln [load name]=floor", "ald [dead]=80", "all [live]=20",
      "alp [position]=A", "alb [length]=3.000", "aex [eff length x]=1.0L", "aey [eff length y]=1.0L", "ao [check]=0",
      "an [user size]=152x152x23 UC", "ab [base]=0", "a? [flag %]=99", "ac [recalc now]"};
  std::vector<std::string> lines = {"\xF7 Torvex 7 project file created 14 Dec 2026 090000 by TX [TX4.4]",
                                    "{Version 7.02}", "", "jl [load entry]=dead/live", ""};
  lines.insert(lines.end(), items.begin(), items.end());
  lines.emplace_back("");
  lines.emplace_back("- END OF FILE -");
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  txtest::WriteFileBytes(file, text);
  Win().OpenFile(file.string());
  ASSERT_TRUE(txtest::SpinUntil([] { return Idle() && ItemCount() == 2; }));
  txtest::Settle();
  ASSERT_EQ(ProjectInfo.LoadEntry, leDeadLive);

  Messages().Clear();
  Messages().QueueAnswers({mrNo});
  RunProjectDetails([](TPrjDetailsDlg& dlg) { dlg.TotalButton()->setChecked(true); });
  EXPECT_EQ(ProjectInfo.LoadEntry, leDeadLive) << "declined: nothing converted";
  // The beam's wind suction and its plant on the cantilever (which lifts R1), the column's
  // suction and its live load brought forward from that beam.
  // (A beam numbers its loads in the order it sorts them: the UDL "wind" before the point load.)
  for (const char* name : {"item 1 load 2 \"wind\"", "item 2 load 1 \"canopy\"", "item 2 load 2 \"suction\""})
    EXPECT_TRUE(Messages().Contains(name)) << name;
  EXPECT_TRUE(Messages().Contains("act upward"));
  EXPECT_FALSE(Messages().Contains("item 2 load 3")) << "a load pushing down is not named";
  EXPECT_FALSE(Messages().Contains("\"plant\"")) << "the beam's plant pushes down";
}
