// An item editor's Apply and a sheet's design command cancelled by the user, over the sample
// in the offscreen main window: Cancel is pressed at a given step through the progress seam
// (ScriptedProgress) while a section is being chosen, as a user presses it some time into
// the search, whatever the machine's speed. The search stops at once; the item applied and
// the items that use it are put back as they were (saved lines, sheets, windows, edited
// marks, the project's mark of changes not saved), a save writes the bytes a save before
// the command wrote, and the editor stays open with what was typed, on the item put back,
// so that Apply pressed again applies it. The editor follows the sheet made active ("Edit
// follows"), but not while the work and the put-back show the items' windows.
//
// The sample's column (item 6) brings forward the roof beam's (item 1) right-hand reaction
// and the post (item 7) its left-hand one. The column checks the section it is given; set to
// choose the lightest UC that passes, it tries the UC sections one by one, each a step of
// the progress shown.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <string>
#include <vector>

#include "PageEditorSession.h"
#include "ProjectSnapshot.h"
#include "SavedAtOneTime.h"
#include "TypeKeys.h"
#include "beam/gui/BeamEditDialog.h"
#include "core/gui/ConfirmChangesDialog.h"
#include "core/model/AbstractBeam.h"
#include "fakes/ScriptedProgress.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageIds.h"
#include "sheets/gui/Viewer.h"
#include "shell/settings/SettingsVars.h"
#include "steel/column/Stanchion.h"
#include "steel/gui/ColumnEditDialog.h"
#include "support/EachRow.h"

namespace {

// The saved file carries the time it was written: one time for every save.
class ItemApplyCancel : public SavedAtOneTime<PageEditorSession> {
 protected:
  void SetUp() override {
    SavedAtOneTime::SetUp();
    // The editor follows the sheet made active, except while long work shows and puts
    // back the items' windows.
    AppSettings.EditFollows = true;
  }

  void Press(QPushButton* button) {
    button->click();
    ASSERT_TRUE(txtest::SpinUntil(Idle));
    txtest::Settle();
  }

  // The column set in its editor to choose the lightest UC section that passes, applied
  // (not cancelled: the search is run through) and the editor closed.
  void DesignTheColumn() {
    auto* dlg = EditItem<TStanchEditDlg>(6);
    ASSERT_NE(dlg, nullptr);
    dlg->WeightButton()->click();
    ScriptedProgress progress;
    Press(dlg->ApplyButton());
    ASSERT_FALSE(progress.Pieces().empty());
    ASSERT_EQ(progress.Pieces()[0].title, "Choosing a section for column 6");
    ASSERT_GT(progress.Pieces()[0].steps, 3) << "a search too short to be cancelled in";
    Press(dlg->CloseButton());
  }

  // Runs act with Cancel pressed at the step-th step. The press is to happen inside the
  // first piece of work, titled title, which offered Cancel and stopped at the very step of
  // the press (no section was tried after it); the items were then put back. The pieces of
  // work reported.
  std::vector<ScriptedProgress::Piece> CancelledAt(long step, const std::string& title, const std::function<void()>& act) {
    Forget();
    ScriptedProgress progress;
    progress.CancelAtStep(step);
    act();
    EXPECT_TRUE(progress.Cancelled()) << "the work offered no Cancel";
    const std::vector<ScriptedProgress::Piece> pieces = progress.Pieces();
    if (pieces.size() < 2) {
      ADD_FAILURE() << "no work, or nothing put back";
      return pieces;
    }
    EXPECT_EQ(pieces[0].title, title);
    EXPECT_TRUE(pieces[0].canCancel);
    EXPECT_EQ(pieces[0].steps, step) << "the search went on after the Cancel";
    EXPECT_EQ(pieces.back().title, "Putting the items back as they were");
    return pieces;
  }

  // The project as it was before: what it shows, its mark of changes not saved, its file.
  void ExpectAsBefore(const TProjectState& before, const std::string& savedBefore) {
    const TProjectState after = ShownProject();
    EXPECT_TRUE(after == before) << Diff(before, after);
    EXPECT_FALSE(Win().PrjNotSaved()) << "the project saved before counts as changed";
    EXPECT_EQ(ProgramComplaints(), "");
    EXPECT_EQ(SavedBytes(), savedBefore);
  }
};

// The roof beam's span typed as 6 m and applied: the beam is worked out, then the column
// (choosing its section) and the post that use it. Cancel at the 3rd step, while the column
// tries its 3rd section.
TEST_F(ItemApplyCancel, BeamApplyCancelledWhileAUserChoosesItsSectionPutsBackTheBeamAndItsUsers) {
  DesignTheColumn();
  const std::string savedBefore = SavedBytes();
  ASSERT_FALSE(Win().PrjNotSaved());
  auto* dlg = EditItem<TLoadEditDlg>(1);
  ASSERT_NE(dlg, nullptr);
  const TProjectState before = ShownProject();
  txtest::TypeInto(dlg->SpanEdit(), QStringLiteral("6"));
  ASSERT_TRUE(dlg->ApplyButton()->isEnabled());
  const auto pieces =
      CancelledAt(3, "Working out the items that use item 1", [&] { Press(dlg->ApplyButton()); });
  ASSERT_FALSE(pieces.empty());
  EXPECT_EQ(pieces[0].lastDone, 0) << "the Cancel came after the column was worked out";
  EXPECT_TRUE(Told("Apply cancelled: item 1 is as it was")) << Notices();
  // The editor stays on the beam put back, holding the span typed, with Apply offered.
  ASSERT_EQ(TLoadEditDlg::Open(), dlg);
  EXPECT_TRUE(dlg->isVisible());
  EXPECT_EQ(dlg->ItemId(), 1);
  EXPECT_EQ(dlg->SpanEdit()->text().toDouble(), 6.0) << dlg->SpanEdit()->text().toStdString();
  EXPECT_TRUE(dlg->ApplyButton()->isEnabled());
  EXPECT_TRUE(dlg->UndoButton()->isEnabled());
  Picture(dlg, QStringLiteral("apply_cancelled_beam_editor"));
  ExpectAsBefore(before, savedBefore);

  // Applied again, not cancelled: the beam takes 6 m and the column its reaction, 3 kN/m x
  // 6 m / 2 = 9 kN dead beside its own 100 kN, and 1.5 x 6 / 2 = 4.5 kN live beside 50 kN.
  Forget();
  Press(dlg->ApplyButton());
  auto* beam = dynamic_cast<TAbstractBeam*>(ProjectItemWithId(1));
  ASSERT_NE(beam, nullptr);
  EXPECT_FLOAT_EQ(beam->Span(), 6.0f);
  auto* column = dynamic_cast<TBaseStanchion*>(ProjectItemWithId(6));
  ASSERT_NE(column, nullptr);
  EXPECT_NEAR(column->TotDead, 109.0, 1e-3);
  EXPECT_NEAR(column->TotLive, 54.5, 1e-3);
  EXPECT_TRUE(Win().PrjNotSaved());
  EXPECT_EQ(Notices().find("cancelled"), std::string::npos) << Notices();
  EXPECT_EQ(ProgramComplaints(), "");
  Press(dlg->CloseButton());
}

// With the roof beam's diagrams and timber analysis open beside its sheet, the Apply
// cancelled as above: the beam is made again from its lines, and each of its windows shows
// again, filled from the beam put back.
TEST_F(ItemApplyCancel, BeamApplyCancelledShowsAgainTheBeamsDiagramsAndAnalysis) {
  DesignTheColumn();
  const std::string savedBefore = SavedBytes();
  const TBaseItem* roof = ProjectItemWithId(1);
  ASSERT_NE(roof, nullptr);
  const int winNo = roof->WinNo;
  ASSERT_NE(ActivateSheet(1), nullptr);
  Trigger("acLoadDiag");
  ASSERT_NE(ActivateSheet(1), nullptr);
  Trigger("acBMSFDiag");
  ASSERT_NE(ActivateSheet(1), nullptr);
  SendToMain(wmViewerMenuCommand, wmShowTimAnalysis);
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  for (const int offset : {6, 7, 4})
    ASSERT_NE(SendToMain(wmFindWindowWithTag, 0, winNo + offset), 0) << "window +" << offset << " of the beam not shown";
  auto* dlg = EditItem<TLoadEditDlg>(1);
  ASSERT_NE(dlg, nullptr);
  const TProjectState before = ShownProject();
  txtest::TypeInto(dlg->SpanEdit(), QStringLiteral("6"));
  const auto pieces =
      CancelledAt(3, "Working out the items that use item 1", [&] { Press(dlg->ApplyButton()); });
  ASSERT_FALSE(pieces.empty());
  EXPECT_NE(ProjectItemWithId(1), roof) << "the beam was not made again";
  for (const int offset : {6, 7, 4})
    EXPECT_NE(SendToMain(wmFindWindowWithTag, 0, winNo + offset), 0) << "window +" << offset << " of the beam not shown again";
  ExpectAsBefore(before, savedBefore);
  Press(dlg->UndoButton());
  Press(dlg->CloseButton());
}

// The same span left unapplied and the editor closed: "Apply changes" answered, the working
// out is cancelled as above. The beam and its users are put back and the editor stays open
// with the span, as "Cancel" to the question keeps it; closed again and answered the same,
// not cancelled, the span is applied and the editor closes.
TEST_F(ItemApplyCancel, ApplyChangesOnClosingCancelledKeepsTheEditorOpenAndTheProjectAsItWas) {
  DesignTheColumn();
  const std::string savedBefore = SavedBytes();
  auto* dlg = EditItem<TLoadEditDlg>(1);
  ASSERT_NE(dlg, nullptr);
  const TProjectState before = ShownProject();
  txtest::TypeInto(dlg->SpanEdit(), QStringLiteral("6"));
  const auto closeApplying = [&] {
    OpenModal([&] { dlg->CloseButton()->click(); }, QStringLiteral("apply_cancelled_close_question"),
              [](QWidget* w) {
                auto* question = qobject_cast<ConfirmChangesDialog*>(w);
                ASSERT_NE(question, nullptr) << w->metaObject()->className();
                question->applyButton()->click();
              });
    ASSERT_TRUE(txtest::SpinUntil(Idle));
    txtest::Settle();
  };
  CancelledAt(3, "Working out the items that use item 1", closeApplying);
  EXPECT_TRUE(Told("Apply cancelled: item 1 is as it was")) << Notices();
  ASSERT_EQ(TLoadEditDlg::Open(), dlg);
  EXPECT_TRUE(dlg->isVisible());
  EXPECT_EQ(dlg->SpanEdit()->text().toDouble(), 6.0);
  EXPECT_TRUE(dlg->LoadsChanged());
  ExpectAsBefore(before, savedBefore);

  closeApplying();
  EXPECT_EQ(TLoadEditDlg::Open(), nullptr);
  auto* beam = dynamic_cast<TAbstractBeam*>(ProjectItemWithId(1));
  ASSERT_NE(beam, nullptr);
  EXPECT_FLOAT_EQ(beam->Span(), 6.0f);
  EXPECT_EQ(ProgramComplaints(), "");
}

// The column's length typed as 5 m and the column set to choose the lightest UC that
// passes, applied: the column's search is the piece of work; Cancel at its 2nd section.
TEST_F(ItemApplyCancel, ColumnApplyCancelledWhileItChoosesItsSectionPutsItBack) {
  const std::string savedBefore = SavedBytes();
  auto* dlg = EditItem<TStanchEditDlg>(6);
  ASSERT_NE(dlg, nullptr);
  const TProjectState before = ShownProject();
  const TBaseItem* object = ProjectItemWithId(6);
  txtest::TypeInto(dlg->LengthEdit(), QStringLiteral("5"));
  dlg->WeightButton()->click();
  CancelledAt(2, "Choosing a section for column 6", [&] { Press(dlg->ApplyButton()); });
  EXPECT_NE(ProjectItemWithId(6), object) << "the column was not made again";
  EXPECT_TRUE(Told("Apply cancelled: item 6 is as it was")) << Notices();
  ASSERT_EQ(TStanchEditDlg::Open(), dlg);
  EXPECT_EQ(dlg->ItemId(), 6);
  EXPECT_EQ(dlg->LengthEdit()->text(), QStringLiteral("5"));
  EXPECT_TRUE(dlg->WeightButton()->isChecked());
  EXPECT_TRUE(dlg->ApplyButton()->isEnabled());
  EXPECT_TRUE(dlg->UndoButton()->isEnabled());
  Picture(dlg, QStringLiteral("apply_cancelled_column_editor"));
  ExpectAsBefore(before, savedBefore);

  // Applied again, the column put back takes the length and chooses its section.
  Press(dlg->ApplyButton());
  auto* column = dynamic_cast<TBaseStanchion*>(ProjectItemWithId(6));
  ASSERT_NE(column, nullptr);
  TLines saved;
  column->AddSaveLines(saved);
  std::string lines;
  for (const std::string& l : saved) lines += l + "\n";
  EXPECT_NE(lines.find("alb [length]=5.000\n"), std::string::npos) << lines;
  EXPECT_NE(lines.find("ao [sel min weight]=1\n"), std::string::npos) << lines;
  EXPECT_EQ(ProgramComplaints(), "");
  Press(dlg->CloseButton());
}

// The column, set to choose its section and marked to be worked out again (as a Refresh
// cancelled before it leaves it), worked out by a command that shows it: its sheet toggled
// between details and summary from the sheet's menu, or its line of the project manager
// opened. Its section is chosen again; Cancel at the 2nd section leaves it as it was (the
// same form of sheet, still marked). Not cancelled, the same command works it out.
TEST_F(ItemApplyCancel, ShowingAMarkedItemCancelledWhileItsSectionIsChosenLeavesItAsItWas) {
  DesignTheColumn();
  struct Row {
    const char* command;
    std::function<void()> run;
    const char* notice;
    bool toggles;  // whether the sheet turns between its details and its summary
  };
  const auto settle = [] {
    ASSERT_TRUE(txtest::SpinUntil(Idle));
    txtest::Settle();
  };
  const Row rows[] = {
      {"the sheet's Toggle details/summary",
       [&] {
         TViewer* sheet = ActivateSheet(6);
         ASSERT_NE(sheet, nullptr);
         QAction* line = Line(sheet->WindowMenu(), QStringLiteral("Toggle details/summary"));
         ASSERT_NE(line, nullptr);
         line->trigger();
         settle();
       },
       "Design cancelled: item 6 is as it was", true},
      {"the project manager's line opened",
       [&] {
         SendToMain(wmDisplayItemAt, 5, 0);
         settle();
       },
       "Display cancelled: item 6 is as it was", false},
  };
  txtest::EachRow(rows, [&](const Row& row) {
    SCOPED_TRACE(row.command);
    const std::string savedBefore = SavedBytes();
    auto* column = dynamic_cast<TBaseStanchion*>(ProjectItemWithId(6));
    ASSERT_NE(column, nullptr);
    const bool details = column->Data->ShowDetails;
    column->SetEdited(true);
    const TProjectState before = ShownProject();
    CancelledAt(2, "Choosing a section for column 6", row.run);
    EXPECT_TRUE(Told(row.notice)) << Notices();
    EXPECT_TRUE(ProjectItemWithId(6)->Edited());
    ExpectAsBefore(before, savedBefore);

    ProjectItemWithId(6)->SetEdited(true);
    row.run();
    column = dynamic_cast<TBaseStanchion*>(ProjectItemWithId(6));
    ASSERT_NE(column, nullptr);
    EXPECT_FALSE(column->Edited());
    EXPECT_EQ(column->Data->ShowDetails, row.toggles ? !details : details);
    EXPECT_EQ(ProgramComplaints(), "");
  });
}

}  // namespace
