// The line queue's rules: how a file line is cut at ";", which pieces are dropped, how "$"
// lines from files are refused, the head operations, the value readers and the version
// recognition of a project file's first line.
#include <set>
#include <string>
#include <vector>

#include "../project/ProjectFormatFixture.h"
#include "core/project/ProjectFileWriter.h"
#include "core/queue/ProjectVersion.h"
#include "core/text/NumberFormat.h"
#include "support/EachRow.h"

namespace {

using LineQueueRulesTest = ProjectFormatFixture;

std::vector<std::string> Drain() {
  std::vector<std::string> out(CmdQueue->begin(), CmdQueue->end());
  QueueClear();
  return out;
}

TEST_F(LineQueueRulesTest, CuttingAFileLine) {
  struct Case {
    std::string line;
    std::vector<std::string> queued;
  };
  const std::vector<Case> cases = {
      {"a1=5;a2=6;{note};$p1", {"a1=5", "a2=6"}},
      {";", {}},
      {";;;", {}},
      {"x;", {"x"}},
      {";x", {"x"}},
      {"x;;y;", {"x", "y"}},
      {"plain", {"plain"}},
      // Pieces are queued as they stand: blanks kept, a blank piece is a piece.
      {" a ; b ", {" a ", " b "}},
      {" ; ", {" ", " "}},
      // A piece is a comment only when "{" is its very first character.
      {"a;{c};d", {"a", "d"}},
      {"a; {c};d", {"a", " {c}", "d"}},
      {"{whole comment}", {}},
      {"{comment; tail}", {" tail}"}},
      // A "$" piece is dropped also behind blanks and control characters.
      {"a;$b;c", {"a", "c"}},
      {"a; $b;c", {"a", "c"}},
      {"a;\t\x01$b;c", {"a", "c"}},
      {"a;x$b", {"a", "x$b"}},
      // A line that begins with a double quote is queued whole, "$" and ";" included.
      {"\"text; more; {x}", {"\"text; more; {x}"}},
      {"\"$x;y", {"\"$x;y"}},
      {" \"a;b", {" \"a", "b"}},
  };
  for (const auto& c : cases) {
    const int n = QueueLine(c.line);
    EXPECT_EQ(Drain(), c.queued) << c.line;
    EXPECT_EQ(n, static_cast<int>(c.queued.size())) << c.line;
  }
  EXPECT_TRUE(messages.Dialogs().empty());
}

TEST_F(LineQueueRulesTest, AFileLineThatIsACommandIsRefusedWithAWarning) {
  for (const std::string& line : std::vector<std::string>{"$p1", " $p1", "\t$g;a=1", "\x01\x1F $s"}) {
    messages.Clear();
    EXPECT_EQ(QueueLine(line), 0) << line;
    EXPECT_TRUE(Drain().empty()) << line;
    const auto dialogs = messages.Dialogs();
    ASSERT_EQ(dialogs.size(), 1u) << line;
    EXPECT_EQ(dialogs[0].message, "System error 233");
    EXPECT_EQ(dialogs[0].type, TMsgDlgType::mtWarning);
  }
  // Nothing at all for an empty line.
  EXPECT_EQ(QueueLine(""), 0);
  EXPECT_TRUE(Drain().empty());
}

TEST_F(LineQueueRulesTest, ACommandDeferredByHashIsStillACommand) {
  // The dispatcher takes a leading "#" off a line and queues the rest again, so "#$s" in a
  // file would run "$s" one pass later: such lines are refused and such pieces dropped.
  for (const std::string& line : std::vector<std::string>{"#$s", "# $g", "##$o", " #\t#  $=x"}) {
    messages.Clear();
    EXPECT_EQ(QueueLine(line), 0) << line;
    EXPECT_TRUE(Drain().empty()) << line;
    ASSERT_EQ(messages.Dialogs().size(), 1u) << line;
    EXPECT_EQ(messages.Dialogs()[0].message, "System error 233");
  }
  messages.Clear();
  EXPECT_EQ(QueueLine("a=1;#$s;# x=2;#"), 3);
  EXPECT_EQ(Drain(), (std::vector<std::string>{"a=1", "# x=2", "#"}));  // a deferred plain line stays
  EXPECT_TRUE(messages.Dialogs().empty());
}

TEST_F(LineQueueRulesTest, RefusalLeavesTheQueueAsItWas) {
  QueueAdd("first");
  QueueLine("$x;y=1");
  EXPECT_EQ(Drain(), (std::vector<std::string>{"first"}));
}

TEST_F(LineQueueRulesTest, AddAndInsertFirst) {
  QueueAdd("b");
  QueueAdd("");
  QueueAdd("{c");
  QueueAdd(" {kept");  // not a comment: "{" is not its first character
  QueueInsertFirst("a");
  QueueInsertFirst("");
  QueueInsertFirst("{z");
  QueueAdd("$commands are fine here");
  EXPECT_EQ(Drain(), (std::vector<std::string>{"a", "b", " {kept", "$commands are fine here"}));
}

TEST_F(LineQueueRulesTest, PopSkipAndPrefix) {
  CmdQueue->assign({"\t\x01  x y ", " ", "", "z"});
  EXPECT_TRUE(QueueHasPrefix("\t\x01"));
  EXPECT_TRUE(QueueHasPrefix("z"));
  EXPECT_FALSE(QueueHasPrefix("Z"));
  EXPECT_FALSE(QueueHasPrefix("zz"));
  EXPECT_EQ(QueuePop(), "x y");  // the blanks (control characters among them) at both ends go
  EXPECT_EQ(QueueSkipBlanks(), 3);  // " " is not an empty line
  EXPECT_EQ(QueuePop(), "");
  EXPECT_EQ(QueueSkipBlanks(), 1);
  std::string s = "stale";
  QueuePop(s);
  EXPECT_EQ(s, "z");
  QueuePop(s);
  EXPECT_EQ(s, "");  // empty queue
  EXPECT_EQ(QueueSkipBlanks(), 0);

  CmdQueue->assign({"", "", "x"});
  EXPECT_EQ(QueueSkipBlanks(), 1);
  EXPECT_EQ(CmdQueue->front(), "x");
}

TEST_F(LineQueueRulesTest, ValueReaders) {
  EXPECT_EQ(ValueText("bs =   12.5"), "12.5");
  EXPECT_EQ(ValueText("bs"), "");
  EXPECT_EQ(ValueText("k="), "");
  EXPECT_EQ(ValueText("k=   "), "");
  EXPECT_EQ(ValueText("k = a = b \t"), "a = b");  // after the first "=", blanks at both ends go
  EXPECT_EQ(ValueFirstChar("k=yes"), 'Y');
  EXPECT_EQ(ValueFirstChar("k=  dead/live"), 'D');
  EXPECT_EQ(ValueFirstChar("k=Total"), 'T');
  EXPECT_EQ(ValueFirstChar("k=5"), '5');
  EXPECT_EQ(ValueFirstChar("k"), '\0');
  EXPECT_EQ(ValueInt("l# [Unique ID]=1042"), 1042);
  // Values in files always use "." whatever the user's decimal separator.
  ScopedNumberFormat comma(',', '.');
  EXPECT_DOUBLE_EQ(ValueFloat("L: [span]=4.250"), 4.25);
}

TEST_F(LineQueueRulesTest, FileLinesGoThroughTheSameRules) {
  const std::string fn = PathOf("lines.txv");
  // Windows-1252 "£" 0xA3 and "°" 0xB0; CR LF, a bare LF, and a last line without an end.
  txtest::WriteFileBytes(fn, "a=1;b=\xA3\r\n$p1\r\n\r\n{skip}\nc=3\xB0;{x};$y\r\nlast");
  ASSERT_TRUE(QueueFile(fn, " project file"));
  EXPECT_EQ(Drain(), (std::vector<std::string>{"a=1", "b=£", "c=3°", "last"}));
  EXPECT_EQ(LastQueuedFile, fn);
  const auto dialogs = messages.Dialogs();
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].message, "System error 233");
  const auto notices = messages.Notices();
  ASSERT_FALSE(notices.empty());
  EXPECT_EQ(notices.back().line1, "Reading  project file");
  EXPECT_EQ(notices.back().line2, fn);
}

TEST_F(LineQueueRulesTest, ReadingAFileClosesTheSplashScreenFirst) {
  const std::string fn = PathOf("none.txv");
  main.ClearLog();
  EXPECT_FALSE(QueueFile(fn, "x"));
  EXPECT_EQ(main.CountOf(wmCloseSplash), 1);
  EXPECT_FALSE(QueueFile("", "x"));  // nothing at all for an empty name
  EXPECT_EQ(main.CountOf(wmCloseSplash), 1);
}

TEST_F(LineQueueRulesTest, MissingFile) {
  const std::string fn = PathOf("none.txv");
  LastQueuedFile = "before";
  EXPECT_FALSE(QueueFile(fn, "x"));
  EXPECT_TRUE(Drain().empty());
  EXPECT_EQ(LastQueuedFile, "before");
  ASSERT_EQ(messages.Dialogs().size(), 1u);
  EXPECT_EQ(messages.Dialogs()[0].message, "File " + fn + " not found");
  messages.Clear();
  EXPECT_FALSE(QueueFile("", "x"));
  EXPECT_TRUE(messages.Dialogs().empty());
}

TEST_F(LineQueueRulesTest, VersionOfAFilesFirstLine) {
  struct Case {
    std::string first;
    int code;
  };
  const std::vector<Case> cases = {
      {"\xF7 anything", 247},
      {"\xFA", 250},
      {"\xEC", 236},
      {"\xFC rest", 252},
      // An ordinary character, the product name, then "project file created".
      {"oTorvex project file created 1 May 1999", 247},
      {"?Torvex 4 project file created", 247},
      {"xTorvex 6 USA project file created", 249},  // the USA test comes first
      {"xKelmar 5 project file created", 252},
      {"xKelmar 5 project file", 'x'},
      {"Torvex project file created", 'T'},  // the name at position 1 does not count
      {"\xF9 USA 6", 249},                   // not one of the 15, its own code
      {"\xB1", 177},
      {"plain", 'p'},
  };
  for (const auto& c : cases) {
    const std::string fn = PathOf("v.txv");
    txtest::WriteFileBytes(fn, c.first + "\r\nsecond line\r\n");
    EXPECT_EQ(FileVerCh(fn), c.code) << c.first;
  }
  txtest::WriteFileBytes(PathOf("e.txv"), "\r\n\xF7\r\n");
  EXPECT_EQ(FileVerCh(PathOf("e.txv")), 0);
  txtest::WriteFileBytes(PathOf("z.txv"), "");
  EXPECT_EQ(FileVerCh(PathOf("z.txv")), 0);
  EXPECT_EQ(FileVerCh(PathOf("missing.txv")), 0);
  EXPECT_EQ(FileVerCh(""), 0);
}

// The version codes as the reader acts on them: one of each product, the two this program
// writes, and codes no product has; then every code a project file may begin with names a
// product and a version of its own.
TEST_F(LineQueueRulesTest, VersionTagsAndProducts) {
  struct Case {
    int code;
    const char* tag;
    TVerProduct product;
  };
  const Case cases[] = {
      {kVerChCurrent, "[TX4.4]", TVerProduct::vpOwn},   {kVerChNewer, "[TX4.53]", TVerProduct::vpOwn},
      {240, "[TX2]", TVerProduct::vpOwn},               {236, "[KM2]", TVerProduct::vpSecondSibling},
      {177, "[KJ2]", TVerProduct::vpThirdFamily},       {219, "[TX2 USA]", TVerProduct::vpUSA},
      {249, "[TX6USA]", TVerProduct::vpUSA6},           {23, "[unknown]", TVerProduct::vpOwn},
      {0, "[unknown]", TVerProduct::vpNone},            {185, "[unknown]", TVerProduct::vpNone},
      {239, "[unknown]", TVerProduct::vpNone},          {253, "[unknown]", TVerProduct::vpNone},
  };
  txtest::EachRow(cases, [](const Case& c) {
    EXPECT_EQ(VerChTag(c.code), c.tag) << c.code;
    EXPECT_EQ(VerChProduct(c.code), c.product) << c.code;
  });
  std::set<std::string> tags;
  for (int code : kProjectVersionCodes) {
    EXPECT_TRUE(IsProjectVersionCode(code)) << code;
    EXPECT_NE(VerChProduct(code), TVerProduct::vpNone) << code;
    EXPECT_NE(VerChTag(code), "[unknown]") << code;
    tags.insert(VerChTag(code));
  }
  EXPECT_EQ(tags.size(), std::size(kProjectVersionCodes)) << "two codes share a version";
  // The 15 codes a project file may begin with, in look-up order.
  const std::vector<int> order(std::begin(kProjectVersionCodes), std::end(kProjectVersionCodes));
  EXPECT_EQ(order, (std::vector<int>{240, 241, 242, 244, 245, 247, 250, 236, 237, 238, 243, 246, 248, 251, 252}));
}

TEST_F(LineQueueRulesTest, AWrittenProjectIsRecognisedAndReadWithoutRefusals) {
  AddProbe("a;b");
  const std::string fn = PathOf("p.txv");
  ASSERT_EQ(ItemList->SaveTo(fn), mrOk);
  EXPECT_EQ(FileVerCh(fn), 247);
  EXPECT_EQ(VerChProduct(FileVerCh(fn)), TVerProduct::vpOwn);
  ASSERT_TRUE(QueueFile(fn, " project file"));
  EXPECT_TRUE(messages.Dialogs().empty());
}

}  // namespace
