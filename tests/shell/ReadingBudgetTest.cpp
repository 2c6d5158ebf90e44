// Reading lines that ask for more items than a project may hold: the reading is refused
// whole with one message, and the project open before stays as it was. The loads' side of
// the budget is held by the hostile-project table (tests/support/HostileProjects.h), where
// real beams make them.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "ShellLinesFixture.h"
#include "core/queue/ReadingBudget.h"
#include "core/queue/LineQueue.h"
#include "core/queue/OutsideFiles.h"

namespace {

// A project file of count plain items ("Item n=L"), each with its value.
std::string ProjectOf(int count) {
  std::string text = "\xf7 Torvex 7 project file created 14 Dec 2026 090000 by TX [TX4.4]\r\n{Version 7.02}\r\n\r\n";
  for (int n = 1; n <= count; ++n) text += "Item " + std::to_string(n) + "=L\r\nkv=" + std::to_string(n) + "\r\n";
  return text + "-\r\n";
}

struct BudgetCase {
  const char* name;
  int items;
  bool projectOpen;  // a project of one item is open before
};

void PrintTo(const BudgetCase& c, std::ostream* os) { *os << c.name; }

class ReadingBudgetTest : public ShellLinesFixture, public ::testing::WithParamInterface<BudgetCase> {};

TEST_P(ReadingBudgetTest, AProjectPastTheItemLimitIsRefusedWholeAndTheOpenOneKept) {
  const BudgetCase& c = GetParam();
  if (c.projectOpen) OpenProjectWithOneItem(42, "/jobs/open.txv");
  const std::string file = Write("many.txv", ProjectOf(c.items));
  d.OpenFile(file);
  const int taken = Run();
  int said = 0;
  for (const auto& dlg : messages.Dialogs()) said += dlg.message.find("asks for more than 10,000 items") != std::string::npos;
  const std::size_t boxes = messages.Dialogs().size() + messages.TaskBoxes().size();
  if (c.items <= kMaxReadItems) {
    EXPECT_EQ(said, 0);
    ASSERT_EQ(ItemList->Count(), c.items);
    EXPECT_EQ(Item(c.items - 1)->Value, c.items);
    EXPECT_EQ(host.Name, file);
    return;
  }
  EXPECT_EQ(said, 1);
  EXPECT_EQ(boxes, 1u);
  // Refused from the count of its item lines, before one item of it is read.
  EXPECT_LE(taken, 3) << "item lines were taken before the project was refused";
  EXPECT_EQ(QueueCount(), 0u);
  if (c.projectOpen) {
    // The project open before, item and file name, as it was.
    ASSERT_EQ(ItemList->Count(), 1);
    EXPECT_EQ(Item(0)->Value, 42);
    EXPECT_EQ(host.Name, "/jobs/open.txv");
  } else {
    // Nothing of the refused file stays under its name.
    EXPECT_EQ(ItemList->Count(), 0);
    EXPECT_EQ(host.Name, "");
  }
  // The next reading starts with the whole budget.
  const std::string small = Write("small.txv", ProjectOf(3));
  d.OpenFile(small);
  Run();
  EXPECT_EQ(ItemList->Count(), 3);
}

// The refused file lies in another folder than the project open before: once that project
// is put back, the files its lines name are checked against its own folder again.
TEST_F(ShellLinesFixture, AProjectPutBackKeepsItsOwnFolder) {
  namespace fs = std::filesystem;
  fs::create_directories(fs::path(dir) / "own");
  fs::create_directories(fs::path(dir) / "received");
  const std::string own = Write("own/open.txv", ProjectOf(1));
  d.OpenFile(own);
  Run();
  ASSERT_EQ(ItemList->Count(), 1);
  const std::string ownFolder = fs::weakly_canonical(fs::path(own).parent_path()).string();
  ASSERT_EQ(ProjectFolder(), ownFolder);
  const std::string received = Write("received/many.txv", ProjectOf(kMaxReadItems + 1));
  d.OpenFile(received);
  Run();
  ASSERT_EQ(ItemList->Count(), 1);
  EXPECT_EQ(host.Name, own);
  EXPECT_EQ(ProjectFolder(), ownFolder);
  EXPECT_TRUE(OutsideProjectFolder(received));
  EXPECT_FALSE(OutsideProjectFolder(own));
}

INSTANTIATE_TEST_SUITE_P(Items, ReadingBudgetTest,
                         ::testing::Values(BudgetCase{"AtTheLimit", kMaxReadItems, true},
                                           BudgetCase{"OnePast", kMaxReadItems + 1, true},
                                           BudgetCase{"FarPast", 3 * kMaxReadItems, true},
                                           BudgetCase{"OnePastWithNothingOpen", kMaxReadItems + 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
