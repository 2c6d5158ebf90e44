// The close query with scripted answers.
#include <gtest/gtest.h>

#include "RecordingShellHost.h"
#include "fakes/RecordingUserMessages.h"
#include "shell/CloseQuery.h"
#include "shell/ShellFlags.h"
#include "support/EachRow.h"

namespace {
// SetUp and TearDown both reset the shell flags. ShuttingDown and StartAbandoned are global state
// that MainCloseQuery and these tests change, so clearing them on both sides keeps one test from
// seeing another's flags.
class CloseQueryTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetShellFlags(); }
  void TearDown() override { ResetShellFlags(); }
  RecordingUserMessages messages;
  RecordingShellHost host;
};

// A named project with no unsaved mark raised closes without any box. The settings save, the
// editors' close and the timer stop still run, and the project name becomes the first History
// entry.
TEST_F(CloseQueryTest, ASavedProjectClosesWithoutTheSaveQuestion) {
  host.Name = "/p/job.txv";
  EXPECT_TRUE(MainCloseQuery(host));
  EXPECT_TRUE(ShuttingDown);
  EXPECT_EQ(messages.BoxCount(), 0u);
  EXPECT_TRUE(host.Called("ConfigSave"));
  EXPECT_TRUE(host.Called("CloseEditors"));
  EXPECT_TRUE(host.Called("StopTimer"));
  // The assert stops the test before front() is read on an empty History.
  ASSERT_FALSE(host.History.empty());
  EXPECT_EQ(host.History.front(), "/p/job.txv");
}

// One row of the save-question table. The answer is the scripted reply to the box. The saveWorks
// flag drives both the Save and the Save As outcome. The expectSaveCall field names the one save
// command that must run.
struct SaveCase {
  const char* what;
  std::string name;
  int answer;
  bool saveWorks;
  bool expectClose;
  const char* expectSaveCall;  // nullptr: none
};

TEST_F(CloseQueryTest, TheSaveQuestionTable) {
  const SaveCase cases[] = {
      {"Yes saves under the name and closes", "/p/job.txv", mrYes, true, true, "FileSave"},
      {"Yes with a NONAME project runs Save As", "/p/NoName1.txv", mrYes, true, true, "FileSaveAs"},
      {"Yes without a name runs Save As", "", mrYes, true, true, "FileSaveAs"},
      {"Yes whose save is cancelled keeps the program open", "/p/noname.txv", mrYes, false, false, "FileSaveAs"},
      {"No closes without saving", "/p/job.txv", mrNo, true, true, nullptr},
      {"Cancel keeps the program open", "/p/job.txv", mrCancel, true, false, nullptr},
  };
  // Each row builds its own host and resets the flags and the message recorder, so a queued answer
  // or a ShuttingDown left by an earlier row cannot leak into the next.
  txtest::EachRow(cases, [&](const auto& c) {
    ResetShellFlags();
    messages.Clear();
    RecordingShellHost h;
    h.Name = c.name;
    h.NotSaved = true;
    // Both save paths get the same outcome, so a failing row fails whichever command its name
    // selects.
    h.SaveSucceeds = h.SaveAsSucceeds = c.saveWorks;
    messages.QueueAnswer(c.answer);
    EXPECT_EQ(MainCloseQuery(h), c.expectClose) << c.what;
    EXPECT_EQ(ShuttingDown, c.expectClose) << c.what;
    const auto boxes = messages.TaskBoxes();
    ASSERT_EQ(boxes.size(), 1u) << c.what;
    const auto& box = boxes[0];
    EXPECT_EQ(box.instruction, "Do you want to save your changes?");
    EXPECT_EQ(box.content,
              "You have made changes to your project since it was last saved. They will be lost unless saved now. SAVE?");
    EXPECT_EQ(box.footer, "Project filename: " + c.name);
    EXPECT_EQ(box.buttons, cbYes | cbNo | cbCancel);
    // When expectSaveCall is null, both Called checks must be false; the && test keeps std::string
    // from being built from nullptr.
    EXPECT_EQ(h.Called("FileSave"), c.expectSaveCall && std::string(c.expectSaveCall) == "FileSave") << c.what;
    EXPECT_EQ(h.Called("FileSaveAs"), c.expectSaveCall && std::string(c.expectSaveCall) == "FileSaveAs") << c.what;
    // The editors settle their edits before the save question, whatever its answer.
    EXPECT_TRUE(h.Called("CloseEditors")) << c.what;
  });
}

// Answering No at the exit prompt refuses the close before the settings save, so no file is
// touched and no box is shown.
TEST_F(CloseQueryTest, ExitPromptAnsweredNoKeepsTheProgramAndSavesNothing) {
  host.Exit = true;
  host.ExitAnswer = mrNo;
  host.NotSaved = true;
  host.Name = "/p/job.txv";
  EXPECT_FALSE(MainCloseQuery(host));
  EXPECT_FALSE(ShuttingDown);
  EXPECT_FALSE(host.Called("ConfigSave"));
  EXPECT_FALSE(host.Called("FileSave"));
  EXPECT_EQ(messages.BoxCount(), 0u);
}

// A failed settings save is asked about with a plain dialog, not a task box: No keeps the program
// open. The second pass resets the flags first and shows that Yes closes.
TEST_F(CloseQueryTest, AFailedSettingsSaveAsksWhetherToExit) {
  host.ConfigSaveResult = false;
  messages.QueueAnswer(mrNo);
  EXPECT_FALSE(MainCloseQuery(host));
  ASSERT_EQ(messages.Dialogs().size(), 1u);
  EXPECT_EQ(messages.Dialogs()[0].message, "Could not save configuration\r\nEXIT PROGRAM?");

  ResetShellFlags();
  messages.Clear();
  messages.QueueAnswer(mrYes);
  EXPECT_TRUE(MainCloseQuery(host));
}

// An abandoned start skips the exit prompt, the settings save and the save question even with
// unsaved changes. Busy() reads true afterwards.
TEST_F(CloseQueryTest, AnAbandonedStartClosesWithoutAnyQuestion) {
  StartAbandoned = true;
  host.NotSaved = true;
  host.Exit = true;
  EXPECT_TRUE(MainCloseQuery(host));
  EXPECT_TRUE(ShuttingDown);
  EXPECT_TRUE(Busy());
  EXPECT_EQ(messages.BoxCount(), 0u);
  EXPECT_FALSE(host.Called("AskExit"));
  EXPECT_FALSE(host.Called("ConfigSave"));
}

// With a nonzero auto-save setting and a named, unsaved project, the close saves exactly once
// itself and so has nothing left to ask.
TEST_F(CloseQueryTest, AutoSaveSavesANamedProjectFirst) {
  host.Autosave = 10;
  host.NotSaved = true;
  host.Name = "/p/job.txv";
  EXPECT_TRUE(MainCloseQuery(host));
  EXPECT_EQ(host.CountOf("FileSave"), 1);
  EXPECT_EQ(messages.BoxCount(), 0u) << "saved by the auto-save, nothing left to ask";
}
}  // namespace
