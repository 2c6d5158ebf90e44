// The project manager docked in a running main window over the sample project (item 2
// brings forward item 1's reaction, item 3 item 2's): its list follows the project through
// copy and paste, moves (one refused because the item would come before the item whose
// data it uses), cut and a double click that brings the item's sheet forward.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "EventLoopWait.h"
#include "MixedProject.h"
#include "PreparedSettings.h"
#include "core/items/ItemFactory.h"
#include "core/items/ItemList.h"
#include "core/model/BaseItem.h"
#include "core/model/DesignData.h"
#include "core/queue/LineQueue.h"
#include "fakes/RecordingUserMessages.h"
#include "platform/channel/MainChannel.h"
#include "platform/codec/Win1252.h"
#include "platform/text/TextLines.h"
#include "sheets/gui/Viewer.h"
#include "shell/ShellFlags.h"
#include "shell/gui/MainWin.h"
#include "shell/gui/MdiViewHost.h"
#include "shell/gui/ProjectDetailsDlg.h"
#include "shell/gui/ProjectManager.h"

using txtest::Spin;
using txtest::WaitUntilHidden;

namespace {

bool WaitFor(const std::function<bool()>& done, int ms) {
  for (int waited = 0; !done() && waited < ms; waited += 20) Spin(20);
  return done();
}

QString RenderFolder() {
  QDir dir(QCoreApplication::applicationDirPath());
  dir.cdUp();
  dir.mkpath("shell-render");
  return dir.filePath("shell-render");
}

std::string Line(const TProjectManager& m, int row) { return m.List()->item(row)->text().toStdString(); }

bool Settled() { return QueueSkipBlanks() == 0 && !Busy(); }

TEST(ProjectManagerWindow, ListsCopiesPastesMovesCutsAndOpensTheSampleItems) {
  ResetShellFlags();
  ClearItemKinds();
  RecordingUserMessages messages;
  const std::string file = TX_SOURCE_DIR "/tests/shell/data/Sample.txv";
  {
    PreparedSettings settings;
    TMainWinOptions options;
    options.Arguments << QString::fromStdString(file);
    options.DisclaimerAnswer = [] { return static_cast<int>(mrOk); };
    // The project details dialog is answered here: its picture is kept and a field typed.
    bool edited = false;
    options.PrjDetailsAnswer = [&edited](TPrjDetailsDlg& dlg) {
      dlg.show();
      Spin(50);
      EXPECT_TRUE(dlg.grab().save(RenderFolder() + "/project_details_from_manager.png"));
      dlg.FieldEdit(2)->setText("Loft; {phase 2}");
      edited = true;
      return static_cast<int>(QDialog::Accepted);
    };
    TMainWin win(options);
    win.resize(1000, 700);
    win.show();
    ASSERT_TRUE(WaitFor(
        [&] {
          return win.PrjFileName() == file && Settled() && ItemList != nullptr && ItemList->Count() == 3 &&
                 TViewer::FindWithTag(130) != nullptr;
        },
        20000));

    win.ShowProjectManager();
    TProjectManager* m = win.PrjManagerIfAny();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(WaitFor([&] { return m->List()->count() == 3; }, 5000));
    EXPECT_TRUE(win.PrjManagerExists());
    EXPECT_NE(Line(*m, 0).find("Roof beam"), std::string::npos) << Line(*m, 0);
    EXPECT_NE(Line(*m, 2).find("Lintel"), std::string::npos) << Line(*m, 2);
    // The project fields give the details button its hint.
    EXPECT_EQ(m->PrjInfoButton()->toolTip().toStdString(),
              "Site address: 12 Mill Lane; Hilltown\nJob: Loft conversion\nClient: A. Client\nJob number: 2026/017");
    // Nothing on the item clipboard yet.
    EXPECT_FALSE(m->PasteButton()->isEnabled());
    EXPECT_EQ(m->PasteButton()->toolTip().toStdString(), "Adds a copy of '' to list");

    // Copy the first beam and paste it: four beams, the pasted one last and selected.
    m->List()->setCurrentRow(0);
    m->CopyClick();
    EXPECT_TRUE(m->PasteButton()->isEnabled());
    EXPECT_NE(m->PasteButton()->toolTip().toStdString().find("Roof beam"), std::string::npos);
    m->PasteClick();
    ASSERT_TRUE(WaitFor([&] { return Settled() && ItemList->Count() == 4 && m->List()->count() == 4; }, 10000));
    EXPECT_EQ(m->SelIndex(), 3);
    EXPECT_NE(Line(*m, 3).find("Roof beam"), std::string::npos) << Line(*m, 3);
    EXPECT_FALSE(m->MoveDownButton()->isEnabled());
    EXPECT_TRUE(m->MoveUpButton()->isEnabled());

    // The lintel (item 3) uses the floor beam's reaction: it cannot go above it, and the
    // selection stays where it was.
    m->List()->setCurrentRow(2);
    EXPECT_TRUE(m->MoveUpButton()->isEnabled());
    EXPECT_TRUE(m->MoveDownButton()->isEnabled());
    messages.Clear();
    m->MoveUpClick();
    EXPECT_TRUE(messages.Contains("Item 3 uses data from item 2 so cannot be moved above it"));
    EXPECT_EQ(m->SelIndex(), 2);
    EXPECT_NE(Line(*m, 2).find("Lintel"), std::string::npos) << Line(*m, 2);
    EXPECT_NE(ItemList->ItemAt(2)->PrjMgrLine().find("Lintel"), std::string::npos);

    // The pasted copy uses nothing: it goes up one place and stays selected.
    m->List()->setCurrentRow(3);
    m->MoveUpClick();
    ASSERT_TRUE(WaitFor([&] { return Settled(); }, 5000));
    EXPECT_EQ(m->SelIndex(), 2);
    EXPECT_NE(Line(*m, 2).find("Roof beam"), std::string::npos) << Line(*m, 2);
    EXPECT_NE(Line(*m, 3).find("Lintel"), std::string::npos) << Line(*m, 3);
    EXPECT_NE(ItemList->ItemAt(2)->PrjMgrLine().find("Roof beam"), std::string::npos);
    EXPECT_TRUE(win.PrjNotSaved());

    // Cut the copy again (Yes to the question): three beams in their first order.
    messages.Clear();
    messages.QueueAnswer(mrYes);
    m->CutClick();
    // Items are numbered by their place: the copy, third now, is item 3.
    EXPECT_TRUE(messages.Contains("Delete item 3?"));
    ASSERT_TRUE(WaitFor([&] { return Settled() && ItemList->Count() == 3 && m->List()->count() == 3; }, 10000));
    EXPECT_NE(Line(*m, 2).find("Lintel"), std::string::npos) << Line(*m, 2);
    EXPECT_GE(m->SelIndex(), 0);

    // With the lintel's sheet in front, a double click on the first line brings the first
    // item's sheet forward.
    const int lintelTag = std::abs(ItemList->ItemAt(2)->WinNo);
    ASSERT_NE(SendToMain(wmShowWindowWithTag, 0, lintelTag), 0);
    ASSERT_TRUE(WaitFor(
        [&] {
          QMdiSubWindow* sub = win.MdiArea()->activeSubWindow();
          return Settled() && sub != nullptr && std::abs(MdiViewHost::TagOf(sub)) == lintelTag;
        },
        5000));
    const int firstTag = ItemList->ItemAt(0)->WinNo;
    m->List()->setCurrentRow(0);
    m->DblClick();
    EXPECT_TRUE(WaitFor(
        [&] {
          QMdiSubWindow* sub = win.MdiArea()->activeSubWindow();
          return sub != nullptr && std::abs(MdiViewHost::TagOf(sub)) == firstTag;
        },
        5000));
    Spin(50);
    EXPECT_TRUE(m->grab().save(RenderFolder() + "/project_manager.png"));
    EXPECT_TRUE(win.grab().save(RenderFolder() + "/project_manager_main.png"));

    // The details button opens the project details; what is typed there is kept and the
    // button's hint follows.
    m->PrjInfoButton()->click();
    ASSERT_TRUE(WaitFor([&] { return edited && Settled(); }, 10000));
    Spin(50);
    EXPECT_EQ(ProjectInfo.Field[1], "Loft; {phase 2}");
    EXPECT_NE(m->PrjInfoButton()->toolTip().toStdString().find("Job: Loft; {phase 2}"), std::string::npos);

    // Collapsing the button panel keeps the list; Close releases the manager.
    m->SetShowButtons(false);
    EXPECT_FALSE(m->CutButton()->isVisible());
    m->CloseButton()->click();
    EXPECT_TRUE(WaitFor([&] { return win.PrjManagerIfAny() == nullptr; }, 5000));

    messages.QueueAnswer(mrNo);
    win.close();
    EXPECT_TRUE(WaitUntilHidden(win, 5000));
  }
  ClearItemKinds();
  ResetShellFlags();
}

}  // namespace

namespace {

// A project of 40 items of every kind read with the manager open: the list is refilled once
// the read is done, not once for every item designed on the way, and shows every item. A
// refill asked for again with nothing changed sets no line; requests made in one pass of the
// event loop share one refill; a renamed item sets its own line alone.
TEST(ProjectManagerWindow, RefillsOnceForAProjectReadAndSetsOnlyChangedLines) {
  ResetShellFlags();
  ClearItemKinds();
  RecordingUserMessages messages;
  const QString folder = QDir::temp().filePath("tx7_prjmgr_refills");
  QDir(folder).removeRecursively();
  QDir().mkpath(folder);
  const std::string file = (folder + "/Mixed.txv").toStdString();
  {
    QFile in(QStringLiteral(TX_SOURCE_DIR "/data/Sample.txv"));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    const auto sample = txp::SplitTextLines(txp::DecodeWin1252(bytes.toStdString()));
    QFile out(QString::fromStdString(file));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    const std::string text = txp::EncodeWin1252(txp::JoinTextLines(txtest::MixedProject(sample, 40)));
    out.write(text.data(), static_cast<qint64>(text.size()));
  }
  {
    PreparedSettings settings;
    TMainWinOptions options;
    options.DisclaimerAnswer = [] { return static_cast<int>(mrOk); };
    TMainWin win(options);
    win.resize(1000, 700);
    win.show();
    win.ShowProjectManager();
    TProjectManager* m = win.PrjManagerIfAny();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Settled(); }, 10000));
    const int before = m->RefillCount();
    win.OpenFile(file);
    ASSERT_TRUE(WaitFor([&] { return ItemList != nullptr && ItemList->Count() == 40 && Settled(); }, 60000));
    ASSERT_TRUE(WaitFor([&] { return m->List()->count() == 40; }, 10000));
    Spin(100);
    EXPECT_LE(m->RefillCount() - before, 2) << "one refill at the end of the read, not one an item";
    for (int i = 0; i < 40; ++i) EXPECT_EQ(Line(*m, i), ItemList->ItemAt(i)->PrjMgrLine()) << "line " << i;

    // Three requests in one pass: one refill, and no line set since nothing changed.
    const int refills = m->RefillCount(), rows = m->RowsSetCount();
    SendToMain(wmPrjMgrUpdate);
    SendToMain(wmPrjMgrUpdate);
    SendToMain(wmPrjMgrUpdate);
    Spin(100);
    EXPECT_EQ(m->RefillCount() - refills, 1);
    EXPECT_EQ(m->RowsSetCount() - rows, 0);

    // A new location for item 5: its line alone is set again.
    TBaseItem* item = ItemList->ItemAt(4);
    std::string line = "lj [location]=Renamed flitch beam";
    item->Process(line);
    SendToMain(wmPrjMgrUpdate);
    Spin(100);
    EXPECT_EQ(m->RowsSetCount() - rows, 1);
    EXPECT_EQ(Line(*m, 4), ItemList->ItemAt(4)->PrjMgrLine());
    EXPECT_NE(Line(*m, 4).find("Renamed flitch beam"), std::string::npos) << Line(*m, 4);
    // Every line keeps the height of the first, and the list still scrolls to the longest.
    EXPECT_EQ(m->List()->visualItemRect(m->List()->item(39)).height(),
              m->List()->visualItemRect(m->List()->item(0)).height());

    messages.QueueAnswer(mrNo);
    win.close();
    EXPECT_TRUE(WaitUntilHidden(win, 5000));
  }
  ClearItemKinds();
  ResetShellFlags();
  QDir(folder).removeRecursively();
}

}  // namespace
