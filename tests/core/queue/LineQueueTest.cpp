/*
 * Tests the command line queue directly, without a project fixture. SetUp creates and clears the
 * queue and routes message dialogs to CountingMessages, and TearDown unhooks them before freeing
 * the queue. The tests cover cutting a line at ";", refusing "$" lines with a warning, adding,
 * inserting, popping and skipping, the value readers, trimming of every kind of blank, and reading
 * a Windows-1252 file.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestEnvironment.h"
#include "core/UserMessages.h"
#include "core/queue/LineQueue.h"

namespace {

// Counts message dialogs so that refusals can be seen.
class CountingMessages : public HeadlessUserMessages {
 public:
  std::vector<std::string> dialogs;
  int MessageDialog(const MessageDialogRequest& r) override {
    dialogs.push_back(r.message);
    // Returning mrOk answers each dialog as confirmed, so no test waits for input, and the message
    // text is kept for the tests to check.
    return mrOk;
  }
};

class LineQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateQueue();
    QueueClear();
    SetUserMessages(&messages);
  }
  void TearDown() override {
    // The hook is cleared before the fixture and its messages member are destroyed, so no pointer
    // to them is left behind.
    SetUserMessages(nullptr);
    FreeQueue();
  }
  std::vector<std::string> Drain() {
    // Copies the queue front to back, then empties it, so each case starts from an empty queue.
    std::vector<std::string> out(CmdQueue->begin(), CmdQueue->end());
    QueueClear();
    return out;
  }
  CountingMessages messages;
};

TEST_F(LineQueueTest, QueueLineSplitsAtSemicolons) {
  struct Case {
    std::string line;
    std::vector<std::string> queued;
  };
  const Case cases[] = {
      {"a1=5;a2=6;{note};$p1", {"a1=5", "a2=6"}},
      {";", {}},
      {"x;", {"x"}},
      {"x;;y", {"x", "y"}},
      {"  lead; trail ", {"  lead", " trail "}},
      {"a; $hidden;b", {"a", "b"}},
      {"\"quoted; text;", {"\"quoted; text;"}},
      {"{comment;x", {"x"}},
  };
  for (const auto& c : cases) {
    const int n = QueueLine(c.line);
    EXPECT_EQ(Drain(), c.queued) << c.line;
    EXPECT_EQ(n, static_cast<int>(c.queued.size())) << c.line;
  }
  EXPECT_TRUE(messages.dialogs.empty());
}

TEST_F(LineQueueTest, CommandLinesFromFilesAreRefused) {
  for (const char* line : {"$p1", "   $s", "\t$g;a=1"}) {
    EXPECT_EQ(QueueLine(line), 0) << line;
    EXPECT_TRUE(Drain().empty()) << line;
  }
  ASSERT_EQ(messages.dialogs.size(), 3u);
  EXPECT_EQ(messages.dialogs[0], "System error 233");
}

TEST_F(LineQueueTest, AddInsertPopAndSkip) {
  QueueAdd("b");
  QueueAdd("");
  QueueAdd("{comment");
  QueueInsertFirst("a");
  QueueInsertFirst("{x");
  QueueAdd("  \t c");
  // Of the six calls only three lines stay: QueueAdd and QueueInsertFirst both leave out empty
  // lines and lines starting with "{".
  EXPECT_EQ(QueueCount(), 3u);
  EXPECT_TRUE(QueueHasPrefix("  \t"));
  EXPECT_FALSE(QueueHasPrefix("B"));
  // QueuePop trims blanks at both ends, so "  \t c" comes out as "c"; an empty queue gives an
  // empty string.
  EXPECT_EQ(QueuePop(), "a");
  EXPECT_EQ(QueuePop(), "b");
  EXPECT_EQ(QueuePop(), "c");
  EXPECT_EQ(QueuePop(), "");

  CmdQueue->assign({"", "", "x"});
  // QueueSkipBlanks drops the leading empty lines and returns how many lines are left, here 1.
  EXPECT_EQ(QueueSkipBlanks(), 1);
  EXPECT_EQ(CmdQueue->front(), "x");
}

TEST_F(LineQueueTest, ValueReaders) {
  EXPECT_EQ(ValueText("bs =   12.5"), "12.5");
  EXPECT_EQ(ValueText("bs"), "");
  EXPECT_EQ(ValueText("a=b=c"), "b=c");
  EXPECT_EQ(ValueFirstChar("k=yes"), 'Y');
  EXPECT_EQ(ValueFirstChar("k="), '\0');
  EXPECT_EQ(ValueInt("n = 42"), 42);
  EXPECT_DOUBLE_EQ(ValueFloat("w= 2.5"), 2.5);
}

// Every blank character at both ends of a line and of its field is read alike: the line as
// the queue gives it and every field of it lose them; a note (read as written) keeps the
// blanks that lead it, as its indent; a text page's quoted line keeps its own.
TEST_F(LineQueueTest, EveryBlankAtEitherEndIsReadAlike) {
  // The last three entries are multi-byte UTF-8 blanks, so trimming must work on characters, not
  // only on ASCII bytes.
  const char* const blanks[] = {" ", "\t", "\v", "\f", "\r", "\xC2\xA0", "\xE2\x80\xAF", "\xE3\x80\x80"};
  for (const char* b : blanks) {
    const std::string B = b;
    QueueAdd(B + "t\xC3\xB0 [members]=" + B + "1" + B);
    QueueAdd(B + "tld [dead]=" + B + "#1R1D" + B + B);
    QueueAdd(B + "t/=" + B + "note" + B);
    QueueAdd(B + "\"  quoted  " + B);
    EXPECT_EQ(QueuePop(), "t\xC3\xB0 [members]=" + B + "1") << "blank " << static_cast<int>(b[0]);
    EXPECT_EQ(ValueText("t\xC3\xB0 [members]=" + B + "1"), "1");
    EXPECT_EQ(ValueInt("t\xC3\xB0 [members]=" + B + "1"), 1);
    EXPECT_EQ(ValueText(QueuePop()), "#1R1D");
    // A note keeps the blank that leads it, as its indent, but loses the trailing one.
    EXPECT_EQ(ValueAsWritten(QueuePop()), B + "note");
    // A quoted line loses only its leading blank, keeping both its inner and trailing blanks.
    EXPECT_EQ(QueuePop(), "\"  quoted  " + B);
    EXPECT_EQ(LineAsRead(B + "lv [recalculate]" + B), "lv [recalculate]");
  }
}

TEST_F(LineQueueTest, QueueFileReadsWindows1252AndReportsMissingFiles) {
  const auto dir = txtest::MakeTempDir("queue");
  const auto file = dir / "p.txv";
  // A project line with "£" and "¬" in Windows-1252, CRLF line ends.
  txtest::WriteFileBytes(file, "\xF7\r\nname=A\xA3\xAC;b=1\r\n{skip\r\n");
  ASSERT_TRUE(QueueFile(file.string(), "project"));
  // The 0xF7 byte becomes the two bytes "\xC3\xB7", which shows each file byte is converted from
  // Windows-1252, and the "{skip" line is dropped as a comment.
  EXPECT_EQ(Drain(), (std::vector<std::string>{"\xC3\xB7", "name=A£¬", "b=1"}));
  EXPECT_EQ(LastQueuedFile, file.string());

  // A missing file returns false and raises exactly one dialog naming the file by its full path.
  EXPECT_FALSE(QueueFile((dir / "none.txv").string(), "project"));
  ASSERT_EQ(messages.dialogs.size(), 1u);
  EXPECT_EQ(messages.dialogs[0], "File " + (dir / "none.txv").string() + " not found");
}

}  // namespace
