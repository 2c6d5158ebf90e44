// A text page's own file: reading a file the user picks, saving (with and without a name),
// save as, converting between project text and user text page, and the menu lines each kind
// of page offers. The file dialogs are answered by the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TestEnvironment.h"
#include "fakes/FakeMainWindow.h"
#include "fakes/RecordingUserMessages.h"
#include "platform/channel/MessageDispatcher.h"
#include "platform/channel/MessageIds.h"
#include "platform/registry/AtomicWrite.h"
#include "sheets/pages/TextPage.h"
#include "sheets/pages/TextPageFiles.h"
#include "sheets/pages/TextPageMenus.h"
#include "support/EachRow.h"

namespace {

// Exercises the file operations of TTextPage against a fresh temporary folder per test. SetUp
// points the global text page folder at that folder and replaces the global open and save dialog
// hooks with lambdas that log each folder and proposed name they are shown and return the next
// queued answer. Confirmation questions are answered through RecordingUserMessages, and
// FakeMainWindow logs the window messages the page sends. Each test queues its answers, calls the
// page, then checks SourceFile, CoreText and the bytes on disk. TearDown puts both globals back so
// nothing carries over into later tests.
std::string Bytes(const std::string& path) {
  std::string b;
  // A file that cannot be read yields a marker, so a missing file shows up in failure output as
  // that marker instead of as empty text.
  if (!txp::ReadWholeFile(path, b)) return "<unreadable>";
  return b;
}

class TextPageFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = txtest::MakeTempDir("textpagefiles");
    // The dialogs are handed this folder as their starting place, which lets the tests compare
    // askedFolders against the temporary directory.
    TextPageFolder() = dir.string();
    // An empty queue gives back an empty string, which the page treats as a cancelled dialog.
    TextPageFileDialogs().AskOpen = [this](const std::string& folder) {
      askedFolders.push_back(folder);
      return Next(openAnswers);
    };
    TextPageFileDialogs().AskSave = [this](const std::string& folder, const std::string& proposed) {
      askedFolders.push_back(folder);
      proposedNames.push_back(proposed);
      return Next(saveAnswers);
    };
  }
  void TearDown() override {
    // The hook lambdas capture this, so leaving them installed after the fixture is destroyed
    // would leave them pointing at a dead object.
    TextPageFileDialogs() = TTextPageFileDialogs{};
    TextPageFolder().clear();
  }
  // Answers are taken from the front, so they are used in the order the dialogs are opened.
  static std::string Next(std::vector<std::string>& answers) {
    if (answers.empty()) return {};
    std::string a = answers.front();
    answers.erase(answers.begin());
    return a;
  }
  std::string Path(const std::string& name) const { return (dir / name).string(); }
  std::string Write(const std::string& name, const std::string& bytes) {
    txtest::WriteFileBytes(dir / name, bytes);
    return Path(name);
  }

  std::filesystem::path dir;
  // The first two hold queued dialog answers; the last two record what each dialog call was shown.
  std::vector<std::string> openAnswers, saveAnswers, askedFolders, proposedNames;
  RecordingUserMessages messages;
  FakeMainWindow main;
};

}  // namespace

TEST_F(TextPageFiles, SavingWithoutAFileAsksForOneAndAddsTheExtension) {
  TTextPage page(UTP, 2, 120, woUnknown);
  page.CoreText = {"Roof notes", "Felt to BS 747"};
  // The answer has no extension, so SaveText must append ".txt" itself.
  saveAnswers = {Path("roof")};
  ASSERT_TRUE(page.SaveText());
  EXPECT_EQ(page.SourceFile, Path("roof.txt"));
  // Every line is written with CRLF after it, the last line included.
  EXPECT_EQ(Bytes(Path("roof.txt")), "Roof notes\r\nFelt to BS 747\r\n");
  ASSERT_EQ(proposedNames.size(), 1u);
  // Only the suffix is compared because the rest of the proposed name varies from run to run.
  EXPECT_EQ(proposedNames[0].substr(proposedNames[0].size() - 4), ".txt") << "seconds of the day + .txt";
  EXPECT_EQ(askedFolders[0], dir.string());

  // A cancelled dialog says so and writes nothing.
  TTextPage other(UTP, 3, 130, woUnknown);
  other.CoreText = {"x"};
  // No save answer is queued, so the dialog returns empty and counts as cancelled.
  EXPECT_FALSE(other.SaveText());
  EXPECT_TRUE(other.SourceFile.empty());
  ASSERT_EQ(messages.Dialogs().size(), 1u);
  EXPECT_EQ(messages.Dialogs()[0].message, "SAVE CANCELLED");
}

TEST_F(TextPageFiles, AFileReadInUtf8IsWrittenBackInUtf8) {
  const std::string bom = "\xEF\xBB\xBF";
  // Because this character has no Windows-1252 form, a save that fell back to that encoding could
  // not reproduce these bytes.
  const std::string file = Write("beam.txt", bom + "\xE2\x89\xA4 2.5 kN\r\n");  // "≤" has no Windows-1252 form
  TTextPage page(UTP, 2, 120, woUnknown);
  page.ReadTextFile(file);
  // Reading strips both the byte order mark and the line ending.
  ASSERT_EQ(page.CoreText, std::vector<std::string>{"\u2264 2.5 kN"});
  page.CoreText.push_back("Checked");
  ASSERT_TRUE(page.SaveText());
  // Saving puts the byte order mark back because the file was read as UTF-8.
  EXPECT_EQ(Bytes(file), bom + "\xE2\x89\xA4 2.5 kN\r\nChecked\r\n");
}

struct LongFile {
  const char* name;
  std::string bytes;
};

// Failure output then names a case by its label instead of printing megabytes of file bytes.
void PrintTo(const LongFile& c, std::ostream* os) { *os << c.name; }

// Combining the two lets the parameterised cases reuse the fixture's temporary folder and dialog
// hooks.
class TextPageLongFiles : public TextPageFiles, public ::testing::WithParamInterface<LongFile> {};

// A file longer than a page lays out shows its beginning and a notice, and the page never
// writes over it: the file stays byte for byte what it was.
TEST_P(TextPageLongFiles, ShowsItsBeginningAndANoticeAndIsNeverWrittenOver) {
  const std::string file = Write("long.txt", GetParam().bytes);
  TTextPage page(UTP, 2, 120, woUnknown);
  page.ReadTextFile(file);
  ASSERT_FALSE(page.CoreText.empty());
  // The notice must be the last shown line.
  EXPECT_NE(page.CoreText.back().find("only its beginning is shown"), std::string::npos) << page.CoreText.back();
  // The first shown line starts with "Line", so what is shown is the start of the file.
  EXPECT_EQ(page.CoreText.front().substr(0, 4), "Line");
  std::size_t shown = 0;
  for (const std::string& line : page.CoreText) {
    // No shown line may exceed 4000 characters, which forces the 3 MB single line to be cut.
    EXPECT_LE(line.size(), 4000u);
    // Two is added for the CRLF each line would take if it were written out.
    shown += line.size() + 2;
  }
  // The total allowed is one mebibyte plus 40000 bytes of slack for the notice and line endings.
  EXPECT_LE(shown, (std::size_t{1} << 20) + 40000);
  // Saving must fail, and the file must still match its original bytes afterwards.
  EXPECT_FALSE(page.SaveText());
  EXPECT_EQ(Bytes(file), GetParam().bytes);
}

// The first two cases are well over a megabyte, one as a single line and one as short lines. The
// third reaches the notice through its line count alone.
INSTANTIATE_TEST_SUITE_P(
    Files, TextPageLongFiles,
    ::testing::Values(LongFile{"one line of 3 MB", "Line " + std::string(3u << 20, 'x')},
                      LongFile{"300,000 short lines", [] {
                                 std::string s;
                                 for (int i = 0; i < 300000; ++i) s += "Line " + std::to_string(i) + "\r\n";
                                 return s;
                               }()},
                      LongFile{"25,000 lines under a megabyte", [] {
                                 // Each "Line\r\n" is 6 bytes, so 25000 of them make 150,000
                                 // bytes.
                                 std::string s;
                                 for (int i = 0; i < 25000; ++i) s += "Line\r\n";
                                 return s;
                               }()}));

TEST_F(TextPageFiles, AFileAPageLaysOutIsReadWholeAndSavedAsBefore) {
  std::string bytes;
  // The lines come to 70,000 bytes of fixed text plus 38,890 digits, 108,890 bytes in all, which a
  // page lays out whole.
  for (int i = 0; i < 10000; ++i) bytes += "Line " + std::to_string(i) + "\r\n";
  const std::string file = Write("notes.txt", bytes);
  TTextPage page(UTP, 2, 120, woUnknown);
  page.ReadTextFile(file);
  // Since the file fits, no notice line is added and the count is exactly the number of lines in
  // the file.
  ASSERT_EQ(page.CoreText.size(), 10000u);
  EXPECT_EQ(page.CoreText.back(), "Line 9999");
  EXPECT_TRUE(page.SaveText());
  EXPECT_EQ(Bytes(file), bytes);
}

TEST_F(TextPageFiles, SaveAsKeepsTheOldFileUnlessTheUserTakesTheNewOne) {
  const std::string a = Write("a.txt", "Old text\r\n");
  struct Case {
    std::string answer;  // the save dialog's answer ("" cancels)
    int keep;            // the answer to "Read text from ... in future"
    bool newFile;        // the page reads the new file afterwards
  };
  // Answering No keeps the old source and Yes switches to the new file. An empty answer cancels,
  // so no keep question is asked and nothing is queued for it (keep is 0).
  const Case cases[] = {{"b.txt", mrNo, false}, {"c.txt", mrYes, true}, {"", 0, false}};
  txtest::EachRow(cases, [&](const Case& c) {
    SCOPED_TRACE(c.answer);
    messages.Clear();
    TTextPage page(UTP, 2, 120, woUnknown);
    page.ReadTextFile(a);
    page.CoreText = {"New text"};
    // An empty answer is passed through unchanged so the dialog cancels; any other answer becomes
    // a full path in the folder.
    saveAnswers = {c.answer.empty() ? std::string() : Path(c.answer)};
    if (c.keep != 0) messages.QueueAnswer(c.keep);
    page.SaveTextAs();
    EXPECT_EQ(page.SourceFile, c.newFile ? Path(c.answer) : a) << "a cancelled save keeps the page's own file";
    if (!c.answer.empty()) {
      EXPECT_EQ(Bytes(Path(c.answer)), "New text\r\n");
      ASSERT_FALSE(messages.Dialogs().empty());
      // The last dialog shown is the question of whether to read the new file from now on.
      EXPECT_EQ(messages.Dialogs().back().message, "Read text from " + Path(c.answer) + " in future");
    }
    EXPECT_EQ(Bytes(a), "Old text\r\n") << "save as never writes the old file";
  });
}

TEST_F(TextPageFiles, ConvertingAProjectTextWritesItsFileFirst) {
  // Yes and a name: the page becomes a user text page reading the file just written.
  TTextPage page(PTP, 2, 120, woUnknown);
  page.CoreText = {"Foundation notes"};
  messages.QueueAnswer(mrYes);
  saveAnswers = {Path("found.txt")};
  page.Convert();
  EXPECT_EQ(page.What(), UTP);
  EXPECT_EQ(page.SourceFile, Path("found.txt"));
  EXPECT_EQ(Bytes(page.SourceFile), "Foundation notes\r\n");
  EXPECT_EQ(messages.Dialogs()[0].message, "Export Project Text to a User Text Page file");
  const auto closed = main.Of(wmCloseWindowsWithTag);
  ASSERT_EQ(closed.size(), 1u) << "the window is rebuilt with the menu of the new kind";
  // The close message carries the same 120 that was given to the page's constructor.
  EXPECT_EQ(closed[0].lParam, 120);
  EXPECT_EQ(main.CountOf(wmProjectChanged), 1);
  EXPECT_EQ(main.CountOf(wmPrjMgrUpdate), 1);

  // Yes but no name given: the page stays project text, so its lines stay in the project.
  TTextPage kept(PTP, 3, 130, woUnknown);
  kept.CoreText = {"Kept"};
  messages.QueueAnswer(mrYes);
  // No save answer is queued, so the save dialog is cancelled after the Yes.
  kept.Convert();
  EXPECT_EQ(kept.What(), PTP);
  EXPECT_TRUE(kept.SourceFile.empty());
  EXPECT_EQ(kept.CoreText, std::vector<std::string>{"Kept"});

  // Back to project text: the lines stay, the file name goes.
  messages.QueueAnswer(mrYes);
  // The page is now a user text page, so Convert offers to turn it back into project text.
  page.Convert();
  EXPECT_EQ(page.What(), PTP);
  EXPECT_TRUE(page.SourceFile.empty());
  EXPECT_EQ(page.CoreText, std::vector<std::string>{"Foundation notes"});

  // No: nothing changes, the window is rebuilt all the same.
  main.ClearLog();
  messages.QueueAnswer(mrNo);
  page.Convert();
  EXPECT_EQ(page.What(), PTP);
  // Even after No, exactly one close message is sent, so the window is rebuilt.
  EXPECT_EQ(main.CountOf(wmCloseWindowsWithTag), 1);
}

TEST_F(TextPageFiles, LoadingANewFileReadsWhatTheUserPicks) {
  const std::string first = Write("first.txt", "First\r\n");
  const std::filesystem::path sub = dir / "more";
  std::filesystem::create_directories(sub);
  txtest::WriteFileBytes(sub / "second.txt", "Second\r\nPage\r\n");
  TTextPage page(UTP, 2, 120, woUnknown);
  page.ReadTextFile(first);

  // The dialog answer has no extension.
  openAnswers = {(sub / "second").string()};  // no extension: ".txt" is added
  page.LoadNewTextFile();
  EXPECT_EQ(page.SourceFile, (sub / "second.txt").string());
  EXPECT_EQ(page.CoreText, (std::vector<std::string>{"Second", "Page"}));
  // TextPageFolder moves to the folder of the file just read.
  EXPECT_EQ(TextPageFolder(), sub.string()) << "the dialogs start where the last file was read";
  // This project-changed notice is posted rather than sent, so it is counted only after the posted
  // queue is pumped.
  txp::PumpPostedMessages();
  EXPECT_EQ(main.CountOf(wmProjectChanged), 1);

  // Cancelled: the page keeps its file and its lines.
  page.LoadNewTextFile();
  EXPECT_EQ(page.SourceFile, (sub / "second.txt").string());
  EXPECT_EQ(page.CoreText, (std::vector<std::string>{"Second", "Page"}));
  // A cancelled open shows no error box.
  EXPECT_TRUE(messages.TaskBoxes().empty());

  // A name that is no file yet starts a new file: the lines stay until the page is saved there.
  openAnswers = {Path("new.txt")};
  page.LoadNewTextFile();
  EXPECT_EQ(page.SourceFile, Path("new.txt"));
  EXPECT_EQ(page.CoreText, (std::vector<std::string>{"Second", "Page"}));
  EXPECT_TRUE(messages.TaskBoxes().empty()) << "nothing to read is no read error";
  ASSERT_TRUE(page.SaveText());
  EXPECT_EQ(Bytes(Path("new.txt")), "Second\r\nPage\r\n");
}

TEST(TextPageMenuLines, EachKindOffersItsOwnCommands) {
  const auto lines = [](const TTextPageMenus& m) {
    std::vector<std::string> out;
    // Each line is flattened to "caption=command", so separators appear as "-=0".
    for (const auto& l : m.Menu) out.push_back(l.Caption + "=" + std::to_string(l.Command));
    return out;
  };
  const TTextPageMenus ptp = TextPageMenus(PTP, "");
  EXPECT_EQ(ptp.MenuName, "&Text");
  // Command 2070 is "Export to text file" on project text but "Convert to project text" on a user
  // text page.
  EXPECT_EQ(lines(ptp), (std::vector<std::string>{"-=0", "&Edit ...=2079", "&Print ...=2250", "-=0",
                                                  "Link to beam=2229", "Export to text file ...=2070"}));
  const TTextPageMenus utp = TextPageMenus(UTP, "/home/eng/notes.txt");
  EXPECT_EQ(lines(utp), (std::vector<std::string>{"-=0", "&Edit ...=2079", "&Print ...=2250", "-=0",
                                                  "Link to beam=2229", "Convert to project text=2070",
                                                  "Save text as ...=2268", "Load new text file ...=2265"}));
  // Both hints show the path that was passed to TextPageMenus.
  EXPECT_EQ(utp.Menu[5].Hint, "Current source /home/eng/notes.txt");
  EXPECT_EQ(utp.Menu[6].Hint, "Current file /home/eng/notes.txt");
  EXPECT_EQ(utp.Menu[1].Shortcut, "Alt+E");
  EXPECT_EQ(utp.Menu[1].Image, 15);
  // Image -1 on the "Link to beam" line means it has no image.
  EXPECT_EQ(utp.Menu[4].Image, -1);
  // The popup has no Print line.
  std::vector<std::string> popup;
  for (const auto& l : utp.Popup) popup.push_back(l.Caption);
  // The popup drops the " ..." from Edit and Load but keeps it on "Save text as".
  EXPECT_EQ(popup, (std::vector<std::string>{"-", "&Edit", "-", "Link to beam", "Convert to project text",
                                             "Save text as ...", "Load new text file"}));
}
