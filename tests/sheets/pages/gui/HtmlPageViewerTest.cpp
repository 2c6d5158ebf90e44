// The HTML page window: a page renders, a double click asks the main window to edit the
// page, and link clicks go through the safe opener (web and mail links open, a local file
// only when the user agrees, a program never).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTextBrowser>
#include <QUrl>
#include <string>
#include <vector>

#include "core/UserMessages.h"
#include "fakes/FakeMainWindow.h"
#include "fakes/RecordingUserMessages.h"
#include "sheets/gui/HtmlPageViewer.h"
#include "sheets/pages/LinkTargets.h"

namespace {

QString OutputFolder() {
  QDir dir(QCoreApplication::applicationDirPath());
  dir.cdUp();
  dir.mkpath("sheets-dialogs");
  return dir.filePath("sheets-dialogs");
}

class HtmlPageWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = THtmlPageViewer::UrlOpener();
    THtmlPageViewer::UrlOpener() = [this](const QUrl& url) { opened.push_back(url.toString().toStdString()); };
  }
  void TearDown() override { THtmlPageViewer::UrlOpener() = saved; }
  std::function<void(const QUrl&)> saved;
  std::vector<std::string> opened;
  RecordingUserMessages messages;
  FakeMainWindow main;
};

}  // namespace

TEST(HtmlLinkTargets, OnlyWebMailAndAgreedFilesAreOpened) {
  struct Case {
    const char* target;
    TLinkAction action;
  };
  for (const Case& c : {Case{"https://example.org/a", TLinkAction::OpenDirectly},
                        Case{"HTTP://example.org", TLinkAction::OpenDirectly},
                        Case{"mailto:eng@example.org", TLinkAction::OpenDirectly},
                        Case{"file:///home/u/notes.pdf", TLinkAction::AskFirst},
                        Case{"file:///home/u/setup.exe", TLinkAction::Refuse},
                        Case{"file:///home/u/run.SH", TLinkAction::Refuse},
                        Case{"javascript:alert(1)", TLinkAction::Refuse},
                        Case{"notes.txt", TLinkAction::Refuse},
                        Case{"ftp://example.org/x", TLinkAction::Refuse}})
    EXPECT_EQ(LinkActionFor(c.target), c.action) << c.target;
}

TEST_F(HtmlPageWindow, APageRendersAndItsLinksGoThroughTheSafeOpener) {
  THtmlPageViewer v;
  v.resize(520, 360);
  v.SetPageLines({"<HTML><body>", "<h2>Site notes</h2>",
                  "<p>Timber to be <b>C24</b>, see <a href=\"https://example.org/grades\">grades</a>.</p>",
                  "<ul><li>Steel grade S275</li><li>Bearings on padstones</li></ul>", "</body></HTML>"});
  v.show();
  QApplication::processEvents();
  EXPECT_TRUE(v.Browser()->toPlainText().contains("Site notes"));
  ASSERT_TRUE(v.grab().toImage().save(OutputFolder() + "/html_page.png"));

  emit v.Browser()->anchorClicked(QUrl("https://example.org/grades"));
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/grades"}));

  messages.QueueAnswer(mrNo);
  emit v.Browser()->anchorClicked(QUrl("file:///tmp/notes.pdf"));
  EXPECT_EQ(opened.size(), 1u);
  messages.QueueAnswer(mrYes);
  emit v.Browser()->anchorClicked(QUrl("file:///tmp/notes.pdf"));
  EXPECT_EQ(opened.back(), "file:///tmp/notes.pdf");

  emit v.Browser()->anchorClicked(QUrl("file:///tmp/tool.exe"));
  EXPECT_EQ(opened.size(), 2u);
  ASSERT_FALSE(messages.TaskBoxes().empty());
  EXPECT_EQ(messages.TaskBoxes().back().instruction, "Link access error");
}
