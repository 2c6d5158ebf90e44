// The project manager over the sample, opened from the Project menu: its list of the nine
// items and its buttons (Expand, Project Details, Help, Move Up/Down, Copy, Paste, Cut).
// Whatever the buttons change is put back or left unsaved. Pictures are menu_prjmgr_*.
#include <QDockWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MainMenuSession.h"
#include "ProjectSnapshot.h"
#include "core/items/ItemList.h"
#include "shell/gui/ProjectDetailsDlg.h"
#include "shell/gui/ProjectManager.h"

TEST_F(MainMenuSession, ProjectManagerListsTheSampleAndItsButtonsWork) {
  Trigger("mnbPrjManager");
  TProjectManager* manager = Win().PrjManagerIfAny();
  ASSERT_NE(manager, nullptr);
  ASSERT_TRUE(Win().PrjMgrDock()->isVisible());
  QListWidget* list = manager->List();
  ASSERT_TRUE(txtest::SpinUntil([&] { return list->count() == 9; })) << ManagerLines(list);
  const std::string before = ManagerLines(list);
  for (const char* item : {"Roof beam", "Floor beam", "Joist", "Glulam beam", "Flitch beam", "Grid C3",
                           "Post under roof beam", "Roof sketch"})
    EXPECT_NE(before.find(item), std::string::npos) << item << "\n" << before;
  Picture(&Win(), QStringLiteral("menu_prjmgr"));
  Picture(Win().PrjMgrDock(), QStringLiteral("menu_prjmgr_panel"));

  // Expand: the chosen item's window fills the area while the button is down.
  list->setCurrentRow(1);
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  manager->ExpandButton()->click();
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  txtest::Settle();
  EXPECT_TRUE(manager->ExpandButtonDown());
  Picture(&Win(), QStringLiteral("menu_prjmgr_expanded"));
  manager->ExpandButton()->click();
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  EXPECT_FALSE(manager->ExpandButtonDown());

  // Project Details from its button.
  QString job;
  Win().Options().PrjDetailsAnswer = [&](TPrjDetailsDlg& dlg) {
    Picture(&dlg, QStringLiteral("menu_prjmgr_details"));
    job = dlg.FieldEdit(2)->text();
    return 0;
  };
  manager->PrjInfoButton()->click();
  ASSERT_TRUE(txtest::SpinUntil([&] { return !job.isEmpty(); }));
  EXPECT_EQ(job, QStringLiteral("Loft conversion"));

  // Help hands its page to the desktop (recorded here, nothing opens).
  QPushButton* help = manager->findChild<QPushButton*>(QStringLiteral("btHelp"));
  ASSERT_NE(help, nullptr);
  const std::size_t opened = Opened().size();
  help->click();
  txtest::Settle();
  const bool handedOver = Opened().size() > opened;
  EXPECT_TRUE(handedOver) << "Help did not open its page";
  EXPECT_FALSE(Messages().Contains("Help is not available"));
  Forget();

  // Move Down then Move Up: the second line goes below the third and comes back.
  list->setCurrentRow(1);
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  const QString second = list->item(1)->text(), third = list->item(2)->text();
  ASSERT_TRUE(manager->MoveDownButton()->isEnabled());
  manager->MoveDownButton()->click();
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  txtest::Settle();
  ASSERT_EQ(list->count(), 9);
  EXPECT_TRUE(list->item(2)->text().contains(second.mid(second.indexOf(QLatin1Char(':')))))
      << ManagerLines(list);
  EXPECT_TRUE(list->item(1)->text().contains(third.mid(third.indexOf(QLatin1Char(':'))))) << ManagerLines(list);
  Picture(Win().PrjMgrDock(), QStringLiteral("menu_prjmgr_moved_down"));
  list->setCurrentRow(2);
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  manager->MoveUpButton()->click();
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  txtest::Settle();
  EXPECT_EQ(ManagerLines(list), before);

  EXPECT_EQ(ProgramComplaints(), "");
  // Copy the joist, paste it (a tenth item with its own window), cut the pasted one again.
  list->setCurrentRow(2);
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  manager->CopyButton()->click();
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  ASSERT_TRUE(manager->PasteButton()->isEnabled());
  EXPECT_TRUE(manager->PasteButton()->toolTip().contains(QStringLiteral("Joist"))) << manager->PasteButton()->toolTip().toStdString();
  manager->PasteButton()->click();
  ASSERT_TRUE(txtest::SpinUntil([] { return Idle() && ItemCount() == 10; }));
  txtest::Settle();
  // The pasted item's editor may have opened: it is pictured and closed.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<QDialog*>(w); d != nullptr && d->isVisible()) {
      Picture(d, QStringLiteral("menu_prjmgr_pasted_editor"));
      d->reject();
    }
  txtest::Settle();
  ASSERT_TRUE(txtest::SpinUntil([&] { return Idle() && list->count() == 10; }));
  EXPECT_TRUE(list->item(9)->text().contains(QStringLiteral("Joist"))) << ManagerLines(list);
  Picture(&Win(), QStringLiteral("menu_prjmgr_pasted"));
  list->setCurrentRow(9);
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  EXPECT_TRUE(manager->CutButton()->isEnabled());
  EXPECT_EQ(manager->SelIndex(), 9);
  Messages().QueueAnswers({mrYes});  // "Delete item 10?" yes
  manager->CutButton()->click();
  ASSERT_TRUE(txtest::SpinUntil([] { return Idle() && ItemCount() == 9; }, 5000))
      << ItemCount() << "\n" << ManagerLines(list) << Notices() << ProgramComplaints();
  txtest::Settle();
  EXPECT_EQ(ManagerLines(list), before);
  EXPECT_TRUE(Messages().Contains("Delete item 10?"));
  Forget();
}

// The manager's buttons by keys alone: the Project menu's Item List has a line for each
// button, each line is on while its button is, and each does what its button does.
TEST_F(MainMenuSession, ProjectManagerIsWorkedByKeysAlone) {
  Trigger("mnbPrjManager");
  TProjectManager* manager = Win().PrjManagerIfAny();
  ASSERT_NE(manager, nullptr);
  QListWidget* list = manager->List();
  ASSERT_TRUE(txtest::SpinUntil([&] { return list->count() == 9; })) << ManagerLines(list);
  const std::string before = ManagerLines(list);

  // Move Down from the menu: the second line goes below the third.
  list->setCurrentRow(1);
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  const QString second = list->item(1)->text();
  Trigger("mnlMoveDown");
  txtest::Settle();
  EXPECT_TRUE(list->item(2)->text().contains(second.mid(second.indexOf(QLatin1Char(':'))))) << ManagerLines(list);

  // The menu's Move Up puts it back; its lines follow the buttons.
  QMenu* lines = Win().findChild<QMenu*>(QStringLiteral("PrjMgrMenu"));
  ASSERT_NE(lines, nullptr);
  emit lines->aboutToShow();
  EXPECT_EQ(EnabledLines(lines), "Cut\nCopy\nMove Up\nMove Down\nExpand\nClose Project Manager\nProject Manager Help\n");
  ASSERT_EQ(manager->SelIndex(), 2);
  Trigger("mnlMoveUp");
  txtest::Settle();
  EXPECT_EQ(ManagerLines(list), before);

  // Close from the menu closes the manager; Help opens its page.
  Trigger("mnlClose");
  txtest::Settle();
  EXPECT_EQ(Win().PrjManagerIfAny(), nullptr);
  const std::size_t opened = Opened().size();
  Trigger("mnlHelp");
  txtest::Settle();
  EXPECT_GT(Opened().size(), opened) << "Help did not open its page";
}
