// The help shipped beside the program: Help > Contents and Search and Miscellaneous > Latest
// Information hand their pages to the desktop's opener, and a dialog's Help button hands its
// topic page, instead of saying that the file is not found.
#include <QApplication>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "EventLoopWait.h"
#include "PreparedSettings.h"
#include "core/UserMessages.h"
#include "core/files/Folders.h"
#include "core/gui/HelpTopics.h"
#include "core/queue/LineQueue.h"
#include "fakes/RecordingUserMessages.h"
#include "shell/ShellFlags.h"
#include "shell/gui/AboutBox.h"
#include "shell/gui/MainWin.h"
#include "shell/gui/ProjectManager.h"

using txtest::SpinUntil;

namespace {

bool Idle() { return CmdQueue != nullptr && QueueSkipBlanks() == 0 && !Busy(); }

class HelpMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetShellFlags();
    SetShellOpenHook([this](const std::string& target) {
      opened.push_back(target);
      return 42;
    });
  }
  void TearDown() override {
    SetShellOpenHook(nullptr);
    ResetShellFlags();
  }
  RecordingUserMessages messages;
  std::vector<std::string> opened;
};

TMainWinOptions UserRun() {
  TMainWinOptions options;
  options.DisclaimerAnswer = [] { return static_cast<int>(mrOk); };
  options.SaveDialogAnswer = [](const std::string&, const std::string&) { return std::string(); };
  return options;
}

}  // namespace

TEST_F(HelpMenu, ContentsSearchLatestInformationAndAHelpButtonOpenThePagesBesideTheProgram) {
  PreparedSettings settings;
  TMainWin win(UserRun());
  win.show();
  ASSERT_TRUE(SpinUntil([] { return FirstActivationDone && Idle(); }));

  win.Action("acHelpContents")->trigger();
  win.Action("acHelpSearch")->trigger();
  win.Action("acReadme")->trigger();
  auto* manager = win.findChild<TProjectManager*>(QStringLiteral("ProjectManager"));
  ASSERT_NE(manager, nullptr);
  auto* help = manager->findChild<QPushButton*>(QStringLiteral("btHelp"));
  ASSERT_NE(help, nullptr);
  help->click();
  ASSERT_TRUE(SpinUntil(Idle));

  const std::string folder = ProgramFolder();
  const std::vector<std::string> expected = {folder + "/help/contents.html", folder + "/help/index.html",
                                             folder + "/TXREADME.HTM", folder + "/help/100011.html"};
  EXPECT_EQ(opened, expected);
  // The build put every page beside the program, and nothing was reported missing.
  for (const std::string& page : opened) EXPECT_TRUE(std::filesystem::is_regular_file(page)) << page;
  for (const auto& box : messages.TaskBoxes()) ADD_FAILURE() << box.instruction << " " << box.content;
  for (const auto& notice : messages.Notices()) EXPECT_NE(notice.line1, "Help is not available") << notice.line2;
  win.close();
}

// The About box's "latest information" link leads to the release notes beside the program.
TEST_F(HelpMenu, TheAboutBoxLinkToTheLatestInformationOpensTheReleaseNotes) {
  TAboutBox box(nullptr, true);
  QString href;
  for (QTextBlock b = box.Viewer()->document()->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().text().contains(QStringLiteral("latest information")))
        href = it.fragment().charFormat().anchorHref();
  ASSERT_FALSE(href.isEmpty());
  emit box.Viewer()->anchorClicked(QUrl(href));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], ProgramFolder() + "/TXREADME.HTM");
  EXPECT_TRUE(std::filesystem::is_regular_file(opened[0]));
}

// Where the desktop has no opener, a dialog's Help page and the about box's link name the
// page that could not be opened instead of doing nothing.
TEST_F(HelpMenu, WithoutADesktopOpenerTheUnopenedPageIsNamed) {
  SetShellOpenHook([this](const std::string& target) {
    opened.push_back(target);
    return 2;  // the desktop's "not opened"
  });
  OpenHelpTopic(100011);
  TAboutBox box(nullptr, true);
  emit box.Viewer()->anchorClicked(QUrl(QStringLiteral("TXREADME.HTM")));
  const std::vector<std::string> expected = {ProgramFolder() + "/help/100011.html", ProgramFolder() + "/TXREADME.HTM"};
  EXPECT_EQ(opened, expected);
  ASSERT_EQ(messages.TaskBoxes().size(), 2u);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NE(messages.TaskBoxes()[i].content.find("could not be opened"), std::string::npos);
    EXPECT_EQ(messages.TaskBoxes()[i].footer, "File: " + expected[i]);
  }
}
