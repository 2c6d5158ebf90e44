// The project option lines ("j" lines) as the dispatcher hands them on.
#include <gtest/gtest.h>

#include "core/model/DesignData.h"
#include "core/project/ProjectFieldLines.h"
#include "core/queue/LineQueue.h"
#include "platform/codec/Win1252.h"
#include "shell/ProjectOptions.h"

namespace {
class ProjectOptionLines : public ::testing::Test {
 protected:
  void SetUp() override {
    ProjectInfo = TPRJInfo{};
    ProjectOptions() = TProjectOptions{};
  }
  void TearDown() override {
    ProjectInfo = TPRJInfo{};
    ProjectOptions() = TProjectOptions{};
  }
  // Reads the line; true when it was consumed.
  static bool Read(std::string s) {
    ReadPrjOptionLine(s);
    return s.empty();
  }
};
}  // namespace

TEST_F(ProjectOptionLines, ProjectFieldsTurnTheMarkBackIntoSemicolons) {
  EXPECT_TRUE(Read("jt1 [Site address]=12\u00ac High St"));
  EXPECT_TRUE(Read("jt4 [Job number]=   2026/017"));
  EXPECT_TRUE(Read("jt2 [Job]=a=b"));  // the text after the first "="
  EXPECT_TRUE(Read("jt5 [none]=lost"));  // consumed, nothing set
  EXPECT_EQ(ProjectInfo.Field[0], "12; High St");
  EXPECT_EQ(ProjectInfo.Field[1], "a=b");
  EXPECT_EQ(ProjectInfo.Field[2], "");
  EXPECT_EQ(ProjectInfo.Field[3], "2026/017");
}

// Every value goes out as a file line and comes back as it was: through the disk codec,
// the queue (which splits a line at ";" and drops a leading "{" line) and the reader.
TEST_F(ProjectOptionLines, EveryProjectFieldValueSurvivesWritingAndReading) {
  struct Case {
    const char* value;
    const char* written;  // the line as it stands in the file
  };
  const Case cases[] = {
      {"12; High St", "jt2 [Job]=12\u00ac High St"},
      {"Job = loft {2}", "jt2 [Job]=Job = loft {2}"},
      {"}{;=", "jt2 [Job]=}{\u00ac="},
      {"{A}", "jt2 [Job]={A}"},
      {"middle  blanks", "jt2 [Job]=middle  blanks"},
      {"50% done", "jt2 [Job]=50% done"},
      {"", "jt2 [Job]="},
      // The escape character itself and blanks at the start go in the protected form.
      {"a \u00ac b", "jt2% [Job]=a %AC b"},
      {"  2026/017", "jt2% [Job]=%20%202026/017"},
      {" 50%; \u00ac{x}= ", "jt2% [Job]=%2050%25%3B %AC{x}=%20"},
      // Every line is read without the blanks at its ends: blanks there are protected too.
      {"trailing  ", "jt2% [Job]=trailing%20%20"},
      {"\ttab\t", "jt2% [Job]=%09tab%09"},
      {"\u00A0no-break\u00A0", "jt2% [Job]=%A0no-break%A0"},
      {"\u00ac;", "jt2% [Job]=%AC%3B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const std::string line = ProjectFieldLine(2, "Job", c.value);
    EXPECT_EQ(line, c.written);
    CreateQueue();
    QueueClear();
    EXPECT_EQ(QueueLine(txp::DecodeWin1252(txp::EncodeWin1252(line))), 1) << "one line in the file";
    std::string read = QueuePop();
    ProjectInfo.Field[1] = "old";
    ReadPrjOptionLine(read);
    EXPECT_TRUE(read.empty());
    EXPECT_EQ(ProjectInfo.Field[1], c.value);
  }
  FreeQueue();
}

// Lines of older files keep their meaning: "¬" is ";", leading blanks are dropped, and a
// "%" is an ordinary character.
TEST_F(ProjectOptionLines, OlderProjectFieldLinesReadAsBefore) {
  const struct {
    const char* line;
    const char* value;
  } cases[] = {
      {"jt3 [Client]=A\u00ac\u00ac B", "A;; B"},
      {"jt3 [Client]=   A. Client", "A. Client"},
      {"jt3 [Client]=50%3B", "50%3B"},
      {"jt3 [Client]=", ""},
      {"jt3", ""},
  };
  for (const auto& c : cases) {
    ProjectInfo.Field[2] = "old";
    EXPECT_TRUE(Read(c.line)) << c.line;
    EXPECT_EQ(ProjectInfo.Field[2], c.value) << c.line;
  }
  // A damaged protected value keeps the characters that do not form an escape.
  EXPECT_TRUE(Read("jt3% [Client]=%2 %zz %4"));
  EXPECT_EQ(ProjectInfo.Field[2], "%2 %zz %4");
}

TEST_F(ProjectOptionLines, ProjectOptionsSetTheFourFlagsAndTheAdvanceOption) {
  struct Case {
    const char* line;
    bool sectClass, notes, summary, autoOW;
    int advance;
  };
  const Case cases[] = {
      {"js [project options]=CSI", true, false, true, false, 2},
      {"js [project options]=", false, false, false, false, 0},
      {"js [project options]=nof", false, true, false, true, 1},
      {"js [project options]=CNSOFI", true, true, true, true, 2},
  };
  for (const Case& c : cases) {
    ProjectInfo.ShowSectClass = ProjectInfo.SummaryNotes = ProjectInfo.PrtPrjIncSummary = true;
    ProjectInfo.NewBeamAutoOW = true;
    ProjectOptions().Advance = 1;
    EXPECT_TRUE(Read(c.line)) << c.line;
    EXPECT_EQ(ProjectInfo.ShowSectClass, c.sectClass) << c.line;
    EXPECT_EQ(ProjectInfo.SummaryNotes, c.notes) << c.line;
    EXPECT_EQ(ProjectInfo.PrtPrjIncSummary, c.summary) << c.line;
    EXPECT_EQ(ProjectInfo.NewBeamAutoOW, c.autoOW) << c.line;
    EXPECT_EQ(ProjectOptions().Advance, c.advance) << c.line;
  }
}

TEST_F(ProjectOptionLines, TheOlderOptionFormSetsOneFlag) {
  EXPECT_TRUE(Read("jsc+"));
  EXPECT_TRUE(Read("jsn+"));
  EXPECT_TRUE(Read("jsn-"));
  EXPECT_TRUE(Read("jss"));  // too short: consumed, nothing set
  EXPECT_TRUE(ProjectInfo.ShowSectClass);
  EXPECT_FALSE(ProjectInfo.SummaryNotes);
  EXPECT_FALSE(ProjectInfo.PrtPrjIncSummary);
}

TEST_F(ProjectOptionLines, ChartOptionsPrintCopiesAndLoadEntry) {
  EXPECT_TRUE(Read("jg [chart options]=BM+SF"));
  EXPECT_FALSE(ProjectInfo.PrtLoadDiagram);
  EXPECT_TRUE(ProjectInfo.PrtBMSFDiagram);
  EXPECT_FALSE(ProjectOptions().ChartPrint);
  EXPECT_TRUE(Read("jg [chart options]=Loads/BM+SF Print"));
  EXPECT_TRUE(ProjectInfo.PrtLoadDiagram);
  EXPECT_TRUE(ProjectOptions().ChartPrint);

  EXPECT_TRUE(Read("jp [print copies]=5"));
  EXPECT_EQ(ProjectOptions().PrintCopies, 5);
  // A text that is no whole number of 0 to 255 is said, kept as written and chooses no
  // copies: never read by the digits in it ("x3" is no 3), never cut to eight bits ("261"
  // is no 5).
  for (const char* text : {"x3", "3x", "261", "-1", "1e400", "nan"}) {
    EXPECT_TRUE(Read(std::string("jp [print copies]=") + text));
    EXPECT_EQ(ProjectOptions().PrintCopies, 0) << text;
    EXPECT_EQ(ProjectOptions().CopiesRefused, text);
  }
  EXPECT_TRUE(Read("jp [print copies]=1.6e2"));
  EXPECT_EQ(ProjectOptions().PrintCopies, 160);

  EXPECT_TRUE(Read("jl [load entry]=dead/live"));
  EXPECT_EQ(ProjectInfo.LoadEntry, leDeadLive);
  EXPECT_TRUE(Read("jl [load entry]=total"));
  EXPECT_EQ(ProjectInfo.LoadEntry, leTotal);
  // A blank before the value is no value of its own: the loads stay dead + live.
  EXPECT_TRUE(Read("jl [load entry]=\tdead/live"));
  EXPECT_EQ(ProjectInfo.LoadEntry, leDeadLive);
  EXPECT_TRUE(Read("jp [print copies]=\xC2\xA0" "2"));
  EXPECT_EQ(ProjectOptions().PrintCopies, 2);
}

TEST_F(ProjectOptionLines, OtherJLinesAreTakenAndOtherLinesLeft) {
  EXPECT_TRUE(Read("jz [later option]=1"));
  EXPECT_FALSE(Read("j"));
  EXPECT_FALSE(Read("lj [location]=x"));
}
