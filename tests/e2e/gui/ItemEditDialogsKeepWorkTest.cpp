// The item edit dialogs as an engineer works in them over the sample, with the mouse and
// with the keyboard alone: the beam dialog asks about unapplied loads before another page
// shows (Cancel keeps them unapplied and the page left shown, Apply writes them, and the
// saved project holds them); a load typed into a cell of the beam, column or post dialog and
// not confirmed is an edit like any other; Cancel to "... data has changed" stops the command
// that asked (Move Up in the project manager, another item's editor) and keeps the dialog,
// its edits and the order of the items; Escape closes a dialog as Close does, asking first;
// the dialogs come back where they were left however they were closed. The beam's load
// table typed key by key puts every figure in its cell, the keyboard leaves the table and
// changes page; the post dialog keeps the keyboard.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QListWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include "ItemSession.h"
#include "ProjectSnapshot.h"
#include "beam/LoadTable.h"
#include "beam/gui/BeamEditDialog.h"
#include "core/gui/ConfirmChangesDialog.h"
#include "core/gui/EditingGrid.h"
#include "core/gui/ItemEditorDialog.h"
#include "shell/settings/SettingsVars.h"
#include "steel/column/ColumnLoadGrid.h"
#include "steel/gui/ColumnEditDialog.h"
#include "timber/PostLoadGrid.h"
#include "timber/gui/PostEditDialog.h"
#include "support/EachRow.h"

namespace {

// Whether the load table has a cell editor open.
bool Editing(const TEditingGrid* grid) { return static_cast<const TEditingGrid*>(grid)->Editing(); }

// The span line of item n in a saved project.
std::string SpanLineOf(const std::string& file, int n) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string s = text.str();
  const std::size_t item = s.find("Item " + std::to_string(n) + "=");
  if (item == std::string::npos) return "no item " + std::to_string(n);
  const std::size_t at = s.find("L: [span]=", item);
  if (at == std::string::npos) return "no span";
  return s.substr(at, s.find_first_of("\r\n", at) - at);
}

// The block of item n in a saved project.
std::string ItemBlock(const std::string& file, int n) {
  const std::string s = txtest::ReadFileBytes(file);
  const std::size_t from = s.find("Item " + std::to_string(n) + "=");
  if (from == std::string::npos) return "no item " + std::to_string(n);
  return s.substr(from, s.find("{=================", from) - from);
}

bool Holds(const std::string& block, const std::string& line) { return block.find(line + "\r") != std::string::npos; }

// Keys typed one by one into whatever has the keyboard.
void TypeKeys(const QString& text) {
  for (QChar c : text) {
    ASSERT_NE(QApplication::focusWidget(), nullptr) << "no window has the keyboard";
    QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
  }
}
void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  ASSERT_NE(QApplication::focusWidget(), nullptr) << "no window has the keyboard";
  QTest::keyClick(QApplication::focusWidget(), key, mods);
  txtest::Settle();
}

// Opens a cell with F2 and types over its text, leaving the cell being edited (not confirmed).
void TypeOverCell(TEditingGrid* grid, int row, int col, const QString& text) {
  grid->setFocus();
  grid->setCurrentCell(row, col);
  txtest::Settle();
  Press(Qt::Key_F2);
  ASSERT_TRUE(Editing(grid));
  Press(Qt::Key_A, Qt::ControlModifier);
  TypeKeys(text);
}

// The session's recorded messages, with what a real box does as it closes: the main window
// (its owner) becomes the active window.
class OwnerActivatingMessages : public IUserMessages {
 public:
  OwnerActivatingMessages(IUserMessages& inner, QWidget* owner) : inner_(inner), owner_(owner) { SetUserMessages(this); }
  ~OwnerActivatingMessages() override { SetUserMessages(&inner_); }
  int TaskBox(const TaskBoxRequest& r) override { return Activated(inner_.TaskBox(r)); }
  int MessageDialog(const MessageDialogRequest& r) override { return Activated(inner_.MessageDialog(r)); }
  void ShowNotice(const std::string& a, const std::string& b, int ms) override { inner_.ShowNotice(a, b, ms); }
  bool KillNotices() override { return inner_.KillNotices(); }
  void WaitNotices() override { inner_.WaitNotices(); }

 private:
  int Activated(int answer) {
    owner_->activateWindow();
    return answer;
  }
  IUserMessages& inner_;
  QWidget* owner_;
};

struct DialogCase {
  const char* window;      // the item's sheet window
  int index;               // its line in the project manager
  int item;
  std::function<QDialog*()> open;
  std::function<TEditingGrid*(QDialog*)> grid;
  std::function<bool(QDialog*)> changed;
  int row, col;            // the load cell typed into (row from 1)
  const char* question;
  const char* before;      // the cell's line in the saved item, before and after
  const char* after;
  const char* picture;
};

}  // namespace

class ItemEditDialogsKeepWork : public ItemSession {
 protected:
  // Runs act, which brings up the change question; answers it with the button answer picks.
  // The question's text ("" when none came).
  std::string Answering(const std::function<void()>& act, const QString& picture,
                        QPushButton* (ConfirmChangesDialog::*answer)() const) {
    std::string asked;
    OpenModal(act, picture, [&](QWidget* w) {
      auto* c = qobject_cast<ConfirmChangesDialog*>(w);
      ASSERT_NE(c, nullptr) << w->metaObject()->className();
      asked = c->messageLabel()->text().toStdString();
      (c->*answer)()->click();
    });
    txtest::SpinUntil(Idle);
    txtest::Settle();
    return asked;
  }

  // Changes the tab strip to page as a click on its tab does, answering the question about
  // unapplied changes; the question's text ("" when none came).
  std::string ChangePage(TLoadEditDlg* dlg, int page, const QString& picture,
                         QPushButton* (ConfirmChangesDialog::*answer)() const) {
    return Answering([&] { dlg->Pages()->setCurrentIndex(page); }, picture, answer);
  }

  void Save() {
    Trigger("acFileSave");
    ASSERT_TRUE(txtest::SpinUntil(Idle));
  }
};

// Page Up in the span field adds a metre to the floor beam's 4 m; the steel tab is then asked
// for: "Cancel" stays on the loads page with the edit unapplied (the saved beam keeps 4 m),
// "Apply changes" writes it before the steel page shows (the saved beam has 5 m).
TEST_F(ItemEditDialogsKeepWork, UnappliedLoadsAreAskedAboutBeforeAnotherPageShows) {
  ASSERT_NE(Sheet("2: STEEL CHECK"), nullptr);
  Trigger("acEdit");
  TLoadEditDlg* dlg = TLoadEditDlg::Open();
  ASSERT_NE(dlg, nullptr);
  QKeyEvent up(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier);
  QApplication::sendEvent(dlg->SpanEdit(), &up);
  ASSERT_EQ(dlg->SpanEdit()->text(), "5.0");
  ASSERT_TRUE(dlg->LoadsChanged());

  EXPECT_EQ(ChangePage(dlg, 1 + TLoadEditDlg::pgSteel, "item_beam2_leave_loads_cancel",
                       &ConfirmChangesDialog::cancelButton),
            "Load data has changed");
  EXPECT_EQ(dlg->Page(), 0);
  EXPECT_EQ(dlg->SpanEdit()->text(), "5.0");
  EXPECT_TRUE(dlg->LoadsChanged());
  Save();
  EXPECT_EQ(SpanLineOf(SampleFile(), 2), "L: [span]=4.000");

  EXPECT_EQ(ChangePage(dlg, 1 + TLoadEditDlg::pgSteel, "item_beam2_leave_loads_apply",
                       &ConfirmChangesDialog::applyButton),
            "Load data has changed");
  EXPECT_EQ(dlg->Page(), 1 + TLoadEditDlg::pgSteel);
  EXPECT_EQ(dlg->windowTitle(), "ITEM 2: STEEL DESIGN PARAMETERS");
  EXPECT_FALSE(dlg->AnyChanged());
  Save();
  EXPECT_EQ(SpanLineOf(SampleFile(), 2), "L: [span]=5.000");
  Picture(dlg, "item_beam2_steel_after_apply");
  dlg->close();
  txtest::Settle();
  EXPECT_EQ(ProgramComplaints(), "");
}

// Each dialog is moved by its frame, as the user drags it, and closed; opened five times over
// from its item's sheet it comes back at the same place with the same size.
TEST_F(ItemEditDialogsKeepWork, TheEditDialogsStayWhereTheyWereLeft) {
  struct Case {
    const char* window;
    std::function<QWidget*()> open;
  } cases[] = {
      {"2: STEEL CHECK", [] { return static_cast<QWidget*>(TLoadEditDlg::Open()); }},
      {"6: COLUMN CHECK", [] { return static_cast<QWidget*>(TStanchEditDlg::Open()); }},
      {"7: TIMBER POST", [] { return static_cast<QWidget*>(TPostEditDlg::Open()); }},
  };
  txtest::EachRow(cases, [&](const Case& c) {
    SCOPED_TRACE(c.window);
    ASSERT_NE(Sheet(c.window), nullptr);
    Trigger("acEdit");
    QPointer<QWidget> dlg = c.open();
    ASSERT_NE(dlg.data(), nullptr);
    // A place where the whole dialog is on the screen (elsewhere it is brought back onto it).
    const QRect screen = dlg->screen()->availableGeometry();
    const QSize outer = dlg->frameGeometry().size();
    dlg->move(screen.left() + std::max(0, (screen.width() - outer.width()) / 3),
              screen.top() + std::max(0, (screen.height() - outer.height()) / 3));
    txtest::Settle();
    const QRect left = dlg->geometry();
    const QRect frame = dlg->frameGeometry();
    dlg->close();
    txtest::Settle();
    for (int time = 1; time <= 5; ++time) {
      SCOPED_TRACE(time);
      ASSERT_NE(Sheet(c.window), nullptr);
      Trigger("acEdit");
      dlg = c.open();
      ASSERT_NE(dlg.data(), nullptr);
      ASSERT_TRUE(dlg->isVisible());
      EXPECT_EQ(dlg->geometry(), left);
      EXPECT_EQ(dlg->frameGeometry(), frame);
      dlg->close();
      txtest::Settle();
    }
  });
  EXPECT_EQ(ProgramComplaints(), "");
}

// In each dialog a load is typed into its cell and not confirmed. Move Up asks about it:
// Cancel keeps the dialog, the typed load (now in its cell) and the order of the items, and
// the saved project keeps the old load. Escape then asks again; "Apply changes" writes the
// typed load, the dialog closes, and opened again it stands where it was moved to.
TEST_F(ItemEditDialogsKeepWork, ATypedLoadIsAskedAboutAndCancelStopsTheMove) {
  AppSettings.EditFollows = false;
  const DialogCase cases[] = {
      {"2: STEEL CHECK", 1, 2, [] { return static_cast<QDialog*>(TLoadEditDlg::Open()); },
       [](QDialog* d) { return static_cast<TLoadEditDlg*>(d)->Grid(); },
       [](QDialog* d) { return static_cast<TLoadEditDlg*>(d)->LoadsChanged(); }, 1, lcW1, "Load data has changed",
       "ld1w1 [load]=4", "ld1w1 [load]=75", "item_beam2_typed_load_cancel"},
      {"6: COLUMN CHECK", 5, 6, [] { return static_cast<QDialog*>(TStanchEditDlg::Open()); },
       [](QDialog* d) { return static_cast<TStanchEditDlg*>(d)->Grid(); },
       [](QDialog* d) { return static_cast<TStanchEditDlg*>(d)->Changed(); }, 2, lgDead, "Column data has changed",
       "ald [dead]=100", "ald [dead]=75", "item_column6_typed_load_cancel"},
      {"7: TIMBER POST", 6, 7, [] { return static_cast<QDialog*>(TPostEditDlg::Open()); },
       [](QDialog* d) { return static_cast<TPostEditDlg*>(d)->Grid(); },
       [](QDialog* d) { return static_cast<TPostEditDlg*>(d)->Changed(); }, 2, lgDead,
       "Post/stud design data has changed", "tld [dead]=2", "tld [dead]=75", "item_post7_typed_load_cancel"},
  };
  Trigger("mnbPrjManager");
  TProjectManager* manager = Win().PrjManagerIfAny();
  ASSERT_NE(manager, nullptr);
  txtest::EachRow(cases, [&](const DialogCase& c) {
    SCOPED_TRACE(c.window);
    ASSERT_NE(Sheet(c.window), nullptr);
    Trigger("acEdit");
    QPointer<QDialog> dlg = c.open();
    ASSERT_NE(dlg.data(), nullptr);
    TEditingGrid* grid = c.grid(dlg);
    TypeOverCell(grid, c.row - 1, c.col, "75");
    if (HasFatalFailure()) return;
    Picture(dlg, QString(c.picture) + "_typing");
    const std::string order = ManagerLines(manager->List());
    const TProjectState project = StateOfProject();

    manager->List()->setCurrentRow(c.index);
    ASSERT_TRUE(txtest::SpinUntil(Idle));
    EXPECT_EQ(Answering([&] { manager->MoveUpButton()->click(); }, c.picture, &ConfirmChangesDialog::cancelButton),
              c.question);
    ASSERT_FALSE(dlg.isNull());
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(ManagerLines(manager->List()), order) << "the items moved although the question was cancelled";
    const TProjectState projectAfter = StateOfProject();
    EXPECT_TRUE(projectAfter == project) << Diff(project, projectAfter);
    EXPECT_EQ(ItemList->ItemAt(c.index)->Id(), c.item);
    EXPECT_EQ(grid->CellText(c.row - 1, c.col), "75");
    EXPECT_TRUE(c.changed(dlg));
    Save();
    EXPECT_TRUE(Holds(ItemBlock(SampleFile(), c.item), c.before)) << ItemBlock(SampleFile(), c.item);

    // Moved, then Escape: asked, applied, closed, and back at the same place next time.
    const QRect screen = dlg->screen()->availableGeometry();
    dlg->move(screen.left() + std::max(0, (screen.width() - dlg->frameGeometry().width()) / 4),
              screen.top() + std::max(0, (screen.height() - dlg->frameGeometry().height()) / 5));
    txtest::Settle();
    const QRect place = dlg->geometry();
    EXPECT_EQ(Answering([&] { QTest::keyClick(dlg, Qt::Key_Escape); }, QString(c.picture) + "_escape",
                        &ConfirmChangesDialog::applyButton),
              c.question);
    ASSERT_TRUE(txtest::SpinUntil([dlg] { return dlg.isNull() || !dlg->isVisible(); })) << "Escape did not close it";
    Save();
    EXPECT_TRUE(Holds(ItemBlock(SampleFile(), c.item), c.after)) << ItemBlock(SampleFile(), c.item);
    ASSERT_NE(Sheet(c.window), nullptr);
    Trigger("acEdit");
    dlg = c.open();
    ASSERT_NE(dlg.data(), nullptr);
    EXPECT_EQ(dlg->geometry(), place);
    EXPECT_FALSE(c.changed(dlg));
    dlg->close();
    txtest::Settle();
  });
  EXPECT_EQ(ProgramComplaints(), "");
}

// With unapplied edits in the column dialog, clicking the beam's sheet (the editor follows
// the sheet) asks "Column data has changed": Cancel keeps the column dialog with its edits and
// opens no beam dialog over it; Abandon lets the beam dialog open.
TEST_F(ItemEditDialogsKeepWork, CancelKeepsTheColumnDialogWhenAnotherSheetIsClicked) {
  AppSettings.EditFollows = true;
  ASSERT_NE(Sheet("6: COLUMN CHECK"), nullptr);
  Trigger("acEdit");
  QPointer<TStanchEditDlg> column = TStanchEditDlg::Open();
  ASSERT_NE(column.data(), nullptr);
  column->LocationEdit()->setFocus();
  Press(Qt::Key_End);
  TypeKeys(" west");
  ASSERT_TRUE(column->Changed());

  EXPECT_EQ(Answering([&] { Sheet("2: STEEL CHECK"); }, "item_column6_switch_cancel", &ConfirmChangesDialog::cancelButton),
            "Column data has changed");
  EXPECT_EQ(TLoadEditDlg::Open(), nullptr) << "the beam dialog opened over the kept column dialog";
  ASSERT_FALSE(column.isNull());
  EXPECT_TRUE(column->isVisible());
  EXPECT_EQ(column->LocationEdit()->text(), "Grid C3 west");
  EXPECT_TRUE(column->Changed());

  // The beam's sheet is clicked again after the column's (the editor follows a sheet made active).
  Answering([&] {
    Sheet("6: COLUMN CHECK");
    Sheet("2: STEEL CHECK");
  }, "item_column6_switch_abandon", &ConfirmChangesDialog::abandonButton);
  ASSERT_TRUE(txtest::SpinUntil([] { return TLoadEditDlg::Open() != nullptr; }));
  EXPECT_TRUE(column.isNull() || !column->isVisible());
  EXPECT_EQ(TLoadEditDlg::Open()->ItemId(), 2);
  Save();
  EXPECT_TRUE(Holds(ItemBlock(SampleFile(), 6), "aj [location]=Grid C3"));
  TLoadEditDlg::Open()->close();
  txtest::Settle();
  EXPECT_EQ(ProgramComplaints(), "");
}

// Loads typed key by key into the floor beam's table: U, D, a name, Tab, the load, Tab (the
// start and end of a U load do not take the keyboard); then a point load. Each figure lands
// in its own cell, no editor is left open behind the highlight, and the U load reads "0" and
// "L". Tab leaves the table after its last cell; Ctrl+Tab asks about the loads while the
// loads page stays shown, and once answered the keyboard is back in the dialog, where the
// pages' access keys reach the steel and bearing pages.
TEST_F(ItemEditDialogsKeepWork, LoadsTypedKeyByKeyLandInTheirCellsAndTheKeyboardLeavesTheTable) {
  AppSettings.EditFollows = false;
  ASSERT_NE(Sheet("2: STEEL CHECK"), nullptr);
  Trigger("acEdit");
  TLoadEditDlg* dlg = TLoadEditDlg::Open();
  ASSERT_NE(dlg, nullptr);
  TEditingGrid* grid = dlg->Grid();
  grid->setFocus();
  grid->setCurrentCell(2, lcType);
  txtest::Settle();
  TypeKeys("UDFloor");
  Press(Qt::Key_Tab);
  TypeKeys("5");
  Press(Qt::Key_Tab);
  EXPECT_EQ(grid->currentRow(), 3);
  EXPECT_EQ(grid->currentColumn(), int(lcType));
  EXPECT_FALSE(Editing(grid)) << "an editor stayed open behind the highlight";
  EXPECT_EQ(QApplication::focusWidget(), grid);
  TypeKeys("PLPost");
  Press(Qt::Key_Tab);
  TypeKeys("7");
  Press(Qt::Key_Tab);
  TypeKeys("1.5");
  Press(Qt::Key_Tab);
  EXPECT_EQ(grid->currentRow(), 4);
  EXPECT_EQ(grid->currentColumn(), int(lcType));
  EXPECT_FALSE(Editing(grid));
  Picture(dlg, "item_beam2_loads_typed");

  const BmDataRec& u = dlg->Table().Row(3);
  EXPECT_EQ(std::string(1, u.TypChar) + u.DurChar, "UD");
  EXPECT_EQ(u.LdName, "Floor");
  EXPECT_EQ(u.Ld1XP, "5");
  EXPECT_EQ(u.FromXP, "0");
  EXPECT_EQ(u.ThruXP, "L");
  EXPECT_EQ(grid->CellText(2, lcStart), "0");
  EXPECT_EQ(grid->CellText(2, lcEnd), "L");
  const BmDataRec& p = dlg->Table().Row(4);
  EXPECT_EQ(std::string(1, p.TypChar) + p.DurChar, "PL");
  EXPECT_EQ(p.LdName, "Post");
  EXPECT_EQ(p.Ld1XP, "7");
  EXPECT_EQ(p.FromXP, "1.5");
  EXPECT_EQ(p.Ld2XP, "");

  // A cell the row's type does not use never takes an edit.
  grid->setCurrentCell(2, lcW1);
  const QRect start = grid->visualRect(grid->model()->index(2, lcStart));
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, start.center());
  txtest::Settle();
  EXPECT_FALSE(Editing(grid));
  EXPECT_EQ(dlg->Table().Row(3).FromXP, "0");

  // Tab leaves the table after its last cell, Shift+Tab before its first.
  grid->setFocus();
  grid->setCurrentCell(grid->rowCount() - 1, lcName);
  for (int i = 0; i < 8 && QApplication::focusWidget() == grid; ++i) Press(Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), grid) << "Tab stays in the table";
  grid->setFocus();
  grid->setCurrentCell(0, lcType);
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_NE(QApplication::focusWidget(), grid) << "Shift+Tab stays in the table";

  // Ctrl+Tab from the table: the loads page stays shown, with its caption, while asked.
  grid->setFocus();
  grid->setCurrentCell(0, lcType);
  QTabWidget* pages = dlg->Pages();
  bool loadsShownWhileAsked = false;
  EXPECT_EQ(Answering([&] { QTest::keyClick(grid, Qt::Key_Tab, Qt::ControlModifier); }, "item_beam2_ctrl_tab_question",
                      &ConfirmChangesDialog::cancelButton),
            "Load data has changed");
  EXPECT_EQ(pages->currentIndex(), 0);
  // Asked again with Ctrl+PgDn; what is shown while the question is up is looked at first.
  OpenModal([&] { QTest::keyClick(grid, Qt::Key_PageDown, Qt::ControlModifier); }, "item_beam2_ctrl_pgdn_question",
            [&](QWidget* w) {
              loadsShownWhileAsked = pages->currentIndex() == 0 && pages->currentWidget()->isVisible() &&
                                     dlg->windowTitle() == "ITEM 2: BEAM LOADING";
              qobject_cast<ConfirmChangesDialog*>(w)->applyButton()->click();
            });
  txtest::SpinUntil(Idle);
  txtest::Settle();
  EXPECT_TRUE(loadsShownWhileAsked) << "another page showed while the question was up";
  EXPECT_EQ(pages->currentIndex(), 1 + TLoadEditDlg::pgSteel);
  EXPECT_EQ(dlg->windowTitle(), "ITEM 2: STEEL DESIGN PARAMETERS");
  Press(Qt::Key_B, Qt::AltModifier);
  EXPECT_EQ(pages->currentIndex(), 1 + TLoadEditDlg::pgSteelBearings);
  Picture(dlg, "item_beam2_bearings_by_access_key");
  Press(Qt::Key_L, Qt::AltModifier);
  EXPECT_EQ(pages->currentIndex(), 0);
  Save();
  const std::string beam = ItemBlock(SampleFile(), 2);
  EXPECT_TRUE(Holds(beam, "ld3UD [new load]")) << beam;
  EXPECT_TRUE(Holds(beam, "ld3w1 [load]=5")) << beam;
  EXPECT_TRUE(Holds(beam, "ld4PL [new load]")) << beam;
  EXPECT_TRUE(Holds(beam, "ld4w1 [load]=7")) << beam;
  dlg->close();
  txtest::Settle();
  EXPECT_EQ(ProgramComplaints(), "");
}

// The post dialog opens with the keyboard in its first field; a warning about a field left
// empty gives the keyboard back to that field (not to the main window, which a closing box
// activates); Close with edits asks its question alone, with no warning stacked over it.
TEST_F(ItemEditDialogsKeepWork, ThePostDialogKeepsTheKeyboard) {
  AppSettings.EditFollows = false;
  ASSERT_NE(Sheet("7: TIMBER POST"), nullptr);
  Trigger("acEdit");
  QPointer<TPostEditDlg> dlg = TPostEditDlg::Open();
  ASSERT_NE(dlg.data(), nullptr);
  txtest::Settle();
  EXPECT_EQ(QApplication::focusWidget(), dlg->LocationEdit());
  TypeKeys("X");
  EXPECT_TRUE(dlg->LocationEdit()->text().contains('X')) << "the first key typed was lost";

  OwnerActivatingMessages boxes(Messages(), &Win());
  QComboBox* width = dlg->WidthBox();
  width->setFocus();
  Press(Qt::Key_A, Qt::ControlModifier);
  Press(Qt::Key_Backspace);
  ASSERT_EQ(width->currentText(), "");
  Forget();
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_TRUE(txtest::SpinUntil([this] { return Messages().Contains("Enter the width of the post in mm"); }));
  txtest::Settle();
  EXPECT_EQ(QApplication::activeWindow(), dlg.data());
  EXPECT_TRUE(QApplication::focusWidget() == width || QApplication::focusWidget() == width->lineEdit())
      << (QApplication::focusWidget() != nullptr ? QApplication::focusWidget()->metaObject()->className() : "none");
  Picture(dlg, "item_post7_width_warning_focus");

  // Close pressed from the empty width: the change question comes alone.
  Forget();
  std::size_t boxesWhileAsked = 99;
  OpenModal([&] { QTest::mouseClick(dlg->CloseButton(), Qt::LeftButton); },
            "item_post7_close_question", [&](QWidget* w) {
              boxesWhileAsked = Messages().BoxCount();
              qobject_cast<ConfirmChangesDialog*>(w)->cancelButton()->click();
            });
  EXPECT_EQ(boxesWhileAsked, 0u) << "a warning came up with the change question";
  ASSERT_FALSE(dlg.isNull());
  EXPECT_TRUE(dlg->isVisible());
  width->setEditText("100");
  Answering([&] { dlg->close(); }, "item_post7_close_abandon", &ConfirmChangesDialog::abandonButton);
  EXPECT_TRUE(dlg.isNull() || !dlg->isVisible());
}

// In each dialog a load typed into its cell is an edit from its first key: Apply and Undo
// come on while the cell is still being typed, and Apply takes the typed figure into the
// item, which the saved project holds.
TEST_F(ItemEditDialogsKeepWork, ATypedLoadTurnsApplyOnAndApplyTakesIt) {
  AppSettings.EditFollows = false;
  struct Case {
    const char* window;
    int item;
    std::function<TItemEditorDialog*()> open;
    std::function<TEditingGrid*(TItemEditorDialog*)> grid;
    int row, col;
    const char* after;
    const char* picture;
  } cases[] = {
      {"2: STEEL CHECK", 2, [] { return static_cast<TItemEditorDialog*>(TLoadEditDlg::Open()); },
       [](TItemEditorDialog* d) { return static_cast<TLoadEditDlg*>(d)->Grid(); }, 1, lcW1, "ld1w1 [load]=75",
       "item_beam2_typed_load_apply"},
      {"6: COLUMN CHECK", 6, [] { return static_cast<TItemEditorDialog*>(TStanchEditDlg::Open()); },
       [](TItemEditorDialog* d) { return static_cast<TStanchEditDlg*>(d)->Grid(); }, 2, lgDead, "ald [dead]=75",
       "item_column6_typed_load_apply"},
      {"7: TIMBER POST", 7, [] { return static_cast<TItemEditorDialog*>(TPostEditDlg::Open()); },
       [](TItemEditorDialog* d) { return static_cast<TPostEditDlg*>(d)->Grid(); }, 2, lgDead,
       "tld [dead]=75", "item_post7_typed_load_apply"},
  };
  txtest::EachRow(cases, [&](const Case& c) {
    SCOPED_TRACE(c.window);
    ASSERT_NE(Sheet(c.window), nullptr);
    Trigger("acEdit");
    QPointer<TItemEditorDialog> dlg = c.open();
    ASSERT_NE(dlg.data(), nullptr);
    EXPECT_FALSE(dlg->ApplyButton()->isEnabled());
    TEditingGrid* grid = c.grid(dlg);
    TypeOverCell(grid, c.row - 1, c.col, "75");
    if (HasFatalFailure()) return;
    txtest::Settle();
    EXPECT_TRUE(dlg->ApplyButton()->isEnabled()) << "Apply stayed greyed while the load was typed";
    EXPECT_TRUE(dlg->UndoButton()->isEnabled());
    Picture(dlg, c.picture);
    QTest::mouseClick(dlg->ApplyButton(), Qt::LeftButton);
    ASSERT_TRUE(txtest::SpinUntil(Idle));
    txtest::Settle();
    EXPECT_FALSE(dlg->Changed());
    EXPECT_EQ(grid->CellText(c.row - 1, c.col), "75");
    Save();
    EXPECT_TRUE(Holds(ItemBlock(SampleFile(), c.item), c.after)) << ItemBlock(SampleFile(), c.item);
    dlg->close();
    txtest::Settle();
  });
  EXPECT_EQ(ProgramComplaints(), "");
}

// A new column load typed key by key: the position key, a name from the list of standard
// loads picked with the keyboard, the dead and live loads. Each lands in its cell and Qt
// reports nothing about editors handed to the table after they had closed.
TEST_F(ItemEditDialogsKeepWork, ANewColumnLoadTypedKeyByKeyLeavesNoStrayEditor) {
  AppSettings.EditFollows = false;
  static QStringList reported;
  reported.clear();
  const QtMessageHandler before = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
    reported << m;
  });
  ASSERT_NE(Sheet("6: COLUMN CHECK"), nullptr);
  Trigger("acEdit");
  TStanchEditDlg* dlg = TStanchEditDlg::Open();
  ASSERT_NE(dlg, nullptr);
  TEditingGrid* grid = dlg->Grid();
  int row = 1;
  while (row <= dlg->Table().RowCount() && IsLoadKey(dlg->Table().Row(row).ActsAt)) ++row;
  grid->setFocus();
  grid->setCurrentCell(row - 1, lgPos);
  txtest::Settle();
  TypeKeys("a");
  txtest::Settle();
  EXPECT_EQ(grid->currentColumn(), int(lgName));
  // The list of standard loads: Down picks its first line, Return takes it.
  Press(Qt::Key_Down);
  Press(Qt::Key_Return);
  txtest::Settle();
  TypeKeys("12");
  Press(Qt::Key_Tab);
  TypeKeys("5");
  Press(Qt::Key_Tab);
  txtest::Settle();
  qInstallMessageHandler(before);
  const TColDataRec& load = dlg->Table().Row(row);
  EXPECT_EQ(load.ActsAt, 'A');
  EXPECT_FALSE(load.LdName.empty());
  EXPECT_EQ(load.DeadXP, "12");
  EXPECT_EQ(load.LiveXP, "5");
  EXPECT_TRUE(dlg->ApplyButton()->isEnabled());
  EXPECT_EQ(reported.filter("editor").join("\n").toStdString(), "");
  Picture(dlg, "item_column6_new_load_keys");
  Answering([&] { dlg->close(); }, "item_column6_new_load_abandon", &ConfirmChangesDialog::abandonButton);
}

// The post's sizes with the keyboard: Tab from the width goes to its effective length beside
// it, then to the depth; an empty depth is told of when the depth is left, not before.
TEST_F(ItemEditDialogsKeepWork, ThePostsFieldsAreToldOfWhenLeft) {
  AppSettings.EditFollows = false;
  ASSERT_NE(Sheet("7: TIMBER POST"), nullptr);
  Trigger("acEdit");
  QPointer<TPostEditDlg> dlg = TPostEditDlg::Open();
  ASSERT_NE(dlg.data(), nullptr);
  OwnerActivatingMessages boxes(Messages(), &Win());
  dlg->DepthBox()->setEditText("");
  dlg->WidthBox()->setFocus();
  txtest::Settle();
  Forget();
  auto in = [](QComboBox* box) {
    QWidget* f = QApplication::focusWidget();
    return f == box || box->isAncestorOf(f);
  };
  Press(Qt::Key_Tab);
  txtest::Settle();
  EXPECT_TRUE(in(dlg->EffLyBox())) << "Tab from the width went elsewhere";
  EXPECT_FALSE(Messages().Contains("Enter the depth of the post in mm")) << "told of the depth before it was reached";
  Press(Qt::Key_Tab);
  txtest::Settle();
  EXPECT_TRUE(in(dlg->DepthBox()));
  EXPECT_FALSE(Messages().Contains("Enter the depth of the post in mm"));
  Press(Qt::Key_Tab);
  ASSERT_TRUE(txtest::SpinUntil([this] { return Messages().Contains("Enter the depth of the post in mm"); }));
  txtest::Settle();
  EXPECT_TRUE(in(dlg->DepthBox())) << "the keyboard did not come back to the depth";
  Picture(dlg, "item_post7_depth_told_when_left");
  dlg->DepthBox()->setEditText("100");
  Answering([&] { dlg->close(); }, "item_post7_sizes_abandon", &ConfirmChangesDialog::abandonButton);
}
