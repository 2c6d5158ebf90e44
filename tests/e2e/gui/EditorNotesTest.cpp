// The standard notes as the user works with them over the sample: the library from
// Configuration > Library (its load names and notes pages, a note added and opened in the
// large editor), then that note taken into the floor beam's notes ("Use this note", "Add this
// note") on its loads page, its steel page and its bearing page, and into the timber post's
// notes, each notes field opened in the large editor; the dialogs are then left without
// applying anything.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <functional>

#include "PageEditorSession.h"
#include "beam/gui/BeamEditDialog.h"
#include "beam/gui/BeamNotesPart.h"
#include "beam/gui/BearingPage.h"
#include "beam/gui/StdNotesBar.h"
#include "beam/gui/SteelDesignPage.h"
#include "core/gui/ConfirmChangesDialog.h"
#include "sheets/gui/LibraryDialog.h"
#include "sheets/gui/TextEditor.h"
#include "timber/gui/PostEditDialog.h"

namespace {

const char* const kTitle = "Bearing check";
const char* const kNote = "Builder to confirm both bearings before the beam is placed.";

int IndexOf(const QComboBox* list, const QString& text) { return list->findText(text, Qt::MatchContains); }

}  // namespace

class EditorNotes : public PageEditorSession {
 protected:
  // Adds the bearing note to the library through Configuration > Library.
  void AddNoteInLibrary() {
    EXPECT_EQ(OpenModal([&] { Trigger("acLibrary"); }, "editor_library",
                        [&](QWidget* w) {
                          auto* dlg = qobject_cast<TNoteEditDlg*>(w);
                          ASSERT_NE(dlg, nullptr);
                          for (int i = 0; i < dlg->Pages()->count(); ++i) {
                            dlg->Pages()->setCurrentIndex(i);
                            Picture(dlg, QStringLiteral("editor_library_page%1").arg(i + 1));
                          }
                          dlg->Pages()->setCurrentIndex(1);
                          const int before = dlg->Titles()->count();
                          dlg->TitleEdit()->setText(kTitle);
                          dlg->NoteMemo()->setPlainText(kNote);
                          dlg->AddButton()->click();
                          EXPECT_EQ(dlg->Titles()->count(), before + 1);
                          Picture(dlg, "editor_library_note_added");
                          // The large editor on the note, left with Escape.
                          QAbstractButton* editor = Button(dlg, "Edi&tor");
                          ASSERT_NE(editor, nullptr);
                          auto seen = ArmModal("editor_library_note_editor", [](QWidget* e) {
                            auto* ed = qobject_cast<TTextEditor*>(e);
                            ASSERT_NE(ed, nullptr);
                            EXPECT_TRUE(ed->Memo()->toPlainText().contains("confirm both bearings"));
                            static_cast<QDialog*>(ed)->reject();
                          });
                          editor->click();
                          EXPECT_EQ(*seen, "TTextEditor");
                          EXPECT_EQ(dlg->NoteMemo()->toPlainText(), kNote);
                          dlg->accept();
                        }),
              "TNoteEditDlg");
  }

  // The strip's list offers the bearing note; Use makes it the notes, Add puts it after them;
  // the large editor opens on the notes and is left with Escape.
  void UseTheNote(QComboBox* list, QAbstractButton* use, QAbstractButton* add, QAbstractButton* editor,
                  QPlainTextEdit* notes, const QString& picture) {
    // The page that holds the notes is brought to the front, as the user clicks its tab.
    for (QWidget* page = notes; page->parentWidget() != nullptr; page = page->parentWidget())
      if (auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget()))
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) tabs->setCurrentWidget(page);
    txtest::Settle();
    const int at = IndexOf(list, kTitle);
    ASSERT_GE(at, 0) << picture.toStdString();
    list->setCurrentIndex(at);
    use->click();
    txtest::Settle();
    EXPECT_EQ(notes->toPlainText().trimmed(), kNote) << picture.toStdString();
    add->click();
    txtest::Settle();
    EXPECT_EQ(notes->toPlainText().count("confirm both bearings"), 2) << notes->toPlainText().toStdString();
    Picture(notes->window(), picture);
    EXPECT_EQ(OpenModal([&] { editor->click(); }, picture + "_editor",
                        [](QWidget* e) {
                          auto* ed = qobject_cast<TTextEditor*>(e);
                          ASSERT_NE(ed, nullptr);
                          EXPECT_EQ(ed->Memo()->toPlainText().count("confirm both bearings"), 2);
                          static_cast<QDialog*>(ed)->reject();
                        }),
              "TTextEditor");
    EXPECT_EQ(notes->toPlainText().count("confirm both bearings"), 2) << "Escape changes nothing";
  }

  // Runs act, abandoning the unapplied changes each time the dialog asks about them; the
  // first question is pictured. How many questions were asked.
  int Abandoning(const std::function<void()>& act, const QString& picture) {
    int asked = 0;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
      auto* confirm = qobject_cast<ConfirmChangesDialog*>(QApplication::activeModalWidget());
      if (confirm == nullptr || !confirm->isVisible()) return;
      if (asked++ == 0) Picture(confirm, picture);
      confirm->abandonButton()->click();
    });
    answer.start(10);
    act();
    txtest::SpinUntil(Idle);
    txtest::Settle();
    answer.stop();
    return asked;
  }

  // Closes an edit dialog with changes, abandoning them each time it asks (a beam dialog
  // asks for each page it holds changes of); the first question is pictured.
  void CloseAbandoning(QWidget* dialog, const QString& picture) {
    // The dialog may delete itself once closed.
    const QPointer<QWidget> guard(dialog);
    EXPECT_GE(Abandoning([dialog] { dialog->close(); }, picture), 1) << picture.toStdString();
    EXPECT_TRUE(guard.isNull() || !guard->isVisible()) << picture.toStdString();
  }
};

namespace {
// The tab that shows page (a tab's widget may be a scroll area holding the page).
int TabOf(QTabWidget* tabs, QWidget* page) {
  for (int i = 0; i < tabs->count(); ++i)
    if (tabs->widget(i) == page || tabs->widget(i)->isAncestorOf(page)) return i;
  return -1;
}
}  // namespace

TEST_F(EditorNotes, ALibraryNoteGoesIntoTheFloorBeamsNotesOnEachPage) {
  AddNoteInLibrary();
  EXPECT_EQ(ProgramComplaints(), "");

  TViewer* sheet = ActivateSheet(2);
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->Content(), vcStlBeam);
  ASSERT_TRUE(Win().Action("acEdit")->isEnabled());
  Trigger("acEdit");
  ASSERT_TRUE(txtest::SpinUntil([] { return TLoadEditDlg::Open() != nullptr && TLoadEditDlg::Open()->isVisible(); }));
  TLoadEditDlg* d = TLoadEditDlg::Open();
  EXPECT_EQ(d->windowTitle(), "ITEM 2: BEAM LOADING");

  // The loads page's notes.
  TBeamNotesPart* part = d->NotesPart();
  ASSERT_NE(part, nullptr);
  UseTheNote(part->StdNotesList(), part->UseButton(), part->AddButton(), part->EditorButton(), part->Edit(),
             "editor_beam_loads_notes");

  // The steel page's notes (the sample's "Fire protection by others" replaced).
  auto* steel = d->findChild<TSteelDesignPage*>();
  ASSERT_NE(steel, nullptr);
  // Leaving the loads page asks about the notes taken there first: they are abandoned.
  EXPECT_EQ(Abandoning([&] { d->Pages()->setCurrentIndex(TabOf(d->Pages(), steel)); },
                       "editor_beam_leave_loads_confirm"),
            1);
  EXPECT_EQ(d->Page(), TabOf(d->Pages(), steel));
  EXPECT_FALSE(d->LoadsChanged());
  TStdNotesBar* bar = steel->StdNotes();
  ASSERT_NE(bar, nullptr);
  auto* steelNotes = qobject_cast<QPlainTextEdit*>(bar->parentWidget()->findChild<QPlainTextEdit*>());
  for (QPlainTextEdit* e : steel->findChildren<QPlainTextEdit*>())
    if (e->toPlainText().contains("Fire protection")) steelNotes = e;
  ASSERT_NE(steelNotes, nullptr);
  UseTheNote(bar->List(), bar->UseButton(), bar->AddButton(), bar->EditorButton(), steelNotes,
             "editor_beam_steel_notes");

  // The bearing page's notes at R1.
  // The steel bearings' page (the timber one is there too, greyed for a steel beam); leaving
  // the steel page asks about its notes first.
  TBearingPage* bearing = nullptr;
  for (TBearingPage* page : d->findChildren<TBearingPage*>())
    if (d->PageEnabled(TabOf(d->Pages(), page))) bearing = page;
  ASSERT_NE(bearing, nullptr);
  EXPECT_EQ(Abandoning([&] { d->Pages()->setCurrentIndex(TabOf(d->Pages(), bearing)); },
                       "editor_beam_leave_steel_confirm"),
            1);
  // The page is the floor beam's: 4.0 m, dead 4 and live 6 kN/m over the span, factored at
  // 1.4 dead and 1.6 live for the bearings: R1 = R2 = (1.4 x 4 + 1.6 x 6) x 4 / 2
  // = (5.6 + 9.6) x 2 = 30.40 kN.
  QString labels;
  for (QLabel* l : bearing->findChildren<QLabel*>()) labels += l->text() + "|";
  EXPECT_TRUE(labels.contains("R1: 30.40 kN")) << labels.toStdString();
  TStdNotesBar* end = bearing->StdNotes(0);
  ASSERT_NE(end, nullptr);
  QPlainTextEdit* bearingNotes = nullptr;
  for (QPlainTextEdit* e : end->parentWidget()->findChildren<QPlainTextEdit*>()) bearingNotes = e;
  ASSERT_NE(bearingNotes, nullptr);
  UseTheNote(end->List(), end->UseButton(), end->AddButton(), end->EditorButton(), bearingNotes,
             "editor_beam_bearing_notes");

  CloseAbandoning(d, "editor_beam_close_confirm");
  EXPECT_EQ(ProgramComplaints(), "");
}

TEST_F(EditorNotes, ALibraryNoteGoesIntoTheTimberPostsNotes) {
  AddNoteInLibrary();
  TViewer* sheet = ActivateSheet(7);
  ASSERT_NE(sheet, nullptr);
  // The post's sheet is known for what it is: View > Edit (F2) edits the post.
  EXPECT_EQ(sheet->Content(), vcTimPost);
  ASSERT_TRUE(Win().Action("acEdit")->isEnabled());
  Trigger("acEdit");
  ASSERT_TRUE(txtest::SpinUntil([] { return TPostEditDlg::Open() != nullptr && TPostEditDlg::Open()->isVisible(); }));
  TPostEditDlg* d = TPostEditDlg::Open();
  EXPECT_TRUE(d->windowTitle().contains("7")) << d->windowTitle().toStdString();
  EXPECT_EQ(d->LocationEdit()->text(), "Post under roof beam");
  UseTheNote(d->StdNotesList(), d->UseNoteButton(), d->AddNoteButton(), d->NotesEditorButton(), d->NotesEdit(),
             "editor_post_notes");
  CloseAbandoning(d, "editor_post_close_confirm");
  EXPECT_EQ(ProgramComplaints(), "");
}
