// The column edit dialog on a project's items, driven as the user drives it: a column typed
// in with two eccentric loads (one brought forward from a beam) and applied, its sheet
// checked against the figures worked by hand; edits not yet applied kept when the user goes
// to another window and back; the 26th load refused; a column with more loads than the
// table shows keeping all of them; changes that cannot be written kept on their item; the
// dialog's own messages; the hint panel following the table's focus; rows dragged by their
// numbers; place, height and tabs through the settings. Pictures of the three pages (and of
// the loads page with the table in use) go to the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include "core/gui/EditingGrid.h"
#include "PictureFolder.h"
#include "beam/gui/BroughtForwardChoice.h"
#include "beam/item/Beam.h"
#include "core/gui/ColourTabs.h"
#include "core/gui/ConfirmChangesDialog.h"
#include "core/settings/SettingsClients.h"
#include "core/gui/GridInView.h"
#include "core/gui/ModalHelper.h"
#include "core/items/ItemList.h"
#include "core/model/DesignData.h"
#include "fakes/FakeMainWindow.h"
#include "fakes/RecordingUserMessages.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageDispatcher.h"
#include "platform/channel/MessageParams.h"
#include "shell/ItemDataAnswers.h"
#include "shell/gui/settings_glue/SettingsGlue.h"
#include "shell/settings/SettingsVars.h"
#include "steel/SteelCatalogue.h"
#include "steel/SteelFileReader.h"
#include "steel/column/Stanchion.h"
#include "steel/gui/ColumnEditDialog.h"
#include "support/EachRow.h"

namespace {

QString OutputFolder() {
  QDir dir(QCoreApplication::applicationDirPath());
  dir.cdUp();
  dir.mkpath("column-dialogs");
  return dir.filePath("column-dialogs");
}

// Events, then the messages the dialog posts to itself (the program's main window pumps them
// from its event loop), then events again.
void Settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  txp::PumpPostedMessages();
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Key(QWidget* w, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &release);
}

// A left-button press or release at a point of a widget.
void Mouse(QWidget* w, QEvent::Type type, const QPoint& at) {
  QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// Types text into an edit field as keys, after selecting what it holds.
void TypeInto(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  for (QChar c : text) Key(edit, c.unicode(), QString(c));
}

TStanchion* ColumnOf(std::intptr_t id) { return dynamic_cast<TStanchion*>(ProjectItemWithId(static_cast<int>(id))); }

// The main window's answers about the project's columns, and wmItemApplied working the
// column out again as the item does when it is applied.
class ColumnMainWindow : public FakeMainWindow {
 public:
  ColumnMainWindow() {
    InstallItemDataAnswers(*this);
    SetHandler(wmGetColumnData, [](auto w, auto) -> std::intptr_t {
      return ColumnOf(w) ? txp::ToParam(ColumnOf(w)->Data.get()) : 0;
    });
    SetHandler(wmGetSection, [](auto w, auto) -> std::intptr_t {
      return ColumnOf(w) ? txp::ToParam(ColumnOf(w)->Data->Sect) : 0;
    });
    SetHandler(wmAskSectionName, [](auto w, auto) -> std::intptr_t {
      if (!ColumnOf(w) || !ColumnOf(w)->Data->Sect) return -1;
      PutMainText(ColumnOf(w)->Data->Sect->Name());
      return 0;
    });
    SetHandler(wmGetColumnStressRatio, [](auto w, auto) -> std::intptr_t {
      return ColumnOf(w) ? PackSingle(ColumnOf(w)->SumStress) : -1;
    });
    SetHandler(wmItemApplied, [](auto w, auto) -> std::intptr_t {
      TStanchion* c = ColumnOf(w);
      if (!c) return 1;
      c->SetEdited(true);
      c->Calc(true);
      return 0;
    });
    SetHandler(wmFillLoadItemsBefore, [](auto w, auto l) -> std::intptr_t {
      auto* lines = reinterpret_cast<txp::TMsgStringList*>(l);
      lines->clear();
      for (const auto& item : ItemList->Items()) {
        if (item->Id() == w) break;
        lines->push_back({item->PrjMgrLine(), item->Id()});
      }
      return 0;
    });
  }
};

class ColumnEditDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ResetSteelCatalogue();
    std::string name = TX_SOURCE_DIR "/data/UKSteel.dta";
    ASSERT_TRUE(ReadSteelFile(name));
  }
  static void TearDownTestSuite() { ResetSteelCatalogue(); }

  void SetUp() override {
    ProjectInfo = TPRJInfo{};
    ProjectInfo.LoadEntry = leDeadLive;
    CreateItemList();
    CreateDefaultData();
    CreateDefaultStanchData();
    // Item 1: a beam of 4 m carrying 5 kN/m dead: R1 = 5 x 4 / 2 = 10 kN dead, no live.
    auto b = std::make_unique<TBeam>(LoadsOnly, 1, 110, woLoads);
    b->IsNew = false;
    b->Location = "B1";
    b->SetSpan(4);
    BmDataRec d;
    d.TypChar = 'U';
    d.DurChar = 'D';
    d.LdName = "floor";
    d.Ld1XP = "5";
    b->GetLoad(0)->SetData(d);
    b->RedoAll();
    ItemList->Add(std::move(b));
    // Item 2: the column the engineer types in, checking a 203x203x46 UC in S275.
    auto c = std::make_unique<TStanchion>(Stanch, 2, 120, woStanch);
    c->IsNew = false;
    c->Data->Sect = SectionByName("203x203x46 UC");
    c->Data->SSort = soCheck;
    c->Data->Grade = S275;
    c->Data->Base = false;
    column_ = static_cast<TStanchion*>(ItemList->Add(std::move(c)));
  }
  void TearDown() override {
    if (TStanchEditDlg* d = TStanchEditDlg::Open()) {
      if (d->Changed()) OnModal([](QWidget* w) { qobject_cast<ConfirmChangesDialog*>(w)->abandonButton()->click(); });
      d->close();
    }
    Settle();
    txp::DiscardPostedMessages();
    FreeItemList();
    FreeDefaultStanchData();
  }

  TStanchEditDlg* OpenOn(int item) {
    TStanchEditDlg* d = EditColumn(item);
    Settle();
    EXPECT_EQ(d, TStanchEditDlg::Open());
    return d;
  }

  // Types text in a cell through the cell's own editor, confirmed with Enter.
  void TypeInCell(TStanchEditDlg* d, int row, int col, const QString& text) {
    TEditingGrid* g = d->Grid();
    g->setFocus();
    g->setCurrentCell(row - 1, col);
    Settle();
    g->EditCell(row - 1, col);
    Settle();
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : g->viewport()->findChildren<QLineEdit*>())
      if (e->isVisible()) editor = e;
    ASSERT_NE(editor, nullptr) << "no editor in " << row << "/" << col;
    editor->setText(text);
    Key(editor, Qt::Key_Return);
    Settle();
  }

  // Item 3: a second column, 4 m, one load of 50 + 20 kN 100 mm off the flange.
  TStanchion* AddSecondColumn() {
    auto c = std::make_unique<TStanchion>(Stanch, 3, 130, woStanch);
    c->IsNew = false;
    c->Data->Location = "Grid E2";
    c->Data->LengthBelow = 4;
    c->Data->Sect = SectionByName("203x203x46 UC");
    c->Data->SSort = soCheck;
    c->Data->Base = false;
    c->Data->AddLoad()->fData = {'1', "beam", "50", "20", "100"};
    return static_cast<TStanchion*>(ItemList->Add(std::move(c)));
  }

  ColumnMainWindow main_;
  RecordingUserMessages messages_;
  TStanchion* column_ = nullptr;
};

// The column typed in: 3.5 m, effective lengths 1.0L, two eccentric loads.
//   Row 1 (button "1"): 60 kN dead + 30 kN live, 100 mm from the flange face:
//     e = 203.2/2 + 100 = 201.6 mm; Mx = 90 x 0.2016 = 18.144 kNm.
//   Row 2 (B/F, reaction 1 of item 1, then key "3"): 10 kN dead, 0 live, 100 mm from the
//     web face: e = 100 + 7.2/2 = 103.6 mm; My = 10 x 0.1036 = 1.036 kNm.
//   Axial load 90 + 10 = 100 kN.
//   lambda_y = 3500/51.3 = 68.23: pc (Table 17a, 68 -> 126, 69 -> 124) = 125.55 N/mm2;
//   A = 58.7 cm2: Pc = 125.55 x 5870/1000 = 737.0 kN; axial ratio 100/737.0 = 0.1357.
//   pbc,x (Table 4a at L/ry 68.23, D/T = 203.2/11 = 18.47): row 65 180 - 3.47/5 x 2 = 178.61,
//   row 70 179 - 3.47/5 x 5 = 175.53, at 68.23 178.61 - 3.23/5 x 3.08 = 176.62 N/mm2;
//   fbc,x = 18.144 x 1000/450 = 40.32 N/mm2: 40.32/176.62 = 0.2283.
//   pbc,y = 180 N/mm2; Zy = 1550 x 10/(203.6/2) = 152.26 cm3; fbc,y = 1.036 x 1000/152.26
//   = 6.804 N/mm2: 6.804/180 = 0.0378. Sum 0.1357 + 0.2283 + 0.0378 = 0.402.
TEST_F(ColumnEditDialogTest, AColumnTypedInAndAppliedGivesTheWorkedCheck) {
  TStanchEditDlg* d = OpenOn(2);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->windowTitle(), "ITEM 2: COLUMN LOADING");
  EXPECT_FALSE(d->ApplyButton()->isEnabled());
  TypeInto(d->LocationEdit(), "Grid C4");
  TypeInto(d->LengthEdit(), "3.5");
  EXPECT_TRUE(d->ApplyButton()->isEnabled());

  d->Grid()->setFocus();
  Settle();
  ASSERT_TRUE(d->KeyButton('1')->isEnabled());
  d->KeyButton('1')->click();
  Settle();
  EXPECT_EQ(d->Table().Row(1).ActsAt, '1');
  EXPECT_EQ(d->Table().Row(1).OffsetXP, "100");
  TypeInCell(d, 1, lgName, "floor beam");
  TypeInCell(d, 1, lgDead, "60");
  TypeInCell(d, 1, lgLive, "30");
  EXPECT_EQ(d->HintLabel()->text(), "Live load kN");

  bool listed = false;
  OnModal([&listed](QWidget* w) {
    auto* bf = qobject_cast<TBFBeamDialog*>(w);
    ASSERT_NE(bf, nullptr);
    listed = bf->List()->count() == 1 && bf->List()->item(0)->data(Qt::UserRole).toInt() == 1;
    bf->List()->setCurrentRow(0);
    bf->ReactionButton(1)->setChecked(true);
    bf->OKButton()->click();
  });
  d->Grid()->setFocus();
  Settle();
  d->BFButton()->click();
  Settle();
  EXPECT_TRUE(listed);
  EXPECT_EQ(d->Table().Row(2).DeadXP, "#1R1D");
  EXPECT_EQ(d->Table().Row(2).LiveXP, "#1R1L");
  EXPECT_EQ(d->Table().Row(2).OffsetXP, "100");
  d->Grid()->setFocus();
  d->Grid()->setCurrentCell(1, lgPos);
  Key(d->Grid(), Qt::Key_3, "3");
  Settle();
  EXPECT_EQ(d->Table().Row(2).ActsAt, '3');

  const QString folder = OutputFolder();
  ASSERT_TRUE(d->grab().save(folder + "/column_loads.png"));

  d->ApplyButton()->click();
  Settle();
  EXPECT_FALSE(d->Changed());
  EXPECT_EQ(column_->Data->Location, "Grid C4");
  EXPECT_FLOAT_EQ(column_->Data->LengthBelow, 3.5f);
  ASSERT_EQ(column_->Data->LoadList.size(), 2u);
  EXPECT_NEAR(column_->TotLoad, 100.0, 1e-4);
  EXPECT_NEAR(column_->MomentX, 18.144, 0.001);
  EXPECT_NEAR(column_->MomentY, 1.036, 0.001);
  EXPECT_NEAR(column_->StressRatio[1], 0.1357, 0.0005);
  std::string sheet;
  for (const std::string& l : column_->PrintLines) sheet += l + "\n";
  EXPECT_NE(sheet.find("<O>100.00<o>"), std::string::npos) << sheet;  // the total load row
  EXPECT_NE(sheet.find("Sum of stress ratios  [1] + [2] + [3] =<!><e><O>0.402<o>"), std::string::npos) << sheet;
  EXPECT_GE(main_.CountOf(wmItemApplied), 1);
  // The result panel reads the column's sum of stress ratios after the check.
  EXPECT_TRUE(d->SumStressPanel()->text().startsWith("Sum of stress ratios = ")) << d->SumStressPanel()->text().toStdString();

  d->Pages()->setCurrentIndex(1);
  Settle();
  EXPECT_EQ(d->windowTitle(), "ITEM 2: COLUMN DETAILS");
  EXPECT_TRUE(d->CheckButton()->isChecked());
  ASSERT_TRUE(d->grab().save(folder + "/column_section.png"));
  d->Pages()->setCurrentIndex(2);
  Settle();
  EXPECT_EQ(d->windowTitle(), "ITEM 2: COLUMN BASEPLATE DETAILS");
  ASSERT_TRUE(d->grab().save(folder + "/column_base.png"));
  EXPECT_EQ(messages_.BoxCount(), 0u) << messages_.Log().front().AllText();
}

TEST_F(ColumnEditDialogTest, EditsNotYetAppliedSurviveGoingToAnotherWindowAndBack) {
  TStanchEditDlg* d = OpenOn(2);
  QWidget other;
  other.resize(200, 100);
  other.show();
  d->activateWindow();
  Settle();
  TypeInto(d->LocationEdit(), "Grid D1");
  ASSERT_TRUE(d->Changed());
  other.activateWindow();
  Settle();
  d->activateWindow();
  Settle();
  EXPECT_EQ(d->LocationEdit()->text(), "Grid D1");
  EXPECT_TRUE(d->Changed());

  // With nothing changed, coming back reads the column again.
  d->Undo();
  column_->Data->Location = "changed elsewhere";
  other.activateWindow();
  Settle();
  d->activateWindow();
  Settle();
  EXPECT_EQ(d->LocationEdit()->text(), "changed elsewhere");
}

TEST_F(ColumnEditDialogTest, TheTwentySixthLoadIsRefusedWithAMessage) {
  for (int i = 1; i <= 25; ++i) {
    TStnLoad* l = column_->Data->AddLoad();
    l->fData = {'A', "load " + std::to_string(i), "1", "1", ""};
  }
  TStanchEditDlg* d = OpenOn(2);
  d->Grid()->setFocus();
  Settle();
  d->KeyButton('2')->click();
  Settle();
  EXPECT_TRUE(messages_.Contains("at most 25 loads"));
  EXPECT_FALSE(d->Changed());
  EXPECT_EQ(d->Table().LastLoad(), 25);
  EXPECT_EQ(d->Table().Row(25).LdName, "load 25");
  EXPECT_EQ(d->Grid()->rowCount(), 25);
}

TEST_F(ColumnEditDialogTest, AColumnWithMoreLoadsThanTheTableKeepsThemAll) {
  for (int i = 1; i <= 28; ++i) {
    TStnLoad* l = column_->Data->AddLoad();
    l->fData = {'A', "load " + std::to_string(i), "2", "1", ""};
  }
  column_->Data->LengthBelow = 3;
  TStanchEditDlg* d = OpenOn(2);
  EXPECT_EQ(d->Grid()->rowCount(), 28);
  TypeInCell(d, 27, lgDead, "4");
  d->ApplyButton()->click();
  Settle();
  ASSERT_EQ(column_->Data->LoadList.size(), 28u);
  // 27 loads of 2 + 1 kN and one of 4 + 1 kN: 27 x 3 + 5 = 86 kN.
  EXPECT_NEAR(column_->TotLoad, 86.0, 1e-4);
}

// Edits that cannot be written (a length that is no number, an offset typed with letters O
// for noughts) are kept when the user answers "Apply changes" on switching to
// another item and on closing: the dialog stays on its item, says what is wrong, and the
// column keeps what it had.
TEST_F(ColumnEditDialogTest, ChangesThatCannotBeWrittenKeepTheDialogOnItsItem) {
  struct Case {
    const char* what;
    const char* problem;  // a fragment of the message
  };
  const Case cases[] = {{"length", "Length: \"3.5m x\""}, {"offset", "offset \"1OO\""}};
  TStanchion* other = AddSecondColumn();
  txtest::EachRow(cases, [&](const Case& c) {
    SCOPED_TRACE(c.what);
    column_->Data->ZapLoads();
    column_->Data->AddLoad()->fData = {'1', "floor", "40", "10", "100"};
    column_->Data->LengthBelow = 3;
    messages_.Clear();
    TStanchEditDlg* d = OpenOn(2);
    if (std::string(c.what) == "length")
      TypeInto(d->LengthEdit(), "3.5m x");
    else
      TypeInCell(d, 1, lgOffset, "1OO");
    ASSERT_TRUE(d->Changed());

    // Switching to item 3, "Apply changes" to "Column data has changed".
    std::string asked;
    OnModal([&asked](QWidget* w) {
      auto* c = qobject_cast<ConfirmChangesDialog*>(w);
      ASSERT_NE(c, nullptr);
      asked = c->messageLabel()->text().toStdString();
      c->applyButton()->click();
    });
    d->Messages().Send(wmItemIdChanged, 3);
    Settle();
    EXPECT_EQ(asked, "Column data has changed");
    EXPECT_TRUE(messages_.Contains(c.problem));
    EXPECT_EQ(d->ItemId(), 2);
    EXPECT_EQ(d->windowTitle(), "ITEM 2: COLUMN LOADING");
    EXPECT_TRUE(d->Changed());
    EXPECT_EQ(d->LengthEdit()->text(), std::string(c.what) == "length" ? "3.5m x" : "3.00");
    EXPECT_EQ(d->Table().Row(1).OffsetXP, std::string(c.what) == "offset" ? "1OO" : "100");
    EXPECT_FLOAT_EQ(column_->Data->LengthBelow, 3.0f);
    ASSERT_EQ(column_->Data->LoadList.size(), 1u);
    EXPECT_EQ(column_->Data->LoadList[0]->fData.OffsetXP, "100");

    // Closing, Apply to "Column data has changed": the dialog stays open with the edits.
    OnModal([](QWidget* w) { qobject_cast<ConfirmChangesDialog*>(w)->applyButton()->click(); });
    d->close();
    Settle();
    ASSERT_EQ(TStanchEditDlg::Open(), d);
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->Changed());
    EXPECT_FLOAT_EQ(column_->Data->LengthBelow, 3.0f);

    // "Abandon changes" discards them and shows item 3.
    OnModal([](QWidget* w) { qobject_cast<ConfirmChangesDialog*>(w)->abandonButton()->click(); });
    d->Messages().Send(wmItemIdChanged, 3);
    Settle();
    EXPECT_EQ(d->ItemId(), 3);
    EXPECT_FALSE(d->Changed());
    EXPECT_EQ(d->LocationEdit()->text(), "Grid E2");
    EXPECT_EQ(d->LengthEdit()->text(), "4.00");
    EXPECT_FLOAT_EQ(column_->Data->LengthBelow, 3.0f);
    EXPECT_EQ(other->Data->LoadList.size(), 1u);
    d->close();
    Settle();
  });
}

// The field a refusal names gets the keyboard, on its own page, whichever page Apply was
// pressed on: the length and a load's offset on the loads page, the base plate's on the base.
TEST_F(ColumnEditDialogTest, TheFieldARefusalNamesGetsTheKeyboard) {
  struct Case {
    const char* what;
    int typedOn, appliedOn;  // pages: 0 loads, 2 base
    const char* problem;
  };
  const Case cases[] = {{"length", 0, 2, "Length: \"3.5m x\""},
                        {"offset", 0, 2, "offset \"1OO\""},
                        {"base B", 2, 0, "The base plate width B \"2x\" cannot be read"}};
  txtest::EachRow(cases, [&](const Case& c) {
    SCOPED_TRACE(c.what);
    column_->Data->ZapLoads();
    column_->Data->AddLoad()->fData = {'1', "floor", "40", "10", "100"};
    messages_.Clear();
    TStanchEditDlg* d = OpenOn(2);
    d->activateWindow();
    d->Pages()->setCurrentIndex(c.typedOn);
    Settle();
    const std::string what = c.what;
    QWidget* field = what == "length" ? static_cast<QWidget*>(d->LengthEdit())
                     : what == "offset" ? static_cast<QWidget*>(d->Grid())
                                        : static_cast<QWidget*>(d->BaseEdit('B'));
    if (what == "length") TypeInto(d->LengthEdit(), "3.5m x");
    else if (what == "offset") TypeInCell(d, 1, lgOffset, "1OO");
    else TypeInto(d->BaseEdit('B'), "2x");
    d->Pages()->setCurrentIndex(c.appliedOn);
    Settle();
    d->ApplyButton()->setFocus();
    d->ApplyButton()->click();
    Settle();
    EXPECT_TRUE(messages_.Contains(c.problem));
    EXPECT_EQ(d->Pages()->currentIndex(), c.typedOn);
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus == field || (focus != nullptr && field->isAncestorOf(focus)))
        << (focus != nullptr ? focus->metaObject()->className() : "nothing") << " has the keyboard";
    OnModal([](QWidget* w) { qobject_cast<ConfirmChangesDialog*>(w)->abandonButton()->click(); });
    d->close();
    Settle();
  });
}

// The messages the dialog answers: the item it follows, the table cell it opens, the control
// it focuses, and the column worked out again by the steel check.
// A base plate number typed so that it cannot be read ("12,5" on a desktop writing a decimal
// point, "2x", "5W", a fraction of a millimetre, a negative size) was taken as 0 with no word: a
// plate designed in place of the one typed, fcu 20 in place of the strength given. Apply now
// leaves the page unapplied with a message naming the field; the column keeps what it had.
TEST_F(ColumnEditDialogTest, ABasePlateNumberThatCannotBeReadIsNotApplied) {
  struct Case {
    char field;
    const char* name;
    const char* typed;
  };
  const Case cases[] = {{'B', "The base plate width B", "12,5"}, {'B', "The base plate width B", "2x"},
                        {'B', "The base plate width B", "5W"},   {'D', "The base plate depth D", "40.5"},
                        {'D', "The base plate depth D", "-5"},   {'T', "The base plate thickness T", "2x"},
                        {'T', "The base plate thickness T", "5W"}, {'F', "The concrete strength fcu", "2x"},
                        {'F', "The concrete strength fcu", "-5"}};
  column_->Data->BaseB = 300;
  column_->Data->BaseD = 320;
  column_->Data->BaseT = 20;
  column_->Data->fcu = 30;
  txtest::EachRow(cases, [&](const Case& c) {
    SCOPED_TRACE(std::string(1, c.field) + " " + c.typed);
    messages_.Clear();
    TStanchEditDlg* d = OpenOn(2);
    d->Pages()->setCurrentIndex(2);
    Settle();
    TypeInto(d->BaseEdit(c.field), c.typed);
    ASSERT_EQ(d->BaseEdit(c.field)->text().toStdString(), c.typed);
    d->ApplyButton()->click();
    Settle();
    EXPECT_TRUE(messages_.Contains(std::string(c.name) + " \"" + c.typed + "\" cannot be read"));
    EXPECT_TRUE(d->Changed());
    EXPECT_EQ(column_->Data->BaseB, 300);
    EXPECT_EQ(column_->Data->BaseD, 320);
    EXPECT_EQ(column_->Data->BaseT, 20);
    EXPECT_EQ(column_->Data->fcu, 30);
    OnModal([](QWidget* w) { qobject_cast<ConfirmChangesDialog*>(w)->abandonButton()->click(); });
    d->close();
    Settle();
  });
  // Whole millimetres, an expression among them, are applied.
  TStanchEditDlg* d = OpenOn(2);
  d->Pages()->setCurrentIndex(2);
  Settle();
  TypeInto(d->BaseEdit('B'), "2x80");
  TypeInto(d->BaseEdit('F'), "40");
  d->ApplyButton()->click();
  Settle();
  EXPECT_FALSE(d->Changed());
  EXPECT_EQ(column_->Data->BaseB, 160);
  EXPECT_EQ(column_->Data->fcu, 40);
}

TEST_F(ColumnEditDialogTest, TheDialogsOwnMessages) {
  AddSecondColumn();
  column_->Data->AddLoad()->fData = {'A', "roof", "12", "4", "N/A"};
  TStanchEditDlg* d = OpenOn(2);
  d->Messages().Send(wmItemIdChanged, -1);  // never negative: ignored
  EXPECT_EQ(d->ItemId(), 2);
  d->Messages().Post(wmItemIdChanged, 3);
  Settle();
  EXPECT_EQ(d->ItemId(), 3);
  EXPECT_EQ(d->windowTitle(), "ITEM 3: COLUMN LOADING");
  EXPECT_EQ(d->LocationEdit()->text(), "Grid E2");
  d->Messages().Send(wmItemIdChanged, 2);
  EXPECT_EQ(d->Table().Row(1).LdName, "roof");

  // wmEditGridCell: the cell is current and its editor open.
  d->Messages().Send(wmEditGridCell, 1, lgLive);
  Settle();
  EXPECT_EQ(d->Grid()->currentRow(), 0);
  EXPECT_EQ(d->Grid()->currentColumn(), lgLive);
  bool editing = false;
  for (QLineEdit* e : d->Grid()->viewport()->findChildren<QLineEdit*>()) editing = editing || e->isVisible();
  EXPECT_TRUE(editing);
  EXPECT_EQ(d->HintLabel()->text(), "Live load kN");
  d->Messages().Send(wmEditGridCell, 40, lgDead);
  EXPECT_TRUE(messages_.Contains("Column edit error trying to set active cell to 40/3"));

  // wmFocusEditControl: a control of the dialog takes the focus; anything else is reported.
  d->Pages()->setCurrentIndex(2);
  Settle();
  EXPECT_TRUE(d->BaseBox()->hasFocus());
  QLabel stranger;
  d->Messages().Send(wmFocusEditControl, 0, reinterpret_cast<std::intptr_t>(&stranger));
  EXPECT_TRUE(messages_.Contains("Column edit FocusControl error: "));
  d->Pages()->setCurrentIndex(0);
  Settle();
  EXPECT_TRUE(d->LocationEdit()->hasFocus());

  // wmSteelCheckDone with nothing changed reads the column again.
  column_->Data->Location = "Grid F1";
  d->Messages().Send(wmSteelCheckDone);
  EXPECT_EQ(d->LocationEdit()->text(), "Grid F1");
  EXPECT_FALSE(d->Changed());
  // With edits not yet applied they stay; the section the check chose is shown.
  TypeInto(d->LocationEdit(), "Grid F2");
  column_->Data->Sect = SectionByName("254x254x73 UC");
  ASSERT_NE(column_->Data->Sect, nullptr);
  d->Messages().Send(wmSteelCheckDone);
  EXPECT_EQ(d->LocationEdit()->text(), "Grid F2");
  EXPECT_TRUE(d->Changed());
  EXPECT_EQ(d->SectionButton()->text().remove('&'), "254x254x73 UC");
}

// The table's focus opens the hint panel with the copy and delete buttons and enables the
// position buttons; leaving it for another field keeps them on while the table has a current
// row (so that Shift+Tab from later fields reaches them), and only the selection goes quiet.
TEST_F(ColumnEditDialogTest, TheHintPanelAndPositionButtonsFollowTheTablesFocus) {
  column_->Data->AddLoad()->fData = {'A', "roof", "12", "4", "N/A"};
  TStanchEditDlg* d = OpenOn(2);
  d->activateWindow();
  Settle();
  EXPECT_FALSE(d->HintPanel()->isVisible());
  EXPECT_FALSE(d->KeyButton('A')->isEnabled());
  EXPECT_FALSE(d->BFButton()->isEnabled());
  EXPECT_EQ(d->PositionPanel()->toolTip(), "Click on grid to activate buttons");

  d->Grid()->setFocus();
  d->Grid()->setCurrentCell(0, lgPos);
  Settle();
  EXPECT_TRUE(d->HintPanel()->isVisible());
  EXPECT_TRUE(d->CopyButton()->isVisible());
  EXPECT_TRUE(d->CutButton()->isEnabled());
  EXPECT_TRUE(d->KeyButton('4')->isEnabled());
  EXPECT_TRUE(d->BFButton()->isEnabled());
  EXPECT_EQ(d->PositionPanel()->toolTip(), "");
  EXPECT_EQ(d->HintLabel()->text(), "A: Axial; 1/2: Offset from major axis; 3/4: do. minor; '-': Delete");
  EXPECT_EQ(d->Grid()->palette().color(QPalette::Active, QPalette::Highlight), QColor(Qt::yellow));
  ASSERT_TRUE(d->grab().save(txtest::PictureFolder("column-dialogs") + "/column_loads_focused.png"));

  d->LocationEdit()->setFocus();
  Settle();
  EXPECT_TRUE(d->HintPanel()->isVisible());
  EXPECT_TRUE(d->CopyButton()->isVisible());
  EXPECT_TRUE(d->KeyButton('4')->isEnabled());
  EXPECT_TRUE(d->BFButton()->isEnabled());
  EXPECT_EQ(d->Grid()->palette().color(QPalette::Active, QPalette::Highlight), QColor(0xB6, 0xCA, 0xEA));
}

// A row dragged by its number moves there; the rows between shift by one and the order is
// what Apply writes.
TEST_F(ColumnEditDialogTest, ARowDraggedByItsNumberMovesItsLoad) {
  for (const char* name : {"first", "second", "third"}) column_->Data->AddLoad()->fData = {'A', name, "1", "1", "N/A"};
  TStanchEditDlg* d = OpenOn(2);
  TEditingGrid* g = d->Grid();
  auto centre = [g](int row, int col) { return g->visualRect(g->model()->index(row, col)).center(); };
  Mouse(g->viewport(), QEvent::MouseButtonPress, centre(0, lgNumber));
  Mouse(g->viewport(), QEvent::MouseButtonRelease, centre(2, lgNumber));
  Settle();
  EXPECT_TRUE(d->Changed());
  EXPECT_EQ(d->Table().Row(1).LdName, "second");
  EXPECT_EQ(d->Table().Row(2).LdName, "third");
  EXPECT_EQ(d->Table().Row(3).LdName, "first");
  EXPECT_EQ(g->CellText(2, lgName), "first");
  // Pressed on a load's text instead of its number, nothing moves.
  Mouse(g->viewport(), QEvent::MouseButtonPress, centre(0, lgName));
  Mouse(g->viewport(), QEvent::MouseButtonRelease, centre(1, lgName));
  Settle();
  EXPECT_EQ(d->Table().Row(1).LdName, "second");
  d->ApplyButton()->click();
  Settle();
  ASSERT_EQ(column_->Data->LoadList.size(), 3u);
  EXPECT_EQ(column_->Data->LoadList[0]->fData.LdName, "second");
  EXPECT_EQ(column_->Data->LoadList[2]->fData.LdName, "first");
}

// The place and height go through the settings; the tabs are drawn in the tab colours unless
// the settings ask for the visual style.
TEST_F(ColumnEditDialogTest, PlaceHeightAndTabsGoThroughTheSettings) {
  RegisterSettingsGlue();
  AppSettings.Places.StanchionEditLeft = 30;
  AppSettings.Places.StanchionEditTop = 20;
  AppSettings.Places.StanchionEditHeight = 640;
  AppSettings.TabsUseTheme = false;
  ApplySettingsClients();
  TStanchEditDlg* d = OpenOn(2);
  EXPECT_EQ(d->height(), std::max(640, d->minimumHeight()));
  auto* tabs = qobject_cast<ColourTabBar*>(d->Pages()->tabBar());
  ASSERT_NE(tabs, nullptr);
  EXPECT_FALSE(tabs->themed());
  d->resize(d->width(), d->minimumHeight() + 30);
  d->move(40, 35);  // the frame, as the user drags it
  const QPoint client = d->geometry().topLeft();  // what is kept and put back
  const int kept = d->height();
  d->close();
  Settle();
  AppSettings.Places = TWindowPlaces{};
  CollectSettingsClients();
  EXPECT_EQ(AppSettings.Places.StanchionEditHeight, kept);
  EXPECT_EQ(AppSettings.Places.StanchionEditLeft, client.x());
  EXPECT_EQ(AppSettings.Places.StanchionEditTop, client.y());

  AppSettings.TabsUseTheme = true;
  ApplySettingsClients();
  d = OpenOn(2);
  tabs = qobject_cast<ColourTabBar*>(d->Pages()->tabBar());
  ASSERT_NE(tabs, nullptr);
  EXPECT_TRUE(tabs->themed());
  d->close();
  Settle();
  AppSettings.TabsUseTheme = false;
  UnregisterSettingsGlue();
}

// A description picked from the drop-down list of an empty row makes it an axial load and
// takes the caret on to its dead load.
TEST_F(ColumnEditDialogTest, ADescriptionPickedFromTheListStartsAnAxialLoad) {
  TStanchEditDlg* d = OpenOn(2);
  TEditingGrid* g = d->Grid();
  g->setFocus();
  g->setCurrentCell(0, lgName);
  Settle();
  g->EditCell(0, lgName);
  Settle();
  QComboBox* combo = nullptr;
  for (QComboBox* c : g->viewport()->findChildren<QComboBox*>())
    if (c->isVisible()) combo = c;
  ASSERT_NE(combo, nullptr);
  ASSERT_GT(combo->count(), 0);
  const std::string picked = combo->itemText(0).toStdString();
  combo->setCurrentIndex(0);
  emit combo->activated(0);
  Settle();
  EXPECT_EQ(d->Table().Row(1).LdName, picked);
  EXPECT_EQ(d->Table().Row(1).ActsAt, 'A');
  EXPECT_EQ(g->currentRow(), 0);
  EXPECT_EQ(g->currentColumn(), lgDead);
  EXPECT_TRUE(d->Changed());
}

}  // namespace

// The column's load grid in a dead + live project: every column whole in sight as the dialog
// opens, after a long load is typed and the caret moves on, and with the dialog as tall as a
// 1366 x 768 screen allows. The family boxes read the abbreviations, the descriptions are
// their hints.
TEST_F(ColumnEditDialogTest, TheLoadGridShowsEveryColumnAndTheFamiliesTheirAbbreviations) {
  TStanchEditDlg* d = OpenOn(2);
  ASSERT_NE(d, nullptr);
  TEditingGrid* g = d->Grid();
  ASSERT_FALSE(g->isColumnHidden(lgLive));
  EXPECT_EQ(ColumnsOutOfView(g), "");
  TypeInCell(d, 1, lgPos, "1");
  TypeInCell(d, 1, lgDead, "#1R1D + 12.5 + 7.25");
  g->setCurrentCell(0, lgOffset);
  Settle();
  EXPECT_EQ(ColumnsOutOfView(g), "");
  d->resize(d->width(), 700);
  Settle();
  EXPECT_EQ(ColumnsOutOfView(g), "");
  ASSERT_TRUE(d->grab().save(OutputFolder() + "/column_loads_1366x768.png"));
  for (QCheckBox* box : d->findChildren<QCheckBox*>()) {
    if (!box->objectName().startsWith("cbStlUse")) continue;
    EXPECT_LE(box->text().size(), 6) << box->text().toStdString();
    EXPECT_FALSE(box->toolTip().isEmpty()) << box->text().toStdString();
  }
}
