// The "Start here" dialog of a run started without a project: "Start a new project" does what
// File > New does: the project details, then Save As names the new project, whose file is
// written; the new-project hint follows. Pictures go to <build>/shell-render.
#include <QApplication>
#include <QCommandLinkButton>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "EventLoopWait.h"
#include "PictureFolder.h"
#include "PreparedSettings.h"
#include "TestEnvironment.h"
#include "core/UserMessages.h"
#include "core/queue/LineQueue.h"
#include "fakes/RecordingUserMessages.h"
#include "shell/ShellFlags.h"
#include "shell/gui/MainWin.h"
#include "shell/gui/StartTaskDialog.h"

namespace fs = std::filesystem;

namespace {

// The settings files with the start dialog and the new-project hint switched on.
void ShowStartDialogs() {
  for (const std::string& path : {MasterIniFileName(), UserIniFileName()}) {
    std::string text = txtest::ReadFileBytes(path);
    for (const char* key : {"ShowNewPrjDlg=", "ShowStartupDlg="}) {
      const std::size_t at = text.find(std::string(key) + "0");
      ASSERT_NE(at, std::string::npos) << key;
      text[at + std::string(key).size()] = '1';
    }
    txtest::WriteFileBytes(path, text);
  }
}

bool Idle() { return CmdQueue != nullptr && QueueSkipBlanks() == 0 && !Busy(); }

}  // namespace

TEST(StartDialogNewProject, StartANewProjectRunsFileNew) {
  ResetShellFlags();
  PreparedSettings settings;
  ShowStartDialogs();
  RecordingUserMessages messages;
  const fs::path folder = txtest::MakeTempDir("start_new");
  const fs::path job = folder / "Garage.txv";
  std::vector<std::string> asked;
  TMainWinOptions options;
  options.DisclaimerAnswer = [] { return static_cast<int>(mrOk); };
  options.SaveDialogAnswer = [&](const std::string& title, const std::string&) {
    asked.push_back(title);
    return job.string();
  };
  bool details = false;
  options.PrjDetailsAnswer = [&details](TPrjDetailsDlg&) {
    details = true;
    return 0;
  };

  // The start dialog: "Start a new project" pressed; then the new-project hint: OK.
  std::vector<std::string> dialogs;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* dlg = qobject_cast<TStartTaskDialog*>(QApplication::activeModalWidget());
    if (dlg == nullptr || !dlg->isVisible()) return;
    dialogs.push_back(dlg->windowTitle().toStdString());
    if (dlg->CommandLinkCount() > 1) {
      EXPECT_EQ(dlg->CommandLink(1)->text().remove('&'), "Start a new project");
      dlg->grab().save(txtest::PictureFolder(QStringLiteral("shell-render")) + "/start_here_dialog.png");
      dlg->CommandLink(1)->click();
    } else if (dlg->OkButton() != nullptr) {
      dlg->OkButton()->click();
    } else {
      dlg->reject();
    }
  });
  watch.start(20);

  {
    TMainWin win(options);
    win.resize(1000, 700);
    win.show();
    ASSERT_TRUE(txtest::SpinUntil([&] { return FirstActivationDone && Idle() && fs::exists(job); }))
        << "Start a new project did not make a project";
    txtest::SpinUntil([&] { return dialogs.size() >= 2; }, 3000);
    EXPECT_GE(dialogs.size(), 1u);
    EXPECT_TRUE(details) << "the project details were not asked for";
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), "Save Current Project");
    EXPECT_EQ(win.PrjFileName(), job.string());
    EXPECT_FALSE(win.PrjNotSaved());
    EXPECT_NE(txtest::ReadFileBytes(job).find("{PROJECT DATA}"), std::string::npos);
    watch.stop();
    messages.QueueAnswers({mrNo, mrNo});
    win.close();
    txtest::Spin(50);
  }
  ResetShellFlags();
}
