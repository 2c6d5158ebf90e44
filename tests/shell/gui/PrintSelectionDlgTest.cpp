// The print-project list's "Add/remove items" dialog in the program's main window, on a
// project of three items: a loads-only beam whose notes are a script (it offers "Page
// heading only" and "Loads + script output"; file print ops 2), a steel beam (page heading,
// loads, loads + steel beam, steel beam analysis; file print ops 2) and a steel column
// (page heading, column calculation; file print ops 64). Reached from the list's menu line,
// its pop-up line and the toolbar's Edit button; OK shows the list as chosen, Cancel leaves
// everything as it was.
//
// Worked by hand: as read, the list marks item 1's "Loads + script output", item 2's "Loads
// only" and item 3's "Steel column calculation": 3 sheets. Ticking the summary, item 2's
// "Loads + steel beam" and "Steel beam analysis", and clearing item 2's "Loads only" and
// item 3's calculation leaves 1 (summary) + 1 (item 1) + 2 (item 2) + 0 = 4 sheets, and
// item 3 drops out of the list.
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EventLoopWait.h"
#include "PictureFolder.h"
#include "PreparedSettings.h"
#include "TestEnvironment.h"
#include "core/items/ItemFactory.h"
#include "core/items/ItemList.h"
#include "core/model/DesignData.h"
#include "core/queue/LineQueue.h"
#include "fakes/RecordingUserMessages.h"
#include "sheets/gui/Viewer.h"
#include "shell/ShellFlags.h"
#include "shell/gui/MainWin.h"
#include "shell/gui/PrintSelectionDlg.h"

namespace fs = std::filesystem;
using txtest::SpinUntil;

namespace {

constexpr int kListTag = 17;

// What Qt warned of while a test ran (the offscreen platform's own limits aside).
std::vector<std::string>& QtWarnings() {
  static std::vector<std::string> list;
  return list;
}
void RecordQtWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (text.contains(QStringLiteral("This plugin does not support"))) return;
  if (type != QtDebugMsg && type != QtInfoMsg) QtWarnings().push_back(text.toStdString());
}

const std::vector<std::string> kHeadLines = {"Press the toolbar Edit button [Alt+E] to add or remove items ",
                                             "Press the toolbar Print button [Alt+P] to print these items"};

// The item rows of the dialog and the options under each, as "line" and "  option [x]".
std::vector<std::string> Rows(const TPrintSelectionDlg& dlg) {
  std::vector<std::string> out;
  QTreeWidget* tree = dlg.Tree();
  for (int i = 0; i < tree->topLevelItemCount(); ++i) {
    QTreeWidgetItem* row = tree->topLevelItem(i);
    const char* tick = row->checkState(0) == Qt::Checked ? " [x]" : row->checkState(0) == Qt::Unchecked ? " [ ]" : " [-]";
    out.push_back(row->text(0).toStdString() + tick);
    for (int k = 0; k < row->childCount(); ++k)
      out.push_back("  " + row->child(k)->text(0).toStdString() +
                    (row->child(k)->checkState(0) == Qt::Checked ? " [x]" : " [ ]"));
  }
  return out;
}

void SetTick(QTreeWidgetItem* row, bool on) {
  ASSERT_NE(row, nullptr);
  row->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
}

class PrintSelectionDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QtWarnings().clear();
    previousHandler_ = qInstallMessageHandler(RecordQtWarning);
    ResetShellFlags();
    ClearItemKinds();
    ProjectInfo = TPRJInfo{};
    const fs::path folder = txtest::MakeTempDir("printchoice");
    file_ = (folder / "Job.txv").string();
    fs::copy_file(TX_TEST_DATA_DIR "/PrintChoice.txv", file_);
    settings_ = std::make_unique<PreparedSettings>("Make backups=0\r\n");
    TMainWinOptions options;
    options.Arguments << QString::fromStdString(file_);
    options.DisclaimerAnswer = [] { return static_cast<int>(mrOk); };
    win_ = std::make_unique<TMainWin>(options);
    win_->resize(1100, 760);
    win_->show();
    ASSERT_TRUE(SpinUntil([this] {
      return win_->PrjFileName() == file_ && Idle() && ItemList != nullptr && ItemList->Count() == 3;
    })) << "the project did not open";
    txtest::Settle();
    Trigger("acPrtPrj");
    ASSERT_TRUE(SpinUntil([] { return TViewer::FindWithTag(kListTag) != nullptr; })) << "no print-project list";
    txtest::Settle();
    messages_.Clear();  // what opening the project said
  }
  void TearDown() override {
    if (win_) {
      messages_.QueueAnswers({mrNo, mrNo});  // changes are not saved
      win_->close();
      txtest::Settle();
      win_.reset();
    }
    txtest::Settle();
    ProjectInfo = TPRJInfo{};
    ClearItemKinds();
    ResetShellFlags();
    qInstallMessageHandler(previousHandler_);
    for (const std::string& w : QtWarnings()) ADD_FAILURE() << "Qt warned: " << w;
  }

  static bool Idle() { return CmdQueue != nullptr && QueueSkipBlanks() == 0 && !Busy(); }

  void Trigger(const char* action) {
    QAction* a = win_->Action(action);
    ASSERT_NE(a, nullptr) << action;
    a->trigger();
    ASSERT_TRUE(SpinUntil(Idle)) << action;
    txtest::Settle();
  }

  static TViewer* List() { return TViewer::FindWithTag(kListTag); }
  static std::vector<std::string> ListLines() { return List() ? List()->TextLines() : std::vector<std::string>{}; }

  // Runs open(), which must bring up the dialog; act answers it. False when none came up.
  bool WithDialog(const std::function<void()>& open, const std::function<void(TPrintSelectionDlg&)>& act) {
    auto seen = std::make_shared<bool>(false);
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, seen, act] {
      auto* dlg = qobject_cast<TPrintSelectionDlg*>(QApplication::activeModalWidget());
      if (dlg == nullptr || !dlg->isVisible()) return;
      timer->stop();
      timer->deleteLater();
      *seen = true;
      txtest::Settle();
      act(*dlg);
      if (dlg->isVisible()) dlg->reject();  // a failed step must not leave it open
    });
    timer->start(10);
    open();
    const bool came = SpinUntil([seen] { return *seen; }) && SpinUntil(Idle);
    if (!*seen) {
      timer->stop();
      delete timer;
    }
    txtest::Settle();
    return came;
  }

  void ClickLine(QMenu* menu, const QString& caption) {
    for (QAction* a : menu->actions())
      if (a->text() == caption) {
        a->trigger();
        return;
      }
    ADD_FAILURE() << "no line " << caption.toStdString();
  }

  QtMessageHandler previousHandler_ = nullptr;
  RecordingUserMessages messages_;
  std::string file_;
  std::unique_ptr<PreparedSettings> settings_;
  std::unique_ptr<TMainWin> win_;
};

TEST_F(PrintSelectionDlgTest, OkWritesTheTicksAndTheListShowsThem) {
  const std::vector<std::string> asRead = ListLines();
  ASSERT_GE(asRead.size(), 5u);
  EXPECT_EQ(asRead[0], "The 3 sheets listed below have been marked for printing:");
  EXPECT_FALSE(win_->PrjNotSaved());

  std::vector<std::string> rows;
  QString count;
  ASSERT_TRUE(WithDialog([this] { ClickLine(List()->WindowMenu(), "Add/remov&e items"); },
                         [&](TPrintSelectionDlg& dlg) {
                           rows = Rows(dlg);
                           EXPECT_EQ(dlg.windowTitle(), "PRINT PROJECT: ITEMS TO PRINT");
                           EXPECT_EQ(dlg.CountLabel()->text(), "3 sheets ticked");
                           ASSERT_TRUE(dlg.grab().save(txtest::PictureFolder("shell-render") +
                                                       "/print_selection_dialog.png"));
                           SetTick(dlg.SummaryRow(), true);
                           SetTick(dlg.OptionRow(1, 2), false);
                           SetTick(dlg.OptionRow(1, 4), true);
                           SetTick(dlg.OptionRow(1, 8), true);
                           SetTick(dlg.OptionRow(2, 64), false);
                           count = dlg.CountLabel()->text();
                           ASSERT_TRUE(dlg.grab().save(txtest::PictureFolder("shell-render") +
                                                       "/print_selection_dialog_ticked.png"));
                           dlg.accept();
                         }));
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "Project Summary [ ]",
                      "1: Beam: Roof beam [4.0 m.] [-]",
                      "  Page heading only [ ]",
                      "  Loads + script output [x]",
                      "2: Beam: Floor beam [4.0 m.] 203 x 133 x 25 UB S275 [-]",
                      "  Page heading only [ ]",
                      "  Loads only [x]",
                      "  Loads + steel beam [ ]",
                      "  Steel beam analysis [ ]",
                      "3: Column: Grid C3 [4.0 m.] 203 x 203 x 46 UC [-]",
                      "  Page heading only [ ]",
                      "  Steel column calculation [x]",
                  }));
  EXPECT_EQ(count, "4 sheets ticked");

  std::vector<std::string> expected = {"The 4 sheets listed below have been marked for printing:", ""};
  expected.insert(expected.end(), kHeadLines.begin(), kHeadLines.end());
  const std::vector<std::string> body = {"",
                                         "    <e>Project Summary",
                                         "",
                                         "1: Beam: Roof beam [4.0 m.]",
                                         "    <e>Loads + script output",
                                         "",
                                         "2: Beam: Floor beam [4.0 m.] 203 x 133 x 25 UB S275",
                                         "    <e>Loads + steel beam",
                                         "    <e>Steel beam analysis"};
  expected.insert(expected.end(), body.begin(), body.end());
  EXPECT_EQ(ListLines(), expected);
  EXPECT_EQ(ItemList->ItemAt(0)->PrtPrjOps, 2);
  EXPECT_EQ(ItemList->ItemAt(1)->PrtPrjOps, 12);
  EXPECT_EQ(ItemList->ItemAt(2)->PrtPrjOps, 0);
  EXPECT_TRUE(ProjectInfo.PrtPrjIncSummary);
  EXPECT_TRUE(win_->PrjNotSaved()) << "the choice is part of the project";
  for (const RecordedMessage& m : messages_.Notices()) ADD_FAILURE() << "notice: " << m.AllText();
  ASSERT_TRUE(List()->Frame()->grab().save(txtest::PictureFolder("shell-render") + "/print_selection_list.png"));
}

// The pop-up line opens the same dialog; whatever is ticked there, Cancel keeps the project.
TEST_F(PrintSelectionDlgTest, CancelChangesNothing) {
  const std::vector<std::string> before = ListLines();
  ASSERT_TRUE(WithDialog([this] { ClickLine(List()->PopupMenu(), "Add/remove items"); },
                         [](TPrintSelectionDlg& dlg) {
                           dlg.TickAllButton()->click();
                           EXPECT_EQ(dlg.SummaryRow()->checkState(0), Qt::Checked);
                           dlg.reject();
                         }));
  EXPECT_EQ(ListLines(), before);
  EXPECT_EQ(ItemList->ItemAt(0)->PrtPrjOps, 2);
  EXPECT_EQ(ItemList->ItemAt(1)->PrtPrjOps, 2);
  EXPECT_EQ(ItemList->ItemAt(2)->PrtPrjOps, 64);
  EXPECT_FALSE(ProjectInfo.PrtPrjIncSummary);
  EXPECT_FALSE(win_->PrjNotSaved());
}

// The toolbar's Edit button on the list; the buttons act on every item at once. An item's
// own row ticks or clears all its options.
TEST_F(PrintSelectionDlgTest, TheButtonsAndAnItemsRowTickEveryOption) {
  ASSERT_TRUE(WithDialog([this] { Trigger("acEdit"); },
                         [](TPrintSelectionDlg& dlg) {
                           dlg.ClearAllButton()->click();
                           EXPECT_EQ(dlg.CountLabel()->text(), "Nothing ticked");
                           EXPECT_EQ(dlg.ItemRow(1)->checkState(0), Qt::Unchecked);
                           // The steel beam's own row: its four sheets.
                           SetTick(dlg.ItemRow(1), true);
                           EXPECT_EQ(dlg.CountLabel()->text(), "4 sheets ticked");
                           EXPECT_EQ(dlg.OptionRow(1, 8)->checkState(0), Qt::Checked);
                           // Defaults: as a new item of each kind marks them, the beams as
                           // their files say (print ops 2), the column its calculation.
                           dlg.DefaultsButton()->click();
                           EXPECT_EQ(dlg.CountLabel()->text(), "3 sheets ticked");
                           dlg.TickAllButton()->click();
                           // 1 + 2 + 4 + 2 sheets.
                           EXPECT_EQ(dlg.CountLabel()->text(), "9 sheets ticked");
                           dlg.accept();
                         }));
  EXPECT_EQ(ItemList->ItemAt(0)->PrtPrjOps, 3);
  EXPECT_EQ(ItemList->ItemAt(1)->PrtPrjOps, 15);
  EXPECT_EQ(ItemList->ItemAt(2)->PrtPrjOps, 65);
  ASSERT_FALSE(ListLines().empty());
  EXPECT_EQ(ListLines()[0], "The 9 sheets listed below have been marked for printing:");
}

}  // namespace
