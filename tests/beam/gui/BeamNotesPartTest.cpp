// The notes part of the beam edit dialog and the dialog's place: standard notes taken from a
// library written to a temporary folder, the Output tab running a notes script on the beam
// (and leaving the beam's own texts alone), the dialog's own messages, and its place, height
// and table height kept by the settings. A picture of the dialog goes to the build folder.
#include <gtest/gtest.h>

#include <QLayout>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>

#include "BeamPageAnswers.h"
#include "TestEnvironment.h"
#include "beam/BeamEditPlaces.h"
#include "beam/gui/BeamEditDialog.h"
#include "beam/gui/BeamNotesPart.h"
#include "core/gui/ConfirmChangesDialog.h"
#include "core/gui/EditingGrid.h"
#include "core/gui/ModalHelper.h"
#include "core/script/PascalScriptEngine.h"
#include "core/script/ScriptEngine.h"
#include "core/settings/SettingsClients.h"
#include "fakes/RecordingUserMessages.h"
#include "sheets/gui/ViewPane.h"
#include "sheets/notes/StdNotes.h"
#include "shell/gui/settings_glue/SettingsGlue.h"
#include "shell/settings/SettingsVars.h"
#include "PictureFolder.h"

using namespace beamedit;
using Lines = std::vector<std::string>;

namespace {

QString OutputFolder() { return txtest::PictureFolder("beam-dialogs"); }
using txtest::Settle;

bool HasLine(const Lines& lines, const std::string& fragment) {
  for (const std::string& l : lines)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

class BeamNotesPartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProjectInfo = TPRJInfo{};
    ProjectInfo.LoadEntry = leTotal;
    CreateItemList();
    // Item 1: 5 kN/m over 4 m: R1 = R2 = 5 x 4 / 2 = 10 kN.
    first_ = AddBeam(1, "B1", 4, {{'U', "floor", "5", "", ""}});
    AddBeam(2, "B2", 3, {});
    BeamEditPlaces() = TBeamEditPlaces{};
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
    FreeStdNotes();
    StdNotesState() = TStdNotesState{};
    BeamEditPlaces() = TBeamEditPlaces{};
  }

  TLoadEditDlg* OpenOn(int item) {
    EditLoads(item, 0);
    Settle();
    TLoadEditDlg* d = TLoadEditDlg::Open();
    EXPECT_NE(d, nullptr);
    return d;
  }

  // A library of two notes written to a notes file in a temporary folder and read back.
  void MakeLibrary() {
    StdNotesState() = TStdNotesState{};
    StdNotesState().StdNotesFile = (txtest::MakeTempDir("beamnotes") / "StdNotes.txkm").string();
    CreateStdNotes();
    SetStdNote(-1, "Floor", TNoteText{{"Floor joists at 400 centres."}});
    SetStdNote(-1, "Roof", TNoteText{{"Roof load from trusses."}});
    SaveStdNotes();
    FreeStdNotes();
    CreateStdNotes();
    LoadStdNotes();
  }

  BeamPageMainWindow main_;
  RecordingUserMessages messages_;
  TBeam* first_ = nullptr;
};

TEST_F(BeamNotesPartTest, UseAndAddThisNoteFromTheLibrary) {
  {
    // Without a library there is nothing to use or add.
    TBeamNotesPart bare([] { return 0; }, [] { return LoadsOnly; }, nullptr);
    EXPECT_EQ(bare.StdNotesList()->count(), 0);
    EXPECT_FALSE(bare.UseButton()->isEnabled());
    EXPECT_FALSE(bare.AddButton()->isEnabled());
  }
  MakeLibrary();
  first_->Notes = {"Existing note."};
  TLoadEditDlg* d = OpenOn(1);
  TBeamNotesPart* notes = d->NotesPart();
  ASSERT_EQ(notes->StdNotesList()->count(), 2);
  EXPECT_EQ(notes->StdNotesList()->currentText(), "Floor");
  EXPECT_TRUE(notes->UseButton()->isEnabled());
  EXPECT_EQ(notes->Notes(), (Lines{"Existing note."}));
  EXPECT_FALSE(d->LoadsChanged());

  notes->Tabs()->setCurrentIndex(1);
  notes->StdNotesList()->setCurrentIndex(1);
  notes->UseButton()->click();
  EXPECT_EQ(notes->Notes(), (Lines{"Roof load from trusses."}));
  EXPECT_EQ(notes->Tabs()->currentIndex(), 0);  // back on the Source tab
  EXPECT_TRUE(d->LoadsChanged());

  notes->StdNotesList()->setCurrentIndex(0);
  notes->AddButton()->click();
  EXPECT_EQ(notes->Notes(), (Lines{"Roof load from trusses.", "Floor joists at 400 centres."}));
  EXPECT_EQ(notes->FormatList()->currentText(), "Text");

  ASSERT_TRUE(d->Apply());
  EXPECT_EQ(first_->Notes, (Lines{"Roof load from trusses.", "Floor joists at 400 centres."}));
}

TEST_F(BeamNotesPartTest, OutputTabShowsWhatTheNotesProduce) {
  InstallPascalScriptEngine();
  TLoadEditDlg* d = OpenOn(1);
  TBeamNotesPart* notes = d->NotesPart();

  // A script reads the beam's reaction (10 kN by hand above) and may set its own window
  // title; the preview run never changes the beam's texts.
  notes->Edit()->setPlainText("// script\nOutput.Add('R1 is ' + FloatToStr(R1));\nWindowTitle := 'Changed';");
  EXPECT_EQ(notes->FormatList()->currentText(), "Script");
  EXPECT_TRUE(d->LoadsChanged());
  notes->Tabs()->setCurrentIndex(1);
  Settle();
  EXPECT_EQ(notes->OutputPane()->TextLines(), (Lines{"R1 is 10"}));
  EXPECT_EQ(first_->ScriptCaption, "");
  EXPECT_TRUE(messages_.TaskBoxes().empty());

  // Text notes are shown as the sheet merges them.
  notes->Tabs()->setCurrentIndex(0);
  notes->Edit()->setPlainText("Joists at 400 centres.");
  EXPECT_EQ(notes->FormatList()->currentText(), "Text");
  notes->Tabs()->setCurrentIndex(1);
  EXPECT_TRUE(HasLine(notes->OutputPane()->TextLines(), "Joists at 400 centres."));

  // A failing script keeps what it wrote and says why.
  notes->Tabs()->setCurrentIndex(0);
  notes->Edit()->setPlainText("// script\nOutput.Add('first');\nOutput.Add(NoSuchThing);");
  notes->Tabs()->setCurrentIndex(1);
  ASSERT_EQ(messages_.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages_.TaskBoxes()[0].instruction, "Script error");
  EXPECT_EQ(messages_.TaskBoxes()[0].content.rfind("LoadEdit NotesChanged error: ", 0), 0u);

  // The popup menu of the notes field follows the selection.
  notes->Tabs()->setCurrentIndex(0);
  notes->Edit()->selectAll();
  QApplication::clipboard()->setText("pasted");
  QMenu* menu = notes->PopupMenu();
  for (QAction* a : menu->actions()) {
    if (!a->isSeparator()) {
      EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    }
  }
  QTextCursor c = notes->Edit()->textCursor();
  c.clearSelection();
  notes->Edit()->setTextCursor(c);
  menu = notes->PopupMenu();
  for (QAction* a : menu->actions()) {
    if (a->text() == "Cut" || a->text() == "Copy") {
      EXPECT_FALSE(a->isEnabled());
    }
  }

  FreeScriptEngine();
  SetScriptEngineFactory({});
}

TEST_F(BeamNotesPartTest, ItsOwnMessagesSwitchTheItemAndOpenACell) {
  TLoadEditDlg* d = OpenOn(1);
  d->Messages().Post(wmItemIdChanged, 2);
  txp::PumpPostedMessages();
  EXPECT_EQ(d->ItemId(), 2);
  d->Messages().Send(wmItemIdChanged, -1);
  EXPECT_EQ(d->ItemId(), 2);

  d->Messages().Send(wmItemIdChanged, 1);
  d->activateWindow();
  d->ConfirmCell(1, lcW1, "5*!");
  messages_.Clear();
  d->Messages().Post(wmEditGridCell, 1, lcW1);
  txp::PumpPostedMessages();
  Settle();
  EXPECT_EQ(d->Grid()->currentRow(), 0);
  EXPECT_EQ(d->Grid()->currentColumn(), int(lcW1));
  QLineEdit* editor = nullptr;
  for (QLineEdit* e : d->Grid()->viewport()->findChildren<QLineEdit*>())
    if (e->isVisible()) editor = e;
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->selectedText(), "!");

  d->Messages().Send(wmEditGridCell, 99, lcW1);
  ASSERT_EQ(messages_.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages_.TaskBoxes()[0].content.rfind("Beam edit error trying to set active cell to 99/4", 0), 0u);
}

TEST_F(BeamNotesPartTest, PlaceHeightAndTableHeightGoThroughTheSettings) {
  RegisterSettingsGlue();
  AppSettings.Places.BeamEditHeight = 1200;
  ApplySettingsClients();
  EXPECT_EQ(BeamEditPlaces().Height, 900);
  AppSettings.Places.BeamEditHeight = 100;
  ApplySettingsClients();
  EXPECT_EQ(BeamEditPlaces().Height, 500);

  AppSettings.Places.BeamEditLeft = 30;
  AppSettings.Places.BeamEditTop = 20;
  AppSettings.Places.BeamEditHeight = 760;
  AppSettings.Places.BeamEditLoadSplitter = 220;
  ApplySettingsClients();
  TLoadEditDlg* d = OpenOn(1);
  EXPECT_EQ(d->height(), 760);
  EXPECT_EQ(d->findChild<QSplitter*>()->sizes().value(0), 220);
  // However short the kept height, the dialog opens tall enough for its fullest page.
  EXPECT_GE(d->minimumHeight(), d->layout()->minimumSize().height());
  EXPECT_GE(d->minimumHeight(), 500);

  d->resize(d->width(), 740);
  d->move(40, 35);  // the frame, as the user drags it
  const QPoint client = d->geometry().topLeft();  // what is kept and put back
  d->findChild<QSplitter*>()->setSizes({250, 100});
  const int table = d->findChild<QSplitter*>()->sizes().value(0);
  d->close();
  Settle();
  AppSettings.Places = TWindowPlaces{};
  CollectSettingsClients();
  EXPECT_EQ(AppSettings.Places.BeamEditHeight, 740);
  EXPECT_EQ(AppSettings.Places.BeamEditLeft, client.x());
  EXPECT_EQ(AppSettings.Places.BeamEditTop, client.y());
  EXPECT_EQ(AppSettings.Places.BeamEditLoadSplitter, table);
  UnregisterSettingsGlue();
  AppSettings = TAppSettings{};
}

TEST_F(BeamNotesPartTest, PictureOfTheDialogWithItsNotes) {
  MakeLibrary();
  first_->Notes = {"Floor joists at 400 centres.", "Ceiling of 12.5 plasterboard."};
  TLoadEditDlg* d = OpenOn(1);
  Settle();
  ASSERT_TRUE(d->grab().toImage().save(OutputFolder() + "/beam_edit_notes.png"));
  d->NotesPart()->Tabs()->setCurrentIndex(1);
  Settle();
  ASSERT_TRUE(d->grab().toImage().save(OutputFolder() + "/beam_edit_notes_output.png"));
}

}  // namespace
