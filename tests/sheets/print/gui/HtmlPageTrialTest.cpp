// A project's HTML page is laid out first by the trial program under limits of processor
// time and memory, and only a page whose trial finished is laid out by the program: a page
// the trial stopped shows in its window, and prints, as the notice naming the limit with
// its text. The costly page here is one the toolkit takes many seconds over (a list indented
// 48 steps around many words), which no estimate made from its formats sees.
#include <gtest/gtest.h>

#include <QTextBrowser>

#include <string>

#include "sheets/gui/HtmlPageDocument.h"
#include "sheets/gui/HtmlPageTrial.h"
#include "sheets/gui/HtmlPageViewer.h"

namespace {

std::string Words(int count, const std::string& word) {
  std::string s;
  for (int i = 0; i < count; ++i) s += word + " ";
  return s;
}

// The list of 900,000 words: 1.8 MB, within every limit a page's markup and formats have.
const std::string& CostlyList() {
  static const std::string page = "<html><body><p>Listed</p><ul style='-qt-list-indent:48'><li>" +
                                  Words(900000, "i") + "</li></ul><p>Unlisted</p></body></html>";
  return page;
}

class HtmlPageTrial : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = HtmlTrialLimits(); }
  void TearDown() override { HtmlTrialLimits() = saved_; }
  THtmlTrialLimits saved_;
};

TEST_F(HtmlPageTrial, APageTheTrialStopsShowsTheNoticeWithItsTextInItsWindow) {
  HtmlTrialLimits().cpuSeconds = 2;
  THtmlPageViewer viewer;
  viewer.SetPageLines({CostlyList()});
  const QString shown = viewer.Browser()->toPlainText();
  EXPECT_TRUE(shown.contains(QStringLiteral("This page is not laid out"))) << shown.left(400).toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("a layout that takes more than 2 seconds"))) << shown.left(400).toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("Unlisted")));
}

TEST_F(HtmlPageTrial, APageWithinTheLimitsIsLaidOutAsWritten) {
  HtmlTrialLimits().cpuSeconds = 20;
  THtmlPageDocument document;
  SetUpHtmlPageDocument(document);
  SetHtmlPageLines(document, {"<html><body><p>Paragraph one</p><ul><li>An item</li></ul></body></html>"});
  EXPECT_FALSE(document.toPlainText().contains(QStringLiteral("not laid out")));
  EXPECT_TRUE(document.toPlainText().contains(QStringLiteral("An item")));
}

// A trial that runs out of memory (here a limit below what the trial program needs to start)
// stops the page as surely as one that runs out of time.
TEST_F(HtmlPageTrial, ATrialOutOfMemoryStopsThePage) {
  HtmlTrialLimits().addressBytes = 64ull << 20;
  THtmlPageDocument document;
  SetUpHtmlPageDocument(document);
  SetHtmlPageLines(document, {"<html><body><p>Small page</p></body></html>"}, THtmlTrialPlace{true, 600, 4000, 6000});
  const QString shown = document.toPlainText();
  EXPECT_TRUE(shown.contains(QStringLiteral("a layout that needs more than 64 MB of memory"))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("Small page")));
}

}  // namespace
