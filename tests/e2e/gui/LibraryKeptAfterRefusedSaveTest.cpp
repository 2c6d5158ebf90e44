// A note added to the library whose save is then refused stays in the program until it is
// saved or given up: Configuration > Library opened again shows it (the file is not read over
// it), and once the user does what the message said, the next save writes it. Two refusals:
// the library past the most notes a file can keep, and a file another program changed,
// answered No.
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "LibraryPutBack.h"
#include "SampleSession.h"
#include "platform/compound/CompoundFile.h"
#include "sheets/gui/LibraryDialog.h"
#include "sheets/notes/StdNotes.h"

namespace {

const char* const kNew = "My new note";

// A library file of n notes "N0", "N1", ... written as another program writes it.
void WriteLibrary(const std::string& path, int n) {
  txp::TCompoundFile file;
  std::string titles;
  for (int i = 0; i < n; ++i) {
    titles += "N" + std::to_string(i) + "\r\n";
    file.root.children.push_back(txp::TCompoundElement{std::to_string(i), false, "note " + std::to_string(i) + "\r\n", {}, {}});
  }
  file.root.Stream("Titles").bytes = titles;
  std::string bytes;
  ASSERT_TRUE(txp::BuildCompound(file, bytes));
  txtest::WriteFileBytes(path, bytes);
}

// The titles the library file holds, one a line.
std::string FileTitles(const std::string& path) {
  txp::TCompoundFile file;
  if (!txp::LoadCompound(path, file)) return "unreadable";
  const txp::TCompoundElement* titles = file.root.Find("Titles");
  return titles == nullptr ? "no titles" : titles->bytes;
}

int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

}  // namespace

class LibraryKeptAfterRefusedSave : public SampleSession {
 protected:
  // Configuration > Library on its notes page; act works on the dialog, which is then closed
  // (the library is saved as it closes).
  void InLibrary(const QString& picture, const std::function<void(TNoteEditDlg*)>& act) {
    EXPECT_EQ(OpenModal([&] { Trigger("acLibrary"); }, picture,
                        [&](QWidget* w) {
                          auto* dlg = qobject_cast<TNoteEditDlg*>(w);
                          ASSERT_NE(dlg, nullptr);
                          dlg->Pages()->setCurrentIndex(1);
                          act(dlg);
                          dlg->accept();
                        }),
              "TNoteEditDlg");
    txtest::SpinUntil(Idle);
  }
  static void AddNew(TNoteEditDlg* dlg) {
    dlg->TitleEdit()->setText(kNew);
    dlg->NoteMemo()->setPlainText("Temporary props by the builder.");
    dlg->AddButton()->click();
  }
  static bool Shows(TNoteEditDlg* dlg, const char* title) {
    return !dlg->Titles()->findItems(title, Qt::MatchExactly).isEmpty();
  }
};

// 4,094 notes, one added: refused, the file as it was. Opened again, the library still holds
// the new note; one of the others deleted, the save writes the new note with the rest.
TEST_F(LibraryKeptAfterRefusedSave, ANoteAddedPastTheLimitStaysUntilANoteIsDeleted) {
  const std::string path = StdNotesState().StdNotesFile;
  ASSERT_FALSE(path.empty());
  const TLibraryPutBack putBack(path);
  WriteLibrary(path, 4094);
  const std::string before = txtest::ReadFileBytes(path);
  Forget();
  InLibrary("library_past_limit", [](TNoteEditDlg* dlg) {
    ASSERT_EQ(dlg->Titles()->count(), 4094);
    AddNew(dlg);
  });
  EXPECT_TRUE(Messages().Contains("holds 4095 notes")) << ProgramComplaints();
  EXPECT_TRUE(Messages().Contains("Delete notes to save it")) << ProgramComplaints();
  EXPECT_EQ(txtest::ReadFileBytes(path), before) << "the file was changed by a refused save";

  Forget();
  Messages().QueueAnswer(mrYes);  // DELETE "N0" from library
  InLibrary("library_past_limit_again", [this](TNoteEditDlg* dlg) {
    EXPECT_EQ(dlg->Titles()->count(), 4095);
    EXPECT_TRUE(Shows(dlg, kNew)) << "the note the save refused is gone";
    Picture(dlg, "library_past_limit_kept_note");
    dlg->Titles()->setCurrentRow(0);
    dlg->DeleteButton()->click();
    EXPECT_EQ(dlg->Titles()->count(), 4094);
  });
  EXPECT_EQ(ProgramComplaints(), "");
  const std::string titles = FileTitles(path);
  EXPECT_EQ(Lines(titles), 4094);
  EXPECT_NE(titles.find(std::string(kNew) + "\r\n"), std::string::npos) << "the new note was not saved";
  EXPECT_EQ(titles.find("N0\r\n"), std::string::npos);
  EXPECT_FALSE(StdNotesState().SavePending);
}

// Another program changed the file after the library read it; "Replace it?" answered No: the
// file keeps the other program's notes, and the library opened again still holds the note
// added. Closed with Yes, both the note and the library go to the file.
TEST_F(LibraryKeptAfterRefusedSave, ANoteWhoseSaveWasRefusedIsShownAndSavedNextTime) {
  const std::string path = StdNotesState().StdNotesFile;
  ASSERT_FALSE(path.empty());
  const TLibraryPutBack putBack(path);
  WriteLibrary(path, 3);
  Forget();
  InLibrary("library_refused", [&](TNoteEditDlg* dlg) {
    ASSERT_EQ(dlg->Titles()->count(), 3);
    AddNew(dlg);
    WriteLibrary(path, 5);  // another program, while the dialog is open
    Messages().QueueAnswer(mrNo);  // "... changed by another program ... Replace it?"
  });
  EXPECT_TRUE(Messages().Contains("has been changed by another program")) << ProgramComplaints();
  EXPECT_EQ(Lines(FileTitles(path)), 5) << "the other program's file was written over";
  ASSERT_TRUE(StdNotesState().SavePending);

  Forget();
  Messages().QueueAnswer(mrYes);  // Replace it?
  InLibrary("library_refused_again", [](TNoteEditDlg* dlg) {
    EXPECT_EQ(dlg->Titles()->count(), 4);
    EXPECT_TRUE(Shows(dlg, kNew)) << "the note the save refused is gone";
  });
  const std::string titles = FileTitles(path);
  EXPECT_EQ(titles, std::string("N0\r\nN1\r\nN2\r\n") + kNew + "\r\n");
  EXPECT_FALSE(StdNotesState().SavePending);
}
