// The main window run as a user runs it, on the offscreen platform: a project whose path
// holds braces opens by every road that names it at start; a change marks the project
// unsaved and closing asks before it is lost; saving follows the settings "Make backups"
// and "QAINIFile"; and the window's place, its maximised state and the project manager's
// width are saved as the user left them and come back at the next start.
#include <QApplication>
#include <QDockWidget>
#include <QMdiArea>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "EventLoopWait.h"
#include "PreparedSettings.h"
#include "TestEnvironment.h"
#include "core/files/Backup.h"
#include "core/items/ItemFactory.h"
#include "core/items/ItemList.h"
#include "core/project/QAIniWriter.h"
#include "core/queue/LineQueue.h"
#include "fakes/RecordingUserMessages.h"
#include "platform/channel/MainChannel.h"
#include "platform/folders/Trash.h"
#include "shell/ShellFlags.h"
#include "shell/gui/MainWin.h"
#include "support/EachRow.h"

namespace fs = std::filesystem;
using txtest::Spin;
using txtest::WaitUntilHidden;

namespace {

const std::string kSample = TX_SOURCE_DIR "/tests/shell/data/Sample.txv";

// Spins the event loop until done() holds or ms milliseconds have gone; whether it holds.
bool WaitFor(const std::function<bool()>& done, int ms) {
  for (int waited = 0; !done() && waited < ms; waited += 20) Spin(20);
  return done();
}

// The sample project copied to a path with braces in both the folder and the file name.
std::string SampleWithBraces(const std::string& stem) {
  const fs::path folder = txtest::MakeTempDir(stem) / "jobs {2026}";
  fs::create_directories(folder);
  const fs::path file = folder / "Sample {rev B}.txv";
  fs::copy_file(kSample, file);
  return file.string();
}

TMainWinOptions UserRun(const std::string& file = "") {
  TMainWinOptions options;
  if (!file.empty()) options.Arguments << QString::fromStdString(file);
  options.DisclaimerAnswer = [] { return static_cast<int>(mrOk); };
  return options;
}

// The project is read when it has its name, the queue is empty and no line runs.
bool Opened(const TMainWin& win, const std::string& file) {
  return win.PrjFileName() == file && CmdQueue != nullptr && QueueSkipBlanks() == 0 && !Busy() &&
         ItemList != nullptr && ItemList->Count() == 3;
}

class MainWinUserRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetShellFlags();
    ClearItemKinds();
  }
  void TearDown() override {
    ClearItemKinds();
    ResetShellFlags();
    MakeBackups = true;
  }
  RecordingUserMessages messages;
};

TEST_F(MainWinUserRun, AProjectWhosePathHoldsBracesOpensByEveryRoadAtStart) {
  struct Road {
    const char* what;
    bool onCommandLine;
    std::string settingLines;  // with "%" standing for the file
  };
  const Road roads[] = {
      {"the command line", true, ""},
      {"the reload entry", false, "Reload=1\r\nReload_AB=%\r\n"},
      {"the \"Startup file\" setting", false, "Startup file=%\r\n"},
  };
  txtest::EachRow(roads, [&](const Road& road) {
    SCOPED_TRACE(road.what);
    ResetShellFlags();
    messages.Clear();
    const std::string file = SampleWithBraces("braces");
    std::string lines = road.settingLines;
    if (const auto at = lines.find('%'); at != std::string::npos) lines.replace(at, 1, file);
    PreparedSettings settings(lines);
    TMainWin win(UserRun(road.onCommandLine ? file : ""));
    win.show();
    ASSERT_TRUE(WaitFor([&] { return Opened(win, file); }, 20000))
        << "opened: " << win.PrjFileName() << ", items: " << (ItemList ? ItemList->Count() : -1);
    EXPECT_FALSE(win.PrjNotSaved()) << "a project just read has no changes";
    EXPECT_FALSE(messages.Contains("not found"));
    EXPECT_FALSE(messages.Contains("Processing error"));
    win.close();
    EXPECT_TRUE(WaitUntilHidden(win, 5000));
    EXPECT_EQ(messages.TaskBoxes().size(), 0u) << "nothing to ask about an unchanged project";
  });
}

TEST_F(MainWinUserRun, AChangeMarksTheProjectAndClosingAsksThenSavesAsTheSettingsSay) {
  const fs::path folder = txtest::MakeTempDir("changed");
  const std::string file = (folder / "Job.txv").string();
  fs::copy_file(kSample, file);
  const std::string before = txtest::ReadFileBytes(file);
  PreparedSettings settings("Make backups=0\r\nQAINIFile=1\r\n");
  TMainWin win(UserRun(file));
  win.show();
  ASSERT_TRUE(WaitFor([&] { return Opened(win, file); }, 20000));
  EXPECT_FALSE(MakeBackups) << "the setting reaches the file services";
  ASSERT_FALSE(win.PrjNotSaved());

  // An item says the project changed, as every edit does.
  SendToMain(wmProjectChanged);
  EXPECT_TRUE(win.PrjNotSaved());
  EXPECT_TRUE(win.windowTitle().endsWith(QStringLiteral(" *"))) << win.windowTitle().toStdString();

  // Cancel at the question keeps the program and the change.
  messages.QueueAnswer(mrCancel);
  win.close();
  Spin(50);
  EXPECT_TRUE(win.isVisible());
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages.TaskBoxes()[0].instruction, "Do you want to save your changes?");
  EXPECT_EQ(messages.TaskBoxes()[0].footer, "Project filename: " + file);
  EXPECT_TRUE(win.PrjNotSaved());
  EXPECT_EQ(txtest::ReadFileBytes(file), before);

  // Yes saves under the name, and the window closes.
  messages.Clear();
  messages.QueueAnswer(mrYes);
  win.close();
  ASSERT_TRUE(WaitUntilHidden(win, 5000));
  EXPECT_FALSE(win.PrjNotSaved());
  // "Make backups" off: no backup beside the project; the old file went to the trash.
  EXPECT_FALSE(fs::exists(BackupFileName(file)));
  EXPECT_EQ(txtest::ReadFileBytes(txp::TrashFolder() / "files" / "Job.txv"), before);
  // "QAINIFile" on: the QA file was written after the project.
  const std::string qa = QAIniFileName(file);
  ASSERT_TRUE(fs::exists(qa));
  EXPECT_EQ(txtest::ReadFileBytes(qa).rfind("[General]\r\n", 0), 0u);
}

TEST_F(MainWinUserRun, TheWindowsPlaceStateAndManagerWidthAreSavedAndComeBack) {
  const std::string file = SampleWithBraces("place");
  int dockWidth = 0;
  {
    PreparedSettings settings;
    {
      TMainWin win(UserRun(file));
      win.show();
      ASSERT_TRUE(WaitFor([&] { return Opened(win, file); }, 20000));
      win.setGeometry(30, 40, 600, 450);
      win.resizeDocks({win.PrjMgrDock()}, {230}, Qt::Horizontal);
      ASSERT_TRUE(WaitFor([&] { return win.PrjMgrDock()->width() > 200; }, 5000));
      ASSERT_TRUE(win.PrjMgrDock()->isVisible());
      dockWidth = win.PrjMgrDock()->width();
      ASSERT_GT(dockWidth, 100);
      win.close();
      ASSERT_TRUE(WaitUntilHidden(win, 5000));
    }
    EXPECT_EQ(settings.Saved("Left"), "30");
    EXPECT_EQ(settings.Saved("Top"), "40");
    EXPECT_EQ(settings.Saved("Width"), "600");
    EXPECT_EQ(settings.Saved("Height"), "450");
    EXPECT_EQ(settings.Saved("Maximized"), "0");
    EXPECT_EQ(settings.Saved("PrjMgr Dock width"), std::to_string(dockWidth));

    // The next start takes them back.
    ResetShellFlags();
    {
      TMainWin win(UserRun(file));
      win.show();
      ASSERT_TRUE(WaitFor([&] { return Opened(win, file); }, 20000));
      EXPECT_EQ(win.geometry(), QRect(30, 40, 600, 450));
      EXPECT_EQ(win.PrjMgrDock()->width(), dockWidth);
      // Maximised, it is saved so; the rectangle it returns to stays the one saved before.
      win.showMaximized();
      ASSERT_TRUE(WaitFor([&] { return win.isMaximized(); }, 2000));
      win.close();
      ASSERT_TRUE(WaitUntilHidden(win, 5000));
    }
    EXPECT_EQ(settings.Saved("Maximized"), "1");
    EXPECT_EQ(settings.Saved("Left"), "30");
    EXPECT_EQ(settings.Saved("Width"), "600");
  }
}

}  // namespace
