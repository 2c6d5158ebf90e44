// Loads typed into a new steel beam's load table key by key, as users type them: the type
// letter, the duration, the name, Tab, the load, then Down and the next load the same way,
// and Alt+A. Down from the last load takes the caret to the first cell of the row below, a
// cell the row does not use (drawn grey) takes no typing and moves the caret nowhere, and
// Apply never drops a row that holds text: it refuses it with the row named. Every case runs
// on a desktop with a decimal point and on one with a decimal comma (as the program takes
// the desktop's number format at start-up); the numbers are typed with the desktop's own
// decimal separator, the project file keeps them with a point.
#include <QLabel>
#include <QPushButton>
#include <QLocale>
#include <QTimer>
#include <QPointer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemSession.h"
#include "beam/Load.h"
#include "beam/LoadTable.h"
#include "beam/gui/BeamEditDialog.h"
#include "beam/item/Beam.h"
#include "core/gui/DesktopNumberFormat.h"
#include "core/gui/EditingGrid.h"
#include "core/gui/QtUserMessages.h"
#include "core/gui/TaskBoxDialog.h"
#include "core/items/ItemList.h"
#include "core/text/NumberFormat.h"

namespace {

// The desktops: a decimal point (and a thousands comma), a decimal comma (and a thousands
// point).
enum class TDesktop { Point, Comma };

QLocale DesktopLocale(TDesktop d) {
  return d == TDesktop::Comma ? QLocale(QLocale::German, QLocale::Germany)
                              : QLocale(QLocale::English, QLocale::UnitedKingdom);
}

// The lines of item itemNo in a saved project's text, from its item line to the next item's.
std::string SavedBeam(const std::string& file, int itemNo) {
  const std::string head = "Item " + std::to_string(itemNo) + "=";
  const std::size_t at = file.find(head);
  if (at == std::string::npos) return "<item " + std::to_string(itemNo) + " not saved>";
  return file.substr(at, file.find("\r\nItem ", at) - at);
}

// The beam's load of that name (the own weight may come first), evaluated; nullptr when none.
TLoad* Load(TBeam& beam, const std::string& name) {
  const std::vector<BmDataRec> loads = beam.LoadList();
  for (std::size_t i = 0; i < loads.size(); ++i)
    if (loads[i].LdName == name) return beam.GetLoad(static_cast<int>(i));
  return nullptr;
}

// A number as the desktop writes it ("4.2" or "4,2").
QString Typed(const char* number) {
  return QString::fromLatin1(number).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

}  // namespace

class BeamLoadsTypedByKeys : public ItemSession, public ::testing::WithParamInterface<TDesktop> {
 protected:
  void SetUp() override {
    savedFormat_ = UserNumberFormat();
    savedLocale_ = QLocale();
    QLocale::setDefault(DesktopLocale(GetParam()));
    TakeDesktopNumberFormat(DesktopLocale(GetParam()));
    ASSERT_EQ(DecimalSeparator(), GetParam() == TDesktop::Comma ? ',' : '.');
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
    QLocale::setDefault(savedLocale_);
    SetUserNumberFormat(savedFormat_);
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
  // A picture's name, with the desktop it was taken on.
  static QString Shot(const char* name) {
    return QString::fromLatin1(name) + (GetParam() == TDesktop::Comma ? "_comma" : "_point");
  }
  // The beam the dialog edits.
  TBeam* Beam() const { return dynamic_cast<TBeam*>(ProjectItemWithId(dlg_->ItemId())); }

  QPointer<TLoadEditDlg> dlg_;
  TEditingGrid* grid_ = nullptr;

 private:
  TNumberFormat savedFormat_;
  QLocale savedLocale_;
};

TEST_P(BeamLoadsTypedByKeys, TwoLoadsTypedWithDownBetweenThemAreBothApplied) {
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
  Picture(dlg_, Shot("typed_loads_before_apply"));
  // Alt+A presses Apply (the button shows itself pressed a moment, then acts).
  bool applied = false;
  QObject::connect(dlg_->ApplyButton(), &QPushButton::clicked, [&applied] { applied = true; });
  Key(Qt::Key_A, Qt::AltModifier);
  ASSERT_TRUE(txtest::SpinUntil([&applied] { return applied; })) << "Alt+A did not press Apply";
  txtest::SpinUntil(Idle);
  txtest::Settle();
  ASSERT_FALSE(dlg_.isNull());
  EXPECT_FALSE(dlg_->LoadsChanged()) << "Alt+A did not apply the loads";
  // Read back from the beam into the table: both loads, as typed.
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
  EXPECT_EQ(ProgramComplaints(), "");

  // The beam works with the numbers typed: 4.2 kN/m over the span, 5 kN at 1.2 m.
  TBeam* beam = Beam();
  ASSERT_NE(beam, nullptr);
  TLoad* wall = Load(*beam, "Wall");
  TLoad* lintel = Load(*beam, "Lintel");
  ASSERT_TRUE(wall != nullptr && lintel != nullptr) << "the beam does not hold the loads typed";
  wall->Ld1XP();
  lintel->Ld1XP();
  EXPECT_FLOAT_EQ(wall->LdW1(), 4.2f);
  EXPECT_FLOAT_EQ(lintel->LdW1(), 5.0f);
  EXPECT_FLOAT_EQ(lintel->From(), 1.2f);

  // The file keeps them with a decimal point, whatever the desktop.
  Trigger("acFileSave");
  const std::string saved = SavedBeam(txtest::ReadFileBytes(SampleFile()), dlg_->ItemId());
  EXPECT_NE(saved.find("ld1w1 [load]=4.2\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("ld2w1 [load]=5\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("ld2x1 [start pos]=1.2\r\n"), std::string::npos) << saved;
  EXPECT_EQ(saved.find(','), std::string::npos) << saved;

  // Opened again on the same desktop: the loads the user typed, shown as the desktop writes
  // numbers.
  const int itemNo = dlg_->ItemId();
  dlg_->close();
  txtest::Settle();
  ASSERT_NO_FATAL_FAILURE(Restart({QString::fromStdString(SampleFile())}));
  ASSERT_TRUE(txtest::SpinUntil([] { return Idle() && ItemCount() == 10; })) << "the saved project did not open";
  auto* reopened = dynamic_cast<TBeam*>(ProjectItemWithId(itemNo));
  ASSERT_NE(reopened, nullptr);
  wall = Load(*reopened, "Wall");
  lintel = Load(*reopened, "Lintel");
  ASSERT_TRUE(wall != nullptr && lintel != nullptr) << "the reopened beam does not hold the loads typed";
  EXPECT_EQ(wall->Ld1XP(), Typed("4.2").toStdString());
  EXPECT_FLOAT_EQ(wall->LdW1(), 4.2f);
  EXPECT_EQ(lintel->FromXP(), Typed("1.2").toStdString());
  lintel->Ld1XP();
  EXPECT_FLOAT_EQ(lintel->From(), 1.2f);
  EXPECT_EQ(ProgramComplaints(), "");
}

// A decimal point typed on either desktop is the decimal point: "4.2" is 4.2 kN/m on a
// desktop with a decimal comma too, and the file keeps "4.2".
TEST_P(BeamLoadsTypedByKeys, ADecimalPointIsReadOnEveryDesktop) {
  TypeStart("U", "Wall");
  Key(Qt::Key_Tab);
  Keys("4.2");
  Key(Qt::Key_Return);
  Forget();
  ASSERT_TRUE(dlg_->Apply()) << ProgramComplaints();
  txtest::SpinUntil(Idle);
  txtest::Settle();
  EXPECT_EQ(ProgramComplaints(), "");
  TBeam* beam = Beam();
  ASSERT_NE(beam, nullptr);
  TLoad* wall = Load(*beam, "Wall");
  ASSERT_NE(wall, nullptr);
  wall->Ld1XP();
  EXPECT_FLOAT_EQ(wall->LdW1(), 4.2f);
  Trigger("acFileSave");
  const std::string saved = SavedBeam(txtest::ReadFileBytes(SampleFile()), dlg_->ItemId());
  EXPECT_NE(saved.find("ld1w1 [load]=4.2\r\n"), std::string::npos) << saved;
}

// A key on a cell the row does not use (drawn grey: the start of a row without a load, which
// Tab reaches from its load cell) changes nothing and leaves the caret where it is: "0", which
// the UDL above shows in that column, moves the caret to no other row.
TEST_P(BeamLoadsTypedByKeys, AGreyCellTakesNoTyping) {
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
  Picture(dlg_, Shot("typed_loads_grey_cell"));
}

// Text in a row without a load type (the next load's name typed into the free row's load
// cell): Apply refuses, names the row, the beam keeps what it had and the keyboard goes to the
// row's first cell; once the row has its type, Apply takes it.
TEST_P(BeamLoadsTypedByKeys, ApplyRefusesARowWithTextButNoTypeAndNamesIt) {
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
  Picture(dlg_, Shot("typed_loads_row_without_type"));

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
TEST_P(BeamLoadsTypedByKeys, TheLoadExpressionBoxGivesTheKeyboardBackToItsCell) {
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

INSTANTIATE_TEST_SUITE_P(Desktop, BeamLoadsTypedByKeys, ::testing::Values(TDesktop::Point, TDesktop::Comma),
                         [](const auto& info) { return std::string(info.param == TDesktop::Comma ? "Comma" : "Point"); });
