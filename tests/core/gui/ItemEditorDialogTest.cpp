// The item-editor base the beam, column and post dialogs are built on, on a small editor of
// its own (an item number, a field, a two-row load table, a notes box and a choice): a key
// typed in a cell turns Apply and Undo on and Apply takes the typed text; Undo drops it; a
// switch to another item asks the one "data has changed" question, whose Cancel keeps the
// dialog on its item; a renumbering keeps the edits for their item; closing asks; and the
// keyboard of its pages: the notes box passes Tab on, the choice is one stop at its ticked
// button, the row numbers take no Tab, and the frame has no minimise or maximise.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ModalHelper.h"
#include "PictureFolder.h"
#include "core/gui/ConfirmChangesDialog.h"
#include "core/gui/EditingGrid.h"
#include "core/gui/ItemEditorDialog.h"
#include "core/gui/LoadCellDelegate.h"
#include "core/gui/LoadTableModel.h"
#include "core/gui/ScreenFit.h"

namespace {

// Items 1 to 3, each one load figure; what the editor wrote and read is recorded.
struct Items {
  std::map<int, std::string> load{{1, "10"}, {2, "20"}, {3, "30"}};
  std::vector<std::string> log;
};

// A load table of two rows, a number and a load figure each.
struct TwoLoadRows : TLoadTableRows {
  std::string load[2];
  int RowCount() const override { return 2; }
  int ColumnCount() const override { return 2; }
  std::string Header(int col) const override { return col == 0 ? "#" : "Load"; }
  std::string Text(int row, int col) const override { return col == 0 ? std::to_string(row) : load[row - 1]; }
  TLoadCellLook Look(int, int, int) const override { return TLoadCellLook::Plain; }
  bool TakesEdit(int, int col) const override { return col == 1; }
  int MaxLength(int) const override { return 10; }
  int NameColumn() const override { return 99; }
  bool KeyColumn(int) const override { return false; }
};

class SmallItemEditor : public TItemEditorDialog {
 public:
  explicit SmallItemEditor(Items& items) : TItemEditorDialog(nullptr, false), items_(items) {
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    field = new QLineEdit(page);
    grid = new TEditingGrid(page);
    model = new TLoadTableModel(
        rows, [this](int row, int col, const std::string& text, const std::string&) {
          if (col != 1 || rows.load[row - 1] == text) return;
          rows.load[row - 1] = text;
          SetChanged(true);
        }, this);
    grid->setModel(model);
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    grid->setItemDelegate(new TLoadCellDelegate(this, rows));
    notes = new QPlainTextEdit(page);
    auto* choice = new QWidget(page);
    auto* cl = new QVBoxLayout(choice);
    for (const char* t : {"None", "Padstone", "Plate"}) {
      auto* b = new QRadioButton(t, choice);
      cl->addWidget(b);
      choices.push_back(b);
    }
    after = new QLineEdit(page);
    for (QWidget* w : {static_cast<QWidget*>(field), static_cast<QWidget*>(grid), static_cast<QWidget*>(notes), choice,
                       static_cast<QWidget*>(after)})
      l->addWidget(w);
    AddPage(page, "&Loads");
    AddPage(new QWidget, "&Other");
    FinishSetup(grid);
    connect(field, &QLineEdit::textEdited, this, [this] { SetChanged(true); });
    connect(notes, &QPlainTextEdit::textChanged, this, [this] { SetChanged(true); });
    choices[1]->setChecked(true);
    resize(420, 420);
  }

  QLineEdit* field;
  TwoLoadRows rows;
  TEditingGrid* grid;
  TLoadTableModel* model;
  QPlainTextEdit* notes;
  std::vector<QRadioButton*> choices;
  QLineEdit* after;
  const TRenumbering* renumbered = nullptr;

 protected:
  bool TakeItem() override {
    items_.log.push_back("take " + std::to_string(FItemId));
    ReadShown();
    return items_.load.count(FItemId) != 0;
  }
  bool WriteShown() override {
    items_.load[FItemId] = rows.load[0];
    items_.log.push_back("write " + std::to_string(FItemId) + " " + items_.load[FItemId]);
    SetChanged(false);
    return true;
  }
  void ReadShown() override {
    rows.load[0] = items_.load[FItemId];
    model->Refresh();
    SetChanged(false);
  }
  QString ChangedText() const override { return "Small data has changed"; }
  int HelpNow() const override { return 0; }
  void UpdateCaption() override { setWindowTitle(QString("ITEM %1: SMALL").arg(FItemId)); }
  void RenumberEdits(const TRenumbering& moved) override { renumbered = &moved; }

 private:
  Items& items_;
};

// A small editor shown on item 2, active, with the keyboard in its first field.
struct Opened {
  Items items;
  QPointer<SmallItemEditor> dlg = new SmallItemEditor(items);
  Opened() {
    dlg->SetItemId(2);
    dlg->show();
    dlg->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dlg));
    dlg->field->setFocus();
  }
  ~Opened() {
    delete dlg.data();
  }
  // Row 1's load cell opened with F2 and "75" typed over it, not confirmed.
  void TypeInCell() {
    dlg->grid->setFocus();
    dlg->grid->setCurrentCell(0, 1);
    QTest::keyClick(dlg->grid, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(qobject_cast<QLineEdit*>(editor), nullptr);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, "75");
  }
};

// The question that comes up answered with press; its text.
std::string Answering(const std::function<void()>& act, QPushButton* (ConfirmChangesDialog::*press)() const) {
  // Kept by the watch itself: a question that never comes leaves it nothing dangling.
  auto asked = std::make_shared<std::string>("nothing asked");
  OnModal([asked, press](QWidget* w) {
    auto* c = qobject_cast<ConfirmChangesDialog*>(w);
    ASSERT_NE(c, nullptr) << w->metaObject()->className();
    *asked = c->messageLabel()->text().toStdString();
    (c->*press)()->click();
  });
  act();
  txtest::Settle();
  return *asked;
}

}  // namespace

// A typed cell is an edit from its first key: Apply and Undo come on while the editor is
// still open, and Apply writes the typed figure; typed again, Undo drops it with the editor.
TEST(ItemEditorDialog, ATypedCellTurnsApplyOnAndApplyTakesIt) {
  Opened o;
  EXPECT_FALSE(o.dlg->ApplyButton()->isEnabled());
  o.TypeInCell();
  EXPECT_TRUE(o.dlg->grid->Editing());
  EXPECT_TRUE(o.dlg->ApplyButton()->isEnabled());
  EXPECT_TRUE(o.dlg->UndoButton()->isEnabled());
  EXPECT_TRUE(QTest::qWaitForWindowExposed(o.dlg));
  EXPECT_TRUE(o.dlg->grab().save(txtest::PictureFolder("e2e_pictures") + "/item_editor_base_typed_cell.png"));
  QTest::mouseClick(o.dlg->ApplyButton(), Qt::LeftButton);
  EXPECT_EQ(o.items.load[2], "75");
  EXPECT_FALSE(o.dlg->grid->Editing());
  EXPECT_FALSE(o.dlg->ApplyButton()->isEnabled());

  o.TypeInCell();
  QTest::keyClicks(QApplication::focusWidget(), "9");
  ASSERT_TRUE(o.dlg->UndoButton()->isEnabled());
  QTest::mouseClick(o.dlg->UndoButton(), Qt::LeftButton);
  EXPECT_FALSE(o.dlg->grid->Editing());
  EXPECT_EQ(o.dlg->grid->CellText(0, 1), "75");
  EXPECT_FALSE(o.dlg->Changed());
  EXPECT_EQ(o.items.load[2], "75");
}

// Every switch to another item asks the one question: Cancel keeps the dialog on its item
// with the typed cell; Abandon shows the new item; Apply writes the edits into the item they
// were made for first.
TEST(ItemEditorDialog, ASwitchAsksTheOneQuestionAndCancelStopsIt) {
  Opened o;
  o.TypeInCell();
  EXPECT_EQ(Answering([&] { EXPECT_FALSE(o.dlg->SetItemId(3)); }, &ConfirmChangesDialog::cancelButton),
            "Small data has changed");
  EXPECT_EQ(o.dlg->ItemId(), 2);
  EXPECT_EQ(o.dlg->windowTitle(), "ITEM 2: SMALL");
  EXPECT_TRUE(o.dlg->Changed());
  EXPECT_EQ(o.dlg->grid->CellText(0, 1), "75");
  EXPECT_EQ(o.items.load[2], "20");

  EXPECT_EQ(Answering([&] { EXPECT_TRUE(o.dlg->Messages().Send(wmItemIdChanged, 3) == 0); },
                      &ConfirmChangesDialog::applyButton),
            "Small data has changed");
  EXPECT_EQ(o.items.load[2], "75");
  EXPECT_EQ(o.dlg->ItemId(), 3);
  EXPECT_EQ(o.dlg->grid->CellText(0, 1), "30");

  o.dlg->field->setFocus();
  QTest::keyClicks(o.dlg->field, "x");
  ASSERT_TRUE(o.dlg->Changed());
  Answering([&] { EXPECT_TRUE(o.dlg->SetItemId(1)); }, &ConfirmChangesDialog::abandonButton);
  EXPECT_EQ(o.dlg->ItemId(), 1);
  EXPECT_EQ(o.items.load[3], "30");
  EXPECT_FALSE(o.dlg->Changed());
}

// Renumbered with edits, the dialog follows its item to the new number, keeps the edits and
// has their references follow; nothing is asked or written. Without edits it reads the item
// under its new number.
TEST(ItemEditorDialog, ARenumberingKeepsTheEditsForTheirItem) {
  Opened o;
  o.TypeInCell();
  TRenumbering moved;
  const std::size_t before = o.items.log.size();
  {
    // A question that came up would be seen (and rejected) by this watch, which ends here.
    RejectingModalWatch watch;
    o.dlg->Messages().Send(wmItemIdChanged, 3, reinterpret_cast<std::intptr_t>(&moved));
    txtest::Settle();
    EXPECT_FALSE(watch.Asked());
  }
  EXPECT_EQ(o.dlg->ItemId(), 3);
  EXPECT_EQ(o.dlg->renumbered, &moved);
  EXPECT_TRUE(o.dlg->Changed());
  EXPECT_EQ(o.dlg->grid->CellText(0, 1), "75");
  EXPECT_EQ(o.items.log.size(), before) << "read or written while renumbered";
  QTest::mouseClick(o.dlg->ApplyButton(), Qt::LeftButton);
  EXPECT_EQ(o.items.load[3], "75");
  o.dlg->Messages().Send(wmItemIdChanged, 1, reinterpret_cast<std::intptr_t>(&moved));
  EXPECT_EQ(o.dlg->grid->CellText(0, 1), "10");
  EXPECT_EQ(o.dlg->Messages().Send(wmItemIdChanged, -1), 0);
  EXPECT_EQ(o.dlg->ItemId(), 1) << "a negative number is no item";
}

// Close and Escape ask about a typed cell: Cancel keeps the dialog open, Apply changes
// writes it and the dialog goes.
TEST(ItemEditorDialog, ClosingAsks) {
  Opened o;
  o.TypeInCell();
  EXPECT_EQ(Answering([&] { QTest::mouseClick(o.dlg->CloseButton(), Qt::LeftButton); }, &ConfirmChangesDialog::cancelButton),
            "Small data has changed");
  ASSERT_FALSE(o.dlg.isNull());
  EXPECT_TRUE(o.dlg->isVisible());
  EXPECT_EQ(Answering([&] { QTest::keyClick(o.dlg, Qt::Key_Escape); }, &ConfirmChangesDialog::applyButton),
            "Small data has changed");
  for (int i = 0; i < 20 && !o.dlg.isNull(); ++i) txtest::Settle();
  EXPECT_TRUE(o.dlg.isNull()) << "not closed";
  EXPECT_EQ(o.items.load[2], "75");
}

// The keyboard on the page: from the field, Tab goes to the table (onto a load cell, not the
// row number), through its cells, on to the notes box, which passes Tab on to the ticked
// button of the choice, and on to the last field; Shift+Tab goes back the same way. The
// frame offers no minimise or maximise.
TEST(ItemEditorDialog, TheKeyboardGoesFromControlToControl) {
  InstallScreenFit();
  Opened o;
  EXPECT_FALSE(o.dlg->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(o.dlg->windowFlags() & Qt::WindowCloseButtonHint);
  std::vector<std::string> stops;
  for (int i = 0; i < 5; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* f = QApplication::focusWidget();
    std::string stop = f == o.dlg->grid ? "grid " + std::to_string(o.dlg->grid->currentColumn())
                       : f == o.dlg->notes ? "notes"
                       : f == o.dlg->after ? "after"
                       : qobject_cast<QRadioButton*>(f) != nullptr ? qobject_cast<QRadioButton*>(f)->text().toStdString()
                                                                     : f->metaObject()->className();
    stops.push_back(stop);
  }
  EXPECT_EQ(stops, (std::vector<std::string>{"grid 1", "grid 1", "notes", "Padstone", "after"}));
  EXPECT_TRUE(o.dlg->notes->toPlainText().isEmpty()) << "the notes box took Tab as a character";
  EXPECT_FALSE(o.dlg->Changed());
  o.dlg->after->setFocus();
  QTest::keyClick(o.dlg->after, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), o.dlg->choices[1]);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), o.dlg->notes);
}
