// Loads typed into a new steel beam's load table key by key, as users type them: the type
// letter, the duration, the name, Tab, the load, then Down and the next load the same way,
// and Alt+A. Down from the last load takes the caret to the first cell of the row below, a
// cell the row does not use (drawn grey) takes no typing and moves the caret nowhere, and
// Apply never drops a row that holds text: it refuses it with the row named. The numbers are
// typed with the desktop's decimal separator.
#include <QLabel>
#include <QLocale>
#include <QTimer>
#include <QPointer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <string>

#include "ItemSession.h"
#include "beam/LoadTable.h"
#include "beam/gui/BeamEditDialog.h"
#include "core/gui/EditingGrid.h"
#include "core/gui/QtUserMessages.h"
#include "core/gui/TaskBoxDialog.h"

namespace {

// A number as the desktop writes it ("4.2" or "4,2").
QString Typed(const char* number) {
  return QString::fromLatin1(number).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

}  // namespace

class BeamLoadsTypedByKeys : public ItemSession {
 protected:
  void SetUp() override {
    ItemSession::SetUp();
    Trigger("acAddSteelBeam");
    dlg_ = Newest<TLoadEditDlg>();
    ASSERT_NE(dlg_.data(), nullptr);
    dlg_->activateWindow();
    grid_ = dlg_->Grid();
    grid_->setFocus(Qt::TabFocusReason);
    grid_->setCurrentCell(0, lcType);
    txtest::Settle();
    ASSERT_EQ(QApplication::focusWidget(), grid_);
  }
  void TearDown() override {
    if (!dlg_.isNull()) {
      dlg_->Undo();
      dlg_->close();
    }
    txtest::SpinUntil(Idle);
    ItemSession::TearDown();
  }

  // Keys to what has the keyboard (the table, or the cell editor they opened).
  static void Keys(const QString& text) {
    for (QChar ch : text) {
      QWidget* at = QApplication::focusWidget();
      ASSERT_NE(at, nullptr);
      QTest::keyClick(at, ch.toLatin1());
      txtest::Settle();
    }
  }
  static void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* at = QApplication::focusWidget();
    ASSERT_NE(at, nullptr);
    QTest::keyClick(at, key, mods);
    txtest::Settle();
  }
  // A load's type and duration letters (the duration only where the project takes it), then
  // its name.
  void TypeStart(const char* type, const char* name) {
    Keys(QString::fromLatin1(type));
    if (dlg_->Table().DeadLive()) Keys("D");
    Keys(QString::fromLatin1(name));
  }
  const TLoadTable& Table() const { return dlg_->Table(); }

  QPointer<TLoadEditDlg> dlg_;
  TEditingGrid* grid_ = nullptr;
};

TEST_F(BeamLoadsTypedByKeys, TwoLoadsTypedWithDownBetweenThemAreBothApplied) {
  TypeStart("U", "Wall");
  Key(Qt::Key_Tab);
  Keys(Typed("4.2"));
  Key(Qt::Key_Down);
  EXPECT_EQ(grid_->currentRow(), 1) << "Down did not leave the last load";
  EXPECT_EQ(grid_->currentColumn(), int(lcType)) << "Down did not land on the free row's first cell";
  TypeStart("P", "Lintel");
  Key(Qt::Key_Tab);
  Keys("5");
  Key(Qt::Key_Tab);
  Keys(Typed("1.2"));
  Key(Qt::Key_Tab);
  Picture(dlg_, "typed_loads_before_apply");
  Key(Qt::Key_A, Qt::AltModifier);
  txtest::SpinUntil(Idle);
  txtest::Settle();
  ASSERT_FALSE(dlg_.isNull());
  // Read back from the beam: both loads, as typed.
  ASSERT_EQ(Table().LoadCount(), 2) << ProgramComplaints();
  EXPECT_EQ(Table().Row(1).TypChar, 'U');
  EXPECT_EQ(Table().Row(1).LdName, "Wall");
  EXPECT_EQ(Table().Row(1).Ld1XP, Typed("4.2").toStdString());
  EXPECT_EQ(Table().Row(2).TypChar, 'P');
  EXPECT_EQ(Table().Row(2).LdName, "Lintel");
  EXPECT_EQ(Table().Row(2).Ld1XP, "5");
  EXPECT_EQ(Table().Row(2).FromXP, Typed("1.2").toStdString());
  if (Table().DeadLive()) {
    EXPECT_EQ(Table().Row(2).DurChar, 'D');
  }
  EXPECT_FALSE(Messages().Contains("Loads not applied")) << ProgramComplaints();
}

// A key on a cell the row does not use (drawn grey: the start of a row without a load, which
// Tab reaches from its load cell) changes nothing and leaves the caret where it is: "0", which
// the UDL above shows in that column, moves the caret to no other row.
TEST_F(BeamLoadsTypedByKeys, AGreyCellTakesNoTyping) {
  TypeStart("U", "Wall");
  Key(Qt::Key_Tab);
  Keys(Typed("4.2"));
  Key(Qt::Key_Return);
  ASSERT_EQ(Table().CellText(1, lcStart), "0");
  grid_->setCurrentCell(1, lcW1);
  txtest::Settle();
  Key(Qt::Key_Tab);
  ASSERT_EQ(grid_->currentRow(), 1);
  ASSERT_EQ(grid_->currentColumn(), int(lcStart));
  ASSERT_FALSE(grid_->model()->index(1, lcStart).flags() & Qt::ItemIsEditable) << "the start of an empty row takes an edit";
  Keys("0");
  Keys("5");
  EXPECT_EQ(grid_->currentRow(), 1) << "a key on a grey cell moved the caret to another row";
  EXPECT_EQ(grid_->currentColumn(), int(lcStart));
  EXPECT_FALSE(grid_->Editing());
  EXPECT_EQ(Table().Row(2).FromXP, "");
  Picture(dlg_, "typed_loads_grey_cell");
}

// Text in a row without a load type (the next load's name typed into the free row's load
// cell): Apply refuses, names the row, the beam keeps what it had and the keyboard goes to the
// row's first cell; once the row has its type, Apply takes it.
TEST_F(BeamLoadsTypedByKeys, ApplyRefusesARowWithTextButNoTypeAndNamesIt) {
  TypeStart("U", "Wall");
  Key(Qt::Key_Tab);
  Keys(Typed("4.2"));
  Key(Qt::Key_Return);
  grid_->setCurrentCell(1, lcW1);  // as a click puts it there
  txtest::Settle();
  Keys("Lintel");
  Key(Qt::Key_Return);
  ASSERT_EQ(Table().Row(2).TypChar, '-');
  ASSERT_EQ(Table().Row(2).Ld1XP, "Lintel");
  Forget();
  EXPECT_FALSE(dlg_->Apply());
  txtest::SpinUntil(Idle);
  txtest::Settle();
  EXPECT_TRUE(Messages().Contains("Loads not applied")) << ProgramComplaints();
  EXPECT_TRUE(Messages().Contains("Row 2, T: the row holds text but no load type")) << ProgramComplaints();
  EXPECT_EQ(Table().Row(2).Ld1XP, "Lintel") << "the row's text was dropped";
  EXPECT_EQ(QApplication::focusWidget(), grid_);
  EXPECT_EQ(grid_->currentRow(), 1);
  EXPECT_EQ(grid_->currentColumn(), int(lcType));
  Picture(dlg_, "typed_loads_row_without_type");

  // The row given its type: both loads are applied.
  Keys("P");
  if (Table().DeadLive()) Keys("D");
  grid_->setCurrentCell(1, lcW1);
  txtest::Settle();
  Keys("5");
  Key(Qt::Key_Tab);
  Keys(Typed("1.2"));
  Key(Qt::Key_Return);
  Forget();
  EXPECT_TRUE(dlg_->Apply()) << ProgramComplaints();
  txtest::SpinUntil(Idle);
  EXPECT_EQ(Table().LoadCount(), 2);
}

// A load the check refuses ("Load expression", shown as the program shows it): once the box
// is answered, the dialog is the active window again and the cell the box names has the
// keyboard, so that the next keys mend it.
TEST_F(BeamLoadsTypedByKeys, TheLoadExpressionBoxGivesTheKeyboardBackToItsCell) {
  TypeStart("P", "Lintel");
  Key(Qt::Key_Tab);
  ASSERT_EQ(grid_->currentColumn(), int(lcW1));
  IUserMessages* before = &UserMessages();
  QtUserMessages boxes([this] { return static_cast<QWidget*>(&Win()); });
  SetUserMessages(&boxes);
  QString seen;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<TaskBoxDialog*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible() || box->property("answered").toBool()) return;
    box->setProperty("answered", true);
    for (QLabel* l : box->findChildren<QLabel*>()) seen += l->text() + " ";
    QPointer<TaskBoxDialog> keep(box);
    QTimer::singleShot(0, [keep] {
      if (!keep.isNull()) keep->accept();
    });
  });
  answer.start(10);
  Keys("?5");
  Key(Qt::Key_Tab);
  txtest::SpinUntil([&] { return !seen.isEmpty() && QApplication::activeModalWidget() == nullptr; }, 5000);
  txtest::Settle();
  answer.stop();
  SetUserMessages(before);
  ASSERT_TRUE(seen.contains("Row 1, W1")) << seen.toStdString();
  EXPECT_EQ(QApplication::activeWindow(), dlg_.data()) << "the box handed the keyboard to another window";
  EXPECT_EQ(QApplication::focusWidget(), grid_);
  EXPECT_EQ(grid_->currentRow(), 0);
  EXPECT_EQ(grid_->currentColumn(), int(lcW1)) << "the keyboard is not on the cell the box names";
  Keys("5");
  Key(Qt::Key_Return);
  EXPECT_EQ(Table().Row(1).Ld1XP, "5") << "the next keys did not mend the cell the box named";
}
