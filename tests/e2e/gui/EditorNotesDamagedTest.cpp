// A notes library whose directory lost the stream of a title ("B": the reader finds the
// titles A, B, C but only the notes of A and C), opened from Configuration > Library over the
// sample: the user is told which title's notes are missing, and when the dialog saves the
// library, the damaged file is first kept under another name, every byte as it was.
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "LibraryPutBack.h"
#include "SampleSession.h"
#include "platform/compound/CompoundFile.h"
#include "platform/registry/AtomicWrite.h"
#include "sheets/gui/LibraryDialog.h"
#include "sheets/notes/StdNotes.h"

TEST_F(SampleSession, ALibraryLackingTheNotesOfATitleIsSaidAndKeptAside) {
  const std::string path = StdNotesState().StdNotesFile;
  ASSERT_FALSE(path.empty());
  const TLibraryPutBack putBack(path);
  txp::TCompoundFile damaged;
  damaged.root.Stream("Titles").bytes = "A\r\nB\r\nC\r\n";
  damaged.root.Stream("0").bytes = "note of A\r\n";
  damaged.root.Stream("2").bytes = "note of C\r\n";
  ASSERT_TRUE(txp::SaveCompound(path, damaged));
  std::string before;
  ASSERT_TRUE(txp::ReadWholeFile(path, before));
  Forget();

  EXPECT_EQ(OpenModal([&] { Trigger("acLibrary"); }, "editor_library_damaged",
                      [this](QWidget* w) {
                        auto* dlg = qobject_cast<TNoteEditDlg*>(w);
                        ASSERT_NE(dlg, nullptr);
                        dlg->Pages()->setCurrentIndex(1);
                        EXPECT_EQ(dlg->Titles()->count(), 3);
                        // "... Keep it under another name and write the library shown in its
                        // place?": the damaged file is replaced only on the user's Yes.
                        Messages().QueueAnswer(mrYes);
                        dlg->TitleEdit()->setText("D");
                        dlg->NoteMemo()->setPlainText("note of D");
                        dlg->AddButton()->click();
                        dlg->accept();
                      }),
            "TNoteEditDlg");
  txtest::SpinUntil(Idle);
  EXPECT_TRUE(Messages().Contains("the notes of 1 title(s) could not be found")) << ProgramComplaints();
  EXPECT_TRUE(Messages().Contains("Titles: B")) << ProgramComplaints();
  EXPECT_TRUE(Messages().Contains("Renamed to: " + path + ".unreadable")) << ProgramComplaints();

  std::string aside;
  ASSERT_TRUE(txp::ReadWholeFile(path + ".unreadable", aside));
  EXPECT_EQ(aside, before) << "the damaged file was not kept as it was";
  txp::TCompoundFile saved;
  ASSERT_TRUE(txp::LoadCompound(path, saved));
  ASSERT_NE(saved.root.Find("Titles"), nullptr);
  EXPECT_EQ(saved.root.Find("Titles")->bytes, "A\r\nB\r\nC\r\nD\r\n");
  for (const char* stream : {"0", "1", "2", "3"}) EXPECT_NE(saved.root.Find(stream), nullptr) << stream;
  EXPECT_EQ(saved.root.Find("2")->bytes, "note of C\r\n");
}

// A file at the notes path that is no notes file (another program's text) is never renamed
// or replaced without the user's word: Configuration > Library asks; No leaves every byte
// where it was and the library is not offered for editing; Yes keeps it under another name
// and opens the library on a new file.
TEST_F(SampleSession, AFileThatIsNoLibraryIsKeptWhereItIsWithoutTheUsersWord) {
  const std::string path = StdNotesState().StdNotesFile;
  ASSERT_FALSE(path.empty());
  const TLibraryPutBack putBack(path);
  txtest::WriteFileBytes(path, "my own text, not a library");
  Forget();
  Messages().QueueAnswer(mrNo);
  Trigger("acLibrary");
  txtest::SpinUntil(Idle);
  EXPECT_TRUE(Messages().Contains("Keep it under another name and start a new standard notes file in its place?"));
  EXPECT_TRUE(Messages().Contains("The Standard Notes file could not be opened"));
  EXPECT_EQ(txtest::ReadFileBytes(path), "my own text, not a library");
  EXPECT_FALSE(std::filesystem::exists(path + ".unreadable"));

  Forget();
  Messages().QueueAnswer(mrYes);
  EXPECT_EQ(OpenModal([&] { Trigger("acLibrary"); }, "editor_library_new_file",
                      [](QWidget* w) {
                        auto* dlg = qobject_cast<TNoteEditDlg*>(w);
                        ASSERT_NE(dlg, nullptr);
                        dlg->reject();
                      }),
            "TNoteEditDlg");
  txtest::SpinUntil(Idle);
  EXPECT_TRUE(Messages().Contains("Renamed to: " + path + ".unreadable")) << ProgramComplaints();
  EXPECT_EQ(txtest::ReadFileBytes(path + ".unreadable"), "my own text, not a library");
  EXPECT_TRUE(txp::IsCompoundFile(path));
}
