// The beam edit dialog on a project's beams, driven as the user drives it: typing in the
// span and the load table, bringing a reaction forward from the list, Apply (the beam and
// its sheet recalculated), Close with unapplied changes (asked, and the beam kept), and the
// loads that must not reach a beam unnoticed. Pictures of the dialog go to the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "core/gui/EditingGrid.h"
#include "BeamPageAnswers.h"
#include "beam/BeamEditPlaces.h"
#include "beam/gui/BeamEditDialog.h"
#include "beam/gui/BroughtForwardChoice.h"
#include "core/expr/ExprCorrector.h"
#include "core/gui/ConfirmChangesDialog.h"
#include "core/gui/ModalHelper.h"
#include "core/UserMessages.h"
#include "fakes/RecordingUserMessages.h"
#include "PictureFolder.h"

using namespace beamedit;

namespace {

QString OutputFolder() { return txtest::PictureFolder("beam-dialogs"); }
using txtest::Settle;

void Key(QWidget* w, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &release);
}

// Types text into an edit field as keys, after selecting what it holds.
void TypeInto(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  for (QChar c : text) Key(edit, c.unicode() >= 'a' && c.unicode() <= 'z' ? Qt::Key_A + (c.unicode() - 'a') : c.unicode(), QString(c));
}

float Reaction(TBeam* b, int n) { return b->React(n, TWhichLoads{duNA, duDead, duLive}, eqNoFactor); }

bool HasLine(const TLines& lines, const std::string& fragment) {
  for (const std::string& l : lines)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

class BeamEditDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProjectInfo = TPRJInfo{};
    ProjectInfo.LoadEntry = leTotal;
    CreateItemList();
    // Item 1: 5 kN/m over 4 m: R1 = R2 = 5 x 4 / 2 = 10 kN.
    first_ = AddBeam(1, "B1", 4, {{'U', "floor", "5", "", ""}});
    // Item 2: the beam the engineer types in; item 3 comes after it.
    second_ = AddBeam(2, "B2", 3, {});
    third_ = AddBeam(3, "B3", 2, {{'P', "post", "#2R1", "1", ""}});
  }
  void TearDown() override {
    if (TLoadEditDlg* d = TLoadEditDlg::Open()) {
      if (d->LoadsChanged())
        OnModal([](QWidget* w) { qobject_cast<ConfirmChangesDialog*>(w)->abandonButton()->click(); });
      d->SetItemId(0);
      d->close();
    }
    Settle();
    txp::DiscardPostedMessages();
    FreeItemList();
  }

  TLoadEditDlg* OpenOn(int item) {
    EditLoads(item, 0);
    Settle();
    TLoadEditDlg* d = TLoadEditDlg::Open();
    EXPECT_NE(d, nullptr);
    return d;
  }

  // Types text in a cell through the cell's own editor, confirmed with Enter.
  void TypeInCell(TLoadEditDlg* d, int row, int col, const QString& text) {
    TEditingGrid* g = d->Grid();
    g->setFocus();
    g->setCurrentCell(row - 1, col);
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

  // A letter typed on the table with no editor open (the type and duration columns).
  void TypeLetter(TLoadEditDlg* d, int row, int col, char letter) {
    d->Grid()->setFocus();
    d->Grid()->setCurrentCell(row - 1, col);
    Key(d->Grid(), Qt::Key_A + (letter - 'A'), QString(QChar(letter)));
    Settle();
  }

  ScopedNumberFormat format_{'.', ','};
  RecordingUserMessages messages_;
  ScopedExprCorrector noCorrector_{nullptr};
  BeamPageMainWindow main_;
  TBeam* first_ = nullptr;
  TBeam* second_ = nullptr;
  TBeam* third_ = nullptr;
};

}  // namespace

TEST_F(BeamEditDialogTest, TypeASpanAndLoadsBringAReactionForwardAndApply) {
  TLoadEditDlg* d = OpenOn(2);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->windowTitle(), "ITEM 2: BEAM LOADING");
  EXPECT_EQ(d->SpanEdit()->text(), "3.0");
  EXPECT_FALSE(d->ApplyButton()->isEnabled());

  TypeInto(d->SpanEdit(), "6");
  EXPECT_EQ(d->SpanEdit()->text(), "6");
  EXPECT_TRUE(d->ApplyButton()->isEnabled());

  // Row 1: a UDL of 2.5 x 4.8 / 2 = 6 kN/m.
  TypeLetter(d, 1, lcType, 'U');
  TypeInCell(d, 1, lcName, "roof");
  TypeInCell(d, 1, lcW1, "2.5 x 4.8/2");
  // Row 2: 12 kN at 2 m.
  TypeLetter(d, 2, lcType, 'P');
  TypeInCell(d, 2, lcW1, "12");
  TypeInCell(d, 2, lcStart, "2");
  EXPECT_EQ(d->Table().Row(1).ThruXP, "L");  // a UDL covers the span
  EXPECT_EQ(d->HintLabel()->text().toStdString(), "Load position m. from R1");

  // Row 3: reaction R1 of item 1 (10 kN) chosen from the list, acting 1.5 m from R1.
  bool listed = false;
  OnModal([&listed](QWidget* w) {
    auto* bf = qobject_cast<TBFBeamDialog*>(w);
    ASSERT_NE(bf, nullptr);
    // Only item 1 comes before item 2: item 3 cannot be chosen.
    listed = bf->List()->count() == 1 && bf->List()->item(0)->data(Qt::UserRole).toInt() == 1;
    bf->List()->setCurrentRow(0);
    bf->ReactionButton(1)->setChecked(true);
    bf->PositionEdit()->setText("1.50");
    bf->OKButton()->click();
  });
  d->BFButton()->click();
  Settle();
  EXPECT_TRUE(listed);
  ASSERT_EQ(d->Table().LoadCount(), 3);
  EXPECT_EQ(d->Table().Row(3).Ld1XP, "#1R1");
  EXPECT_EQ(d->Table().Row(3).FromXP, "1.50");
  EXPECT_EQ(d->Table().Row(3).LdName, "Beam: B1 : R1");

  ASSERT_TRUE(d->Apply());
  Settle();
  EXPECT_FALSE(d->LoadsChanged());
  EXPECT_FALSE(d->ApplyButton()->isEnabled());
  ASSERT_EQ(main_.Of(wmItemApplied).size(), 1u);
  EXPECT_EQ(main_.Of(wmItemApplied)[0].wParam, 2);
  EXPECT_EQ(main_.Of(wmItemApplied)[0].lParam, 0);

  // By hand, span 6 m:
  //   UDL 6 kN/m:      36 kN, R1 = R2 = 18
  //   12 kN at 2 m:    R2 = 12 x 2 / 6 = 4,     R1 = 8
  //   10 kN at 1.5 m:  R2 = 10 x 1.5 / 6 = 2.5, R1 = 7.5
  //   R1 = 18 + 8 + 7.5 = 33.5 kN, R2 = 18 + 4 + 2.5 = 24.5 kN, total 58 kN.
  EXPECT_FLOAT_EQ(second_->Span(), 6.0f);
  ASSERT_EQ(second_->Loads.size(), 3u);
  EXPECT_EQ(second_->Loads[0]->OwnerId(), 2);
  EXPECT_NEAR(Reaction(second_, 1), 33.5, 1e-4);
  EXPECT_NEAR(Reaction(second_, 2), 24.5, 1e-4);
  EXPECT_TRUE(HasLine(second_->DispLines, "<O>33.50<o><!><O>24.50<o>"));
  EXPECT_TRUE(HasLine(second_->DispLines, "Total load: 58.00 kN"));
  EXPECT_TRUE(HasLine(second_->DispLines, "10.00 [B/F]"));
  // Item 3 brings R1 of item 2 forward: 33.5 kN at 1 m on 2 m gives 16.75 at each end.
  EXPECT_NEAR(Reaction(third_, 1), 16.75, 1e-3);

  // The dialog reads the beam back as it now is.
  EXPECT_EQ(d->SpanEdit()->text(), "6.0");
  EXPECT_EQ(d->Table().Row(1).Ld1XP, "2.5 x 4.8/2");
  ASSERT_TRUE(d->grab().toImage().save(OutputFolder() + "/beam_edit_dialog.png"));
}

TEST_F(BeamEditDialogTest, CloseAfterEditsAsksAndAbandonKeepsTheBeam) {
  TLoadEditDlg* d = OpenOn(1);
  ASSERT_NE(d, nullptr);
  TypeInto(d->SpanEdit(), "5");
  TypeInCell(d, 1, lcW1, "8");
  TypeLetter(d, 2, lcType, 'P');
  TypeInCell(d, 2, lcW1, "3");
  ASSERT_TRUE(d->LoadsChanged());

  // "Cancel" keeps the dialog open, with the edits.
  QString asked;
  OnModal([&asked](QWidget* w) {
    auto* c = qobject_cast<ConfirmChangesDialog*>(w);
    ASSERT_NE(c, nullptr);
    asked = c->windowTitle() + " / " + c->messageLabel()->text();
    c->cancelButton()->click();
  });
  d->CloseButton()->click();
  Settle();
  EXPECT_EQ(asked, "Item 1 / Load data has changed");
  ASSERT_EQ(TLoadEditDlg::Open(), d);
  EXPECT_TRUE(d->LoadsChanged());

  // "Abandon changes" closes it; the beam is as it was.
  OnModal([](QWidget* w) { qobject_cast<ConfirmChangesDialog*>(w)->abandonButton()->click(); });
  d->CloseButton()->click();
  Settle();
  EXPECT_EQ(TLoadEditDlg::Open(), nullptr);
  EXPECT_FLOAT_EQ(first_->Span(), 4.0f);
  ASSERT_EQ(first_->Loads.size(), 1u);
  EXPECT_EQ(first_->Loads[0]->Typed().Ld1XP, "5");
  EXPECT_EQ(main_.CountOf(wmItemApplied), 0);
  EXPECT_NEAR(Reaction(first_, 1), 10.0, 1e-5);
}

TEST_F(BeamEditDialogTest, SwitchingBeamsWithUnappliedLoadsCanApplyThem) {
  TLoadEditDlg* d = OpenOn(1);
  ASSERT_NE(d, nullptr);
  TypeInCell(d, 1, lcW1, "7");
  OnModal([](QWidget* w) { qobject_cast<ConfirmChangesDialog*>(w)->applyButton()->click(); });
  EditLoads(2, 0);
  Settle();
  EXPECT_EQ(d->ItemId(), 2);
  EXPECT_EQ(first_->Loads[0]->Typed().Ld1XP, "7");
  // 7 kN/m over 4 m: 14 kN at each end.
  EXPECT_NEAR(Reaction(first_, 1), 14.0, 1e-5);
  ASSERT_EQ(main_.Of(wmItemApplied).size(), 1u);
  EXPECT_EQ(main_.Of(wmItemApplied)[0].wParam, 1);
}

TEST_F(BeamEditDialogTest, ALoadThatWouldBecomeZeroIsNotApplied) {
  TLoadEditDlg* d = OpenOn(2);
  ASSERT_NE(d, nullptr);
  TypeLetter(d, 1, lcType, 'U');
  TypeInCell(d, 1, lcW1, "1 2");  // neither a number nor an expression
  EXPECT_TRUE(messages_.Contains("Bad expression >1 2<"));
  // A forward reference typed by hand: item 3 comes after item 2.
  TypeLetter(d, 2, lcType, 'P');
  TypeInCell(d, 2, lcW1, "#3R1");
  TypeInCell(d, 2, lcStart, "1");
  messages_.Clear();
  EXPECT_FALSE(d->Apply());
  EXPECT_TRUE(messages_.Contains("Loads not applied"));
  EXPECT_TRUE(messages_.Contains("Row 1, W1: Bad expression >1 2<"));
  EXPECT_TRUE(messages_.Contains("comes after this item"));
  EXPECT_TRUE(second_->Loads.empty());
  EXPECT_EQ(main_.CountOf(wmItemApplied), 0);
  EXPECT_TRUE(d->LoadsChanged());
  EXPECT_EQ(d->Grid()->currentRow(), 0);  // the first problem is made current

  // Mended, the loads go through: 4 kN/m over 3 m and 2 kN of item 1's R2.
  TypeInCell(d, 1, lcW1, "4");
  TypeInCell(d, 2, lcW1, "#1R2");
  ASSERT_TRUE(d->Apply());
  // R1 = 4 x 3 / 2 + 10 x (3 - 1) / 3 = 6 + 6.667 = 12.667 kN.
  EXPECT_NEAR(Reaction(second_, 1), 12.6667, 1e-3);
}

TEST_F(BeamEditDialogTest, MoreLoadsThanTheTableHoldsAreAllKept) {
  std::vector<TypedLoad> many;
  for (int i = 0; i < 55; ++i) many.push_back({'P', "p" + std::to_string(i + 1), "1", "1", ""});
  TBeam* big = AddBeam(4, "B4", 5, many);
  TLoadEditDlg* d = OpenOn(4);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Grid()->rowCount(), 55);
  TypeInCell(d, 55, lcW1, "2");
  d->CopyButton()->setEnabled(true);
  d->CopySelected();
  EXPECT_TRUE(messages_.Contains("No room to append extra loads"));
  ASSERT_TRUE(d->Apply());
  ASSERT_EQ(big->Loads.size(), 55u);
  EXPECT_EQ(big->Loads[54]->Typed().LdName, "p55");
  // 54 x 1 kN + 2 kN = 56 kN, each at 1 m of 5 m: R2 = 56 / 5 = 11.2 kN.
  EXPECT_NEAR(Reaction(big, 2), 11.2, 1e-3);
}

TEST_F(BeamEditDialogTest, TypingFiltersAndTheSpanKeys) {
  TLoadEditDlg* d = OpenOn(2);
  ASSERT_NE(d, nullptr);
  TypeLetter(d, 1, lcType, 'X');  // dropped
  EXPECT_EQ(d->Table().Row(1).TypChar, '-');
  EXPECT_FALSE(d->LoadsChanged());
  TypeLetter(d, 1, lcType, 'R');
  EXPECT_EQ(d->Table().Row(1).TypChar, 'R');
  EXPECT_EQ(d->Grid()->currentColumn(), lcName);  // no duration column in a total project
  EXPECT_TRUE(d->Grid()->isColumnHidden(lcDur));

  d->SpanEdit()->setText("0.5");
  Key(d->SpanEdit(), Qt::Key_PageDown);
  EXPECT_EQ(d->SpanEdit()->text(), "0.0");
  Key(d->SpanEdit(), Qt::Key_Up);
  EXPECT_EQ(d->SpanEdit()->text(), "0.1");
  Key(d->SpanEdit(), Qt::Key_PageUp);
  EXPECT_EQ(d->SpanEdit()->text(), "1.1");
  // The spin button steps a tenth and writes three decimals at most; never below 0.
  d->SpanUpButton()->click();
  EXPECT_EQ(d->SpanEdit()->text(), "1.2");
  d->SpanEdit()->setText("0");
  d->SpanDownButton()->click();
  EXPECT_EQ(d->SpanEdit()->text(), "0");
}

TEST_F(BeamEditDialogTest, DeadAndLiveEntryBringsBothPartsAndRowsMove) {
  ProjectInfo.LoadEntry = leDeadLive;
  TLoadEditDlg* d = OpenOn(2);
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->Grid()->isColumnHidden(lcDur));
  TypeLetter(d, 1, lcType, 'P');
  EXPECT_EQ(d->Grid()->currentColumn(), lcDur);  // the duration comes next
  TypeLetter(d, 1, lcDur, 'D');
  TypeInCell(d, 1, lcW1, "3");
  TypeInCell(d, 1, lcStart, "1");
  EXPECT_EQ(d->Table().Row(1).DurChar, 'D');

  OnModal([](QWidget* w) {
    auto* bf = qobject_cast<TBFBeamDialog*>(w);
    bf->List()->setCurrentRow(0);
    bf->ReactionButton(2)->setChecked(true);
    bf->OKButton()->click();
  });
  d->BFButton()->click();
  Settle();
  ASSERT_EQ(d->Table().LoadCount(), 3);
  EXPECT_EQ(d->Table().Row(2).Ld1XP, "#1R2D");
  EXPECT_EQ(d->Table().Row(2).DurChar, 'D');
  EXPECT_EQ(d->Table().Row(3).Ld1XP, "#1R2L");
  EXPECT_EQ(d->Table().Row(3).DurChar, 'L');
  EXPECT_EQ(d->Table().Row(3).FromXP, "0.00");
  EXPECT_EQ(d->Grid()->currentRow(), 3);  // on to the row after the new ones

  // The live part dragged by its number to the top.
  d->Grid()->verticalHeader()->moveSection(2, 0);
  Settle();
  EXPECT_EQ(d->Grid()->verticalHeader()->logicalIndex(0), 0);  // the numbers stay in order
  EXPECT_EQ(d->Table().Row(1).Ld1XP, "#1R2L");
  EXPECT_EQ(d->Table().Row(2).Ld1XP, "3");
  EXPECT_EQ(d->Table().Row(3).Ld1XP, "#1R2D");
  ASSERT_TRUE(d->Apply());
  ASSERT_EQ(second_->Loads.size(), 3u);
  EXPECT_EQ(second_->Loads[0]->Typed().Ld1XP, "#1R2L");
  EXPECT_EQ(second_->Loads[2]->Typed().Ld1XP, "#1R2D");
  ASSERT_TRUE(d->grab().toImage().save(OutputFolder() + "/beam_edit_dialog_dead_live.png"));
}

TEST(BroughtForwardChoiceDialog, ListingCancelAndColumnsWithoutPosition) {
  ScopedNumberFormat format('.', ',');
  RecordingUserMessages messages;
  ProjectInfo = TPRJInfo{};
  CreateItemList();
  AddBeam(1, "B1", 4, {{'U', "floor", "5", "", ""}});
  AddBeam(2, "Grid line 7 between A and B", 5, {});
  AddBeam(3, "B3", 5, {});
  {
    BeamPageMainWindow main;
    // Cancel leaves the caption and the position as the caller had them.
    int item = 9, reaction = 9;
    std::string at = "keep", caption = "mine";
    OnModal([](QWidget* w) { qobject_cast<TBFBeamDialog*>(w)->CancelButton()->click(); });
    SelectBFLoad(3, item, reaction, at, caption);
    EXPECT_EQ(item, 0);
    EXPECT_EQ(reaction, 0);
    EXPECT_EQ(at, "keep");
    EXPECT_EQ(caption, "mine");

    // R2 of item 2; the position starts at 0.00 and steps with the arrow keys.
    at.clear();
    OnModal([](QWidget* w) {
      auto* bf = qobject_cast<TBFBeamDialog*>(w);
      EXPECT_EQ(bf->List()->count(), 2);
      EXPECT_EQ(bf->PositionEdit()->text(), "0.00");
      bf->List()->setCurrentRow(1);
      bf->ReactionButton(2)->setChecked(true);
      Key(bf->PositionEdit(), Qt::Key_PageUp);
      Key(bf->PositionEdit(), Qt::Key_Up);
      bf->grab().toImage().save(OutputFolder() + "/brought_forward_choice.png");
      bf->OKButton()->click();
    });
    SelectBFLoad(3, item, reaction, at, caption);
    EXPECT_EQ(item, 2);
    EXPECT_EQ(reaction, 2);
    EXPECT_EQ(at, "1.10");
    EXPECT_EQ(caption, "Beam: Grid line 7 : R2");

    // The first item has nothing before it: OK returns no item. "N/A" hides the position.
    at = "N/A";
    OnModal([](QWidget* w) {
      auto* bf = qobject_cast<TBFBeamDialog*>(w);
      EXPECT_EQ(bf->List()->count(), 0);
      EXPECT_FALSE(bf->PositionEdit()->isVisible());
      bf->OKButton()->click();
    });
    SelectBFLoad(1, item, reaction, at, caption);
    EXPECT_EQ(item, 0);
    EXPECT_EQ(at, "N/A");
  }
  FreeItemList();
}

// The items are renumbered while the dialog holds unapplied loads for item 5: it follows
// its beam to number 4 without asking anything, and the reaction brought forward from item
// 4 (now 3) keeps pointing at that beam, not at the dialog's own.
TEST_F(BeamEditDialogTest, ARenumberingKeepsTheDialogAndItsEditsOnItsBeam) {
  // Item 4: 2 kN/m over 6 m: R1 = R2 = 2 x 6 / 2 = 6 kN.
  TBeam* roof = AddBeam(4, "B4", 6, {{'U', "roof", "2", "", ""}});
  TBeam* edited = AddBeam(5, "B5", 4, {});
  TLoadEditDlg* d = OpenOn(5);
  ASSERT_NE(d, nullptr);
  TypeLetter(d, 1, lcType, 'P');
  TypeInCell(d, 1, lcW1, "#4R1");
  TypeInCell(d, 1, lcStart, "1");
  ASSERT_TRUE(d->LoadsChanged());

  // Item 1 goes (nothing uses it): 2..5 become 1..4.
  ItemList->AtFree(0);
  ItemList->Renumber();
  ASSERT_EQ(roof->Id(), 3);
  ASSERT_EQ(edited->Id(), 4);
  // Any question put while the dialog follows its beam is noted and closed (so that the
  // test fails instead of waiting for an answer).
  bool asked = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&asked] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      asked = true;
      modal->close();
    }
  });
  watch.start(10);
  const TRenumbering moved{{2, 1}, {3, 2}, {4, 3}, {5, 4}};
  d->Messages().Send(wmItemIdChanged, 4, reinterpret_cast<std::intptr_t>(&moved));
  Settle();
  watch.stop();
  EXPECT_FALSE(asked) << "the edits belong to the same beam: nothing to settle";
  EXPECT_EQ(d->ItemId(), 4);
  EXPECT_EQ(d->windowTitle(), "ITEM 4: BEAM LOADING");
  EXPECT_TRUE(d->LoadsChanged());
  EXPECT_EQ(d->Table().Row(1).Ld1XP, "#3R1");
  EXPECT_EQ(main_.Of(wmItemApplied).size(), 0u) << "nothing written on the way";

  ASSERT_TRUE(d->Apply());
  Settle();
  // By hand: 6 kN at 1 m on a 4 m span: R1 = 6 x 3 / 4 = 4.5 kN, R2 = 6 x 1 / 4 = 1.5 kN.
  ASSERT_EQ(edited->Loads.size(), 1u);
  EXPECT_NEAR(Reaction(edited, 1), 4.5, 1e-4);
  EXPECT_NEAR(Reaction(edited, 2), 1.5, 1e-4);
  EXPECT_TRUE(roof->Loads.size() == 1u) << "the beam now numbered 4 before was not touched";
}

// The copy, delete and B/F buttons and the hint are there while the table has the focus,
// and the table part grows by their height so that the rows keep their room; the focus
// going to "B/F load" keeps them, going to the location field hides them.
TEST_F(BeamEditDialogTest, ThePanelUnderTheTableComesAndGoesWithTheTablesFocus) {
  // The table part at its first height (not what a dialog closed before left), so that the
  // notes part has room to give.
  BeamEditPlaces().LoadSplitter = TBeamEditPlaces{}.LoadSplitter;
  TLoadEditDlg* d = OpenOn(1);
  ASSERT_NE(d, nullptr);
  d->resize(640, 600);
  d->activateWindow();
  d->LocationEdit()->setFocus();
  Settle();
  EXPECT_FALSE(d->ButtonPanel()->isVisible());
  EXPECT_EQ(d->Grid()->toolTip(), "Click here to enter loads");
  const int rowsRoom = d->Grid()->height();

  d->Grid()->setFocus();
  Settle();
  EXPECT_TRUE(d->ButtonPanel()->isVisible());
  EXPECT_EQ(d->Grid()->toolTip(), "Press F2 or double click\non a cell to edit contents");
  EXPECT_NEAR(d->Grid()->height(), rowsRoom, 2) << "the table part grew by the panel";
  ASSERT_TRUE(d->grab().save(OutputFolder() + "/beam_edit_table_focused.png"));

  d->BFButton()->setFocus();
  Settle();
  EXPECT_TRUE(d->ButtonPanel()->isVisible()) << "B/F load keeps the panel";
  d->Grid()->setFocus();
  d->LocationEdit()->setFocus();
  Settle();
  EXPECT_FALSE(d->ButtonPanel()->isVisible());
  EXPECT_EQ(d->Grid()->toolTip(), "Click here to enter loads");
  EXPECT_NEAR(d->Grid()->height(), rowsRoom, 2);
}
