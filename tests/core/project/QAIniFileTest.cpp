// The QA ini file: its name beside the project file, its sections and keys in order, its
// bytes, and that it is written once only.
#include <string>
#include <vector>

#include "ProjectFormatFixture.h"
#include "core/project/QAIniWriter.h"

namespace {

using QAIniFileTest = ProjectFormatFixture;

TEST_F(QAIniFileTest, NameIsTheProjectNameWithTheVersionExtension) {
  // Version text 7.02 without its "." gives ".TX702.ini", in place of the extension.
  struct Case {
    const char* project;
    const char* qa;
  };
  const Case cases[] = {
      {"/jobs/Job 12.txv", "/jobs/Job 12.TX702.ini"},
      {"/jobs/JOB.PRJ", "/jobs/JOB.TX702.ini"},
      {"/jobs/a.b.txv", "/jobs/a.b.TX702.ini"},         // only the last extension goes
      {"/jobs/v1.2/Job", "/jobs/v1.2/Job.TX702.ini"},   // a dot in a folder is no extension
      {"Job.txv", "Job.TX702.ini"},
  };
  for (const auto& c : cases) EXPECT_EQ(QAIniFileName(c.project), c.qa) << c.project;
}

TEST_F(QAIniFileTest, SectionsAndKeysByteForByte) {
  TProbeItem* a = AddProbe("Level 1");
  TProbeItem* b = AddProbe("Roof");
  a->QA = {"Span=4.500", "R1=12.3"};
  b->MgrLine = "!?2: Beam: £ rafter ½ ";  // after the first ":" only
  b->QA = {};
  const int idA = a->UniqueId();
  const int idB = b->UniqueId();
  ASSERT_NE(idA, idB);
  const std::string fn = PathOf("Job.TX702.ini");
  ASSERT_TRUE(ItemList->MakeQAIniFile(fn));
  // 09:04:03 is "9:04:03 a.m."; Windows-1252 "£" 0xA3 and "½" 0xBD; CR LF after every line.
  const std::string expected = CrLf({"[General]",
                                     "FileDate=7 Nov 2025",
                                     "FileTime=9:04:03 a.m.",
                                     "Program=Torvex 7 7.02",
                                     "",
                                     "[ITEM TX" + std::to_string(idA) + "]",
                                     "Desc=Probe Level 1",
                                     "Span=4.500",
                                     "R1=12.3",
                                     "",
                                     "[ITEM TX" + std::to_string(idB) + "]",
                                     "Desc=Beam: \xA3 rafter \xBD",
                                     ""});
  EXPECT_EQ(txtest::ReadFileBytes(fn), expected);
}

TEST_F(QAIniFileTest, AfternoonTimeIsTrimmed) {
  // 13:05:09 is " 1:05:09 p.m." with a leading blank; the file holds it trimmed.
  clock.Set(TClockTime{2025, 11, 7, 13, 5, 9, 0});
  const auto lines = ItemList->QAIniLines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[2], "FileTime=1:05:09 p.m.");
  clock.Set(TClockTime{2025, 11, 7, 0, 5, 9, 0});
  EXPECT_EQ(ItemList->QAIniLines()[2], "FileTime=0:05:09 a.m.");
  clock.Set(TClockTime{2025, 11, 7, 12, 0, 0, 0});
  EXPECT_EQ(ItemList->QAIniLines()[2], "FileTime=12:00:00 p.m.");
}

TEST_F(QAIniFileTest, Descriptions) {
  struct Case {
    std::string mgr;
    std::string desc;
  };
  const std::vector<Case> cases = {
      {"3: Beam A", "Beam A"},
      {"no colon at all ", "no colon at all"},
      {"4:", "Unknown"},
      {"4:    ", "Unknown"},
      {"a:b:c", "b:c"},  // after the first ":" only
      {"1:" + std::string(260, 'x'), std::string(255, 'x')},
      {"1:  " + std::string(260, 'y'), std::string(253, 'y')},  // cut to 255, then trimmed
  };
  for (const auto& c : cases) EXPECT_EQ(QAItemDesc(c.mgr), c.desc) << c.mgr;
}

TEST_F(QAIniFileTest, AnExistingFileIsNeverOverwritten) {
  AddProbe("A");
  const std::string fn = PathOf("Once.TX702.ini");
  txtest::WriteFileBytes(fn, "[General]\r\nhand made\r\n");
  EXPECT_FALSE(ItemList->MakeQAIniFile(fn));
  EXPECT_EQ(txtest::ReadFileBytes(fn), "[General]\r\nhand made\r\n");

  const std::string fresh = PathOf("Fresh.TX702.ini");
  ASSERT_TRUE(ItemList->MakeQAIniFile(fresh));
  const std::string first = txtest::ReadFileBytes(fresh);
  clock.Set(TClockTime{2026, 1, 2, 10, 0, 0, 0});
  AddProbe("B");
  EXPECT_FALSE(ItemList->MakeQAIniFile(fresh));
  EXPECT_EQ(txtest::ReadFileBytes(fresh), first);
}

}  // namespace
