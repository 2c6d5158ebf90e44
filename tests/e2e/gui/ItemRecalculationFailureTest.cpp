// A calculation that fails in the middle of an edit, over the sample, through the beam edit
// dialog as the engineer uses it: applying the roof beam works out the column and the post
// that bring its reactions forward, and when the column's reaction cannot be had the failure
// is the column's (its "!!!", its sheet, a box naming item 6) while the post and the roof
// beam are still worked out and the project is marked changed; a beam that cannot be read
// when the dialog is switched to it leaves the dialog on the beam it showed. The failures
// are made by a main-window answer that raises an error, as a calculation error would.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <stdexcept>

#include "TypeKeys.h"
#include "PageEditorSession.h"
#include "beam/gui/BeamEditDialog.h"
#include "core/model/AbstractBeam.h"
#include "platform/channel/MainChannel.h"
#include "shell/ItemDataAnswers.h"
#include "shell/ItemDataMessages.h"
#include "steel/column/Stanchion.h"
#include "timber/TimberPost.h"

class ItemRecalculationFailure : public PageEditorSession {
 protected:
  void TearDown() override {
    // The main window's own answers back in place.
    if (MainWindow() != nullptr) {
      InstallItemDataAnswers(*MainWindow());
      InstallBeamDataMessages(*MainWindow());
    }
    PageEditorSession::TearDown();
  }

  // Types text over what the field holds, as keys.
  static void TypeInto(QLineEdit* edit, const QString& text) { txtest::TypeInto(edit, text); }
};

// The roof beam's span typed as 6 m and applied. Its reactions become 3 x 6 / 2 = 9 kN dead
// and 1.5 x 6 / 2 = 4.5 kN live at each end. The first request for a right-hand reaction
// (the column's "#1R2D") raises an error: the column fails with it; the post, worked out
// after it, carries 9 + 4.5 + its own 2 = 15.5 kN; the roof beam shows its 6 m.
TEST_F(ItemRecalculationFailure, AnItemThatFailsWhileItsSourceIsAppliedKeepsTheFailureAndTheRestGoOn) {
  TLoadEditDlg* dlg = EditItem<TLoadEditDlg>(1);
  ASSERT_NE(dlg, nullptr);
  ASSERT_EQ(dlg->ItemId(), 1);
  TypeInto(dlg->SpanEdit(), QStringLiteral("6"));
  ASSERT_TRUE(dlg->ApplyButton()->isEnabled());

  bool failed = false;
  MainWindow()->SetHandler(wmGetReaction, [&failed](txp::TMsgParam w, txp::TMsgParam l) -> txp::TMsgResult {
    if (!failed && (l & 0xFF) == 2) {
      failed = true;
      throw std::runtime_error("reaction not available");
    }
    return ReactionAnswer(w, l);
  });
  Win().SetPrjNotSaved(false);
  Forget();
  dlg->ApplyButton()->click();
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  txtest::Settle();
  ASSERT_TRUE(failed) << "the column asked for no right-hand reaction";

  EXPECT_TRUE(Messages().Contains("Item 6: calculation error")) << ProgramComplaints();
  EXPECT_FALSE(Messages().Contains("Item 1: calculation error")) << ProgramComplaints();
  EXPECT_FALSE(Messages().Contains("Item 7: calculation error")) << ProgramComplaints();
  auto* column = dynamic_cast<TBaseStanchion*>(ProjectItemWithId(6));
  ASSERT_NE(column, nullptr);
  EXPECT_TRUE(column->MemberFails());
  EXPECT_EQ(column->PrjMgrLine().rfind("!!! ", 0), 0u) << column->PrjMgrLine();
  EXPECT_NE(column->FailMsg().find("reaction not available"), std::string::npos) << column->FailMsg();

  auto* post = dynamic_cast<TBasePost*>(ProjectItemWithId(7));
  ASSERT_NE(post, nullptr);
  EXPECT_FALSE(post->Edited()) << "the post after the failing column was not worked out";
  EXPECT_NEAR(post->TotLoad, 15.5, 1e-4);
  auto* beam = dynamic_cast<TAbstractBeam*>(ProjectItemWithId(1));
  ASSERT_NE(beam, nullptr);
  EXPECT_FLOAT_EQ(beam->Span(), 6.0f);
  EXPECT_TRUE(Win().PrjNotSaved()) << "the applied span is a change of the project";
  Picture(&Win(), QStringLiteral("recalc_column_failed"));

  // Worked out again with the reaction to be had, the column is designed once more: dead
  // 9 + 100 = 109 kN, live 4.5 + 50 = 54.5 kN.
  InstallItemDataAnswers(*MainWindow());
  column->SetEdited(true);
  column->AutoSelect();
  EXPECT_FALSE(column->NotDesigned().size() > 0) << column->FailMsg();
  EXPECT_NEAR(column->TotDead, 109.0, 1e-3);
  EXPECT_NEAR(column->TotLive, 54.5, 1e-3);
  dlg->CloseButton()->click();
  txtest::Settle();
}

// The dialog on the roof beam, then Edit on the floor beam's sheet while the floor beam's
// span cannot be read: the dialog says so and stays on the roof beam, showing the roof beam;
// Apply then writes nothing into the floor beam (its 4 m and its loads stay).
TEST_F(ItemRecalculationFailure, ABeamThatCannotBeReadLeavesTheDialogOnItsBeam) {
  TLoadEditDlg* dlg = EditItem<TLoadEditDlg>(1);
  ASSERT_NE(dlg, nullptr);
  ASSERT_EQ(dlg->LocationEdit()->text(), QStringLiteral("Roof beam"));
  auto* floor = dynamic_cast<TAbstractBeam*>(ProjectItemWithId(2));
  ASSERT_NE(floor, nullptr);
  const float floorSpan = floor->Span();

  MainWindow()->SetHandler(wmGetSpan, [](txp::TMsgParam w, txp::TMsgParam) -> txp::TMsgResult {
    if (w == 2) throw std::runtime_error("the floor beam cannot be read");
    auto* beam = dynamic_cast<TAbstractBeam*>(ProjectItemWithId(static_cast<int>(w)));
    return beam != nullptr ? PackSingle(beam->Span()) : 0;
  });
  Forget();
  ASSERT_NE(ActivateSheet(2), nullptr);
  Trigger("acEdit");
  txtest::Settle();
  dlg = TLoadEditDlg::Open();
  ASSERT_NE(dlg, nullptr);
  EXPECT_TRUE(Messages().Contains("the floor beam cannot be read"));
  EXPECT_EQ(dlg->ItemId(), 1);
  EXPECT_EQ(dlg->windowTitle().toStdString(), "ITEM 1: BEAM LOADING");
  EXPECT_EQ(dlg->LocationEdit()->text(), QStringLiteral("Roof beam"));
  Picture(dlg, QStringLiteral("recalc_beam_dialog_stays"));
  InstallBeamDataMessages(*MainWindow());

  // An edit applied now goes to the roof beam, never to the floor beam.
  TypeInto(dlg->LocationEdit(), QStringLiteral("Roof beam A"));
  dlg->ApplyButton()->click();
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  txtest::Settle();
  EXPECT_EQ(floor->Location, "Floor beam");
  EXPECT_FLOAT_EQ(floor->Span(), floorSpan);
  EXPECT_EQ(dynamic_cast<TAbstractBeam*>(ProjectItemWithId(1))->Location, "Roof beam A");
  dlg->CloseButton()->click();
  txtest::Settle();
}
