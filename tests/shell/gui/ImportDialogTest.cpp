// The "Add item(s) from another project" dialog on the offscreen platform: a project file's
// items are listed, ticking enables Add, and two beams of the sample project are added to
// an open project with their loads, the brought-forward load taken from the beam imported
// with it. Pictures go to the build folder's shell-render folder.
//
// Hand working (dead + live project), the sample file's items:
//   Item 1, 4 m: dead 3 kN/m, live 1.5 kN/m: R2 = 6.00 dead + 3.00 live.
//   Item 2, 5 m: dead 4, live 3 kN/m and item 1's R2 at 2 m from R1:
//     R1 = (4 + 3) x 5 / 2 + (6 + 3) x (5 - 2) / 5 = 17.5 + 5.4 = 22.9 kN.
//   Had the brought-forward load come from the open project's own (unloaded) beam, R1 would
//   be 17.5 kN.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <string>

#include "EventLoopWait.h"
#include "PictureFolder.h"
#include "PreparedSettings.h"
#include "beam/item/Beam.h"
#include "core/items/ItemFactory.h"
#include "core/items/ItemList.h"
#include "core/model/DesignData.h"
#include "core/queue/LineQueue.h"
#include "fakes/RecordingUserMessages.h"
#include "shell/ShellFlags.h"
#include "shell/gui/ImportDialog.h"
#include "shell/gui/MainWin.h"

using txtest::SpinUntil;

namespace {

const std::string kSample = TX_SOURCE_DIR "/tests/shell/data/Sample.txv";

bool Idle() { return CmdQueue != nullptr && QueueSkipBlanks() == 0 && !Busy(); }

TMainWinOptions UserRun() {
  TMainWinOptions options;
  options.DisclaimerAnswer = [] { return static_cast<int>(mrOk); };
  options.SaveDialogAnswer = [](const std::string&, const std::string&) { return std::string(); };
  return options;
}

class ImportDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetShellFlags();
    ClearItemKinds();
  }
  void TearDown() override {
    ClearItemKinds();
    ResetShellFlags();
  }
  RecordingUserMessages messages;
};

TEST_F(ImportDialog, ListsTheFilesItemsAndItsDescription) {
  TImportDialog dialog("/tmp", "TXV;PRJ");
  dialog.show();
  EXPECT_FALSE(dialog.AddButton()->isEnabled());
  dialog.LoadFile(kSample);
  ASSERT_EQ(dialog.ItemsList()->count(), 3);
  EXPECT_EQ(dialog.ItemsList()->item(0)->text().toStdString(), "1: Loads only beam: Roof beam  ridge");
  EXPECT_EQ(dialog.ItemsList()->item(2)->text().toStdString(), "3: Loads only beam: Lintel");
  EXPECT_EQ(dialog.windowTitle().toStdString(), kSample);
  EXPECT_TRUE(dialog.OpenButton()->isHidden());
  QStringList description;
  for (int i = 0; i < dialog.DescriptionList()->count(); ++i) description << dialog.DescriptionList()->item(i)->text();
  EXPECT_TRUE(description.contains(QStringLiteral("Site address: 12 Mill Lane; Hilltown"))) << description.join("|").toStdString();
  EXPECT_TRUE(description.contains(QStringLiteral("Job: Loft conversion")));
  dialog.ItemsList()->item(1)->setCheckState(Qt::Checked);
  EXPECT_TRUE(dialog.AddButton()->isEnabled());
  dialog.ItemsList()->item(1)->setCheckState(Qt::Unchecked);
  EXPECT_FALSE(dialog.AddButton()->isEnabled());
  dialog.ItemsList()->item(0)->setCheckState(Qt::Checked);
  dialog.resize(640, 400);
  txtest::Settle();
  EXPECT_TRUE(dialog.grab().save(txtest::PictureFolder("shell-render") + "/import-dialog.png"));
}

TEST_F(ImportDialog, AFileThatIsNoProjectFileIsRefusedAndNothingIsListed) {
  const std::string text = TX_SOURCE_DIR "/README.md";
  TImportDialog dialog("/tmp", "TXV;PRJ");
  dialog.LoadFile(text);
  EXPECT_EQ(dialog.ItemsList()->count(), 0);
  EXPECT_FALSE(dialog.OpenButton()->isHidden());
  ASSERT_EQ(messages.Dialogs().size(), 1u);
  EXPECT_EQ(messages.Dialogs()[0].message, "Cannot import from this file");
}

TEST_F(ImportDialog, TwoBeamsOfTheSampleAreAddedWithTheirLoads) {
  PreparedSettings settings;
  TMainWin win(UserRun());
  win.resize(1100, 750);
  win.show();
  ASSERT_TRUE(SpinUntil([] { return FirstActivationDone && Idle(); }));
  ProjectInfo.LoadEntry = leDeadLive;
  win.Action("acAddLoadOnlyBeam")->trigger();
  ASSERT_TRUE(SpinUntil([] { return Idle() && ItemList->Count() == 1; }));

  TImportDialog dialog(win.ProjectFolder(), win.PrjExtensions(), &win);
  dialog.show();
  dialog.LoadFile(kSample);
  ASSERT_EQ(dialog.ItemsList()->count(), 3);
  dialog.ItemsList()->item(0)->setCheckState(Qt::Checked);
  dialog.ItemsList()->item(1)->setCheckState(Qt::Checked);
  dialog.AddSelected();
  EXPECT_FALSE(dialog.AddButton()->isEnabled());
  EXPECT_EQ(dialog.ItemsList()->item(0)->checkState(), Qt::Unchecked);
  ASSERT_TRUE(SpinUntil([] { return Idle() && ItemList->Count() == 3; }));
  EXPECT_FALSE(messages.Contains("Processing error"));

  auto* first = dynamic_cast<TBeam*>(ItemList->ItemAt(1));
  auto* second = dynamic_cast<TBeam*>(ItemList->ItemAt(2));
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->Location, "Roof beam; ridge");
  EXPECT_EQ(first->LoadList().size(), 2u);
  const auto loads = second->LoadList();
  ASSERT_EQ(loads.size(), 4u);
  EXPECT_EQ(loads[2].Ld1XP, "#2R2D");  // the imported roof beam, now item 2
  EXPECT_EQ(loads[3].Ld1XP, "#2R2L");
  EXPECT_NEAR(second->React(1, TBeamAnalysis::AllLoads(), eqNoFactor), 22.9f, 0.01f);

  // Pressing Add again with nothing ticked adds nothing.
  dialog.AddSelected();
  txtest::Settle();
  ASSERT_TRUE(SpinUntil(Idle));
  EXPECT_EQ(ItemList->Count(), 3);
  dialog.close();
  ProjectInfo = TPRJInfo{};
}

TEST_F(ImportDialog, ABeamWhoseLoadComesFromAnUnchosenItemIsAddedOnlyWithIt) {
  PreparedSettings settings;
  TMainWin win(UserRun());
  win.show();
  ASSERT_TRUE(SpinUntil([] { return FirstActivationDone && Idle(); }));
  ProjectInfo.LoadEntry = leDeadLive;
  TImportDialog dialog(win.ProjectFolder(), win.PrjExtensions(), &win);
  dialog.LoadFile(kSample);
  ASSERT_EQ(dialog.ItemsList()->count(), 3);
  // Item 3 takes item 2's reaction, which takes item 1's: the question closed without an
  // answer adds nothing and leaves the tick.
  dialog.ItemsList()->item(2)->setCheckState(Qt::Checked);
  messages.QueueAnswer(mrCancel);
  dialog.AddSelected();
  ASSERT_TRUE(SpinUntil(Idle));
  EXPECT_EQ(ItemList->Count(), 0);
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_NE(messages.TaskBoxes()[0].content.find("items 1 and 2"), std::string::npos);
  EXPECT_EQ(dialog.ItemsList()->item(2)->checkState(), Qt::Checked);
  // Answered Yes, the three come in file order.
  messages.QueueAnswer(mrYes);
  dialog.AddSelected();
  ASSERT_TRUE(SpinUntil([] { return Idle() && ItemList->Count() == 3; }));
  auto* third = dynamic_cast<TBeam*>(ItemList->ItemAt(2));
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->Location, "Lintel");
  dialog.close();
  ProjectInfo = TPRJInfo{};
}

// Answered No, the beam comes in alone: its loads from the items left out are marked
// refused ("#?R"), never taken from an item of the open project.
TEST_F(ImportDialog, ABeamAddedWithoutTheItemsItTakesLoadsFromHasThemRefused) {
  PreparedSettings settings;
  TMainWin win(UserRun());
  win.show();
  ASSERT_TRUE(SpinUntil([] { return FirstActivationDone && Idle(); }));
  ProjectInfo.LoadEntry = leDeadLive;
  TImportDialog dialog(win.ProjectFolder(), win.PrjExtensions(), &win);
  dialog.LoadFile(kSample);
  ASSERT_EQ(dialog.ItemsList()->count(), 3);
  dialog.ItemsList()->item(2)->setCheckState(Qt::Checked);
  messages.QueueAnswer(mrNo);
  dialog.AddSelected();
  ASSERT_TRUE(SpinUntil([] { return Idle() && ItemList->Count() == 1; })) << ItemList->Count();
  auto* beam = dynamic_cast<TBeam*>(ItemList->ItemAt(0));
  ASSERT_NE(beam, nullptr);
  EXPECT_EQ(beam->Location, "Lintel");
  std::string refs;
  for (const auto& load : beam->LoadList()) refs += load.Ld1XP + " ";
  EXPECT_NE(refs.find("#?R"), std::string::npos) << refs;
  EXPECT_EQ(refs.find("#2R"), std::string::npos) << refs;
  dialog.close();
  ProjectInfo = TPRJInfo{};
}

}  // namespace
