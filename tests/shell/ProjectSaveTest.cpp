// The writing part of File Save: the project file and, with "QAINIFile" on, the QA ini file
// after it; never a QA file for a project that was not written, never over an existing one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestEnvironment.h"
#include "TestItem.h"
#include "core/files/Backup.h"
#include "core/items/ItemFactory.h"
#include "core/items/ItemList.h"
#include "core/project/QAIniWriter.h"
#include "fakes/RecordingUserMessages.h"
#include "shell/ProjectSave.h"

namespace fs = std::filesystem;

namespace {
// Each test starts from an item list holding one LoadsOnly item, so a written QA file has one item
// to describe; MakeBackups is set true in SetUp and TearDown so no case leaks a changed setting.
class ProjectSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateItemList();
    ResetItemCounters();
    RegisterTestItems();
    ItemList->CreateItem(LoadsOnly);
    dir = txtest::MakeTempDir("save");
    MakeBackups = true;
  }
  void TearDown() override {
    FreeItemList();
    ClearItemKinds();
    MakeBackups = true;
  }
  RecordingUserMessages messages;
  fs::path dir;
};

TEST_F(ProjectSaveTest, TheQAFileFollowsOnlyASuccessfulSaveAndOnlyWhenAskedFor) {
  struct Case {
    const char* what;
    bool qaSetting;
    bool folderExists;  // the project can be written
    bool expectSaved;
    bool expectQA;
  };
  const Case cases[] = {
      {"setting on, saved", true, true, true, true},
      {"setting off, saved", false, true, true, false},
      {"setting on, not saved", true, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    messages.Clear();
    // The first ten characters name the folder: "setting on, saved" and "setting on, not saved"
    // both give "setting on", and the second adds "/missing", which is never created, so writing
    // the project there fails.
    const fs::path folder = dir / (std::string(c.what).substr(0, 10) + (c.folderExists ? "" : "/missing"));
    if (c.folderExists) fs::create_directories(folder);
    const std::string fn = (folder / "Job.txv").string();
    EXPECT_EQ(SaveProjectFile(fn, c.qaSetting), c.expectSaved);
    EXPECT_EQ(fs::exists(fn), c.expectSaved);
    // The QA file name comes from the project file name, so it can be checked whether or not the
    // save succeeded.
    const std::string qa = QAIniFileName(fn);
    EXPECT_EQ(fs::exists(qa), c.expectQA);
    if (c.expectQA) {
      const std::string text = txtest::ReadFileBytes(qa);
      // rfind with position 0 is a starts-with test: the QA text must begin with the "[General]"
      // section.
      EXPECT_EQ(text.rfind("[General]\r\n", 0), 0u);
      EXPECT_NE(text.find("\r\nDesc=ITEM 1\r\n"), std::string::npos) << text;
    }
  }
}

TEST_F(ProjectSaveTest, AnExistingQAFileIsNeverOverwritten) {
  const std::string fn = (dir / "Kept.txv").string();
  const std::string qa = QAIniFileName(fn);
  txtest::WriteFileBytes(qa, "[General]\r\nchecked=by hand\r\n");
  // Saving twice shows the hand-written QA file survives both saves and neither raises the save
  // error message.
  EXPECT_TRUE(SaveProjectFile(fn, true));
  EXPECT_TRUE(SaveProjectFile(fn, true));
  EXPECT_EQ(txtest::ReadFileBytes(qa), "[General]\r\nchecked=by hand\r\n");
  EXPECT_FALSE(messages.Contains("Error encountered when trying to save project"));
}
}  // namespace
