/*
 * Checks the QA ini writer with the project fixture: the file name built from the project path and
 * version text, the two-item output against a stored golden file, the refusal to overwrite that
 * file, description cutting by characters, and a throw that leaves no file when writing fails.
 */
#include "ScopedFileSizeLimit.h"
#include "ProjectFixture.h"
#include "core/project/QAIniWriter.h"

namespace {

using QAIniWriterTest = ProjectFixture;

TEST_F(QAIniWriterTest, NameCarriesTheVersion) {
  EXPECT_EQ(QAIniFileName("/p/Job 12.txv"), "/p/Job 12.TX702.ini");
  // The dot in the folder "a.b" is no extension, so the suffix is added after the bare name.
  EXPECT_EQ(QAIniFileName("/p/a.b/Job"), "/p/a.b/Job.TX702.ini");
}

TEST_F(QAIniWriterTest, GoldenFileThenNeverOverwritten) {
  MakeTwoItemProject();
  const std::string fn = QAIniFileName(PathOf("Two.txv"));
  EXPECT_TRUE(ItemList->MakeQAIniFile(fn));
  EXPECT_EQ(txtest::ReadFileBytes(fn), Golden("TwoItems.TX702.ini"));
  // A change after the first write must not reach the file: the second call returns false and the
  // bytes stay golden.
  AsTest(ItemList->ItemAt(0))->Location = "Changed";
  EXPECT_FALSE(ItemList->MakeQAIniFile(fn));
  EXPECT_EQ(txtest::ReadFileBytes(fn), Golden("TwoItems.TX702.ini"));
}

TEST_F(QAIniWriterTest, Descriptions) {
  EXPECT_EQ(QAItemDesc("3: Beam A"), "Beam A");
  EXPECT_EQ(QAItemDesc("No colon "), "No colon");
  EXPECT_EQ(QAItemDesc("4:  "), "Unknown");
  // The CR LF inside the description comes out as two blanks.
  EXPECT_EQ(QAItemDesc("5: a\r\nb"), "a  b");
  const std::string longText = "1:" + std::string(300, 'x');
  EXPECT_EQ(QAItemDesc(longText), std::string(255, 'x'));
  // 255 characters, not bytes.
  std::string pounds = "1:";
  for (int i = 0; i < 300; ++i) pounds += "£";
  // Each "£" is two bytes in this UTF-8 source, so 255 characters come to 510 bytes.
  EXPECT_EQ(QAItemDesc(pounds).size(), 255u * 2);
}

TEST_F(QAIniWriterTest, FailureToWriteRaises) {
  // A file-size limit stands in for a full disk.
  const std::string fn = PathOf("Job.TX702.ini");
  txtest::ScopedFileSizeLimit full(4);
  EXPECT_THROW(ItemList->MakeQAIniFile(fn), std::runtime_error);
  // A failed write leaves no partial file behind.
  EXPECT_FALSE(std::filesystem::exists(fn));
}

}  // namespace
