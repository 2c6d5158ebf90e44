// The HTML page window: a page renders, a double click asks the main window to edit the
// page, and link clicks go through the safe opener (web and mail links open, a local file
// only when the user agrees, a program never).
#include <gtest/gtest.h>
#include "support/PngBase64.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <QTextBrowser>
#include <QUrl>
#include <string>
#include <vector>

#include "core/UserMessages.h"
#include "fakes/FakeMainWindow.h"
#include "fakes/RecordingUserMessages.h"
#include "sheets/gui/HtmlPageViewer.h"
#include "sheets/gui/PictureBudget.h"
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
                        Case{"file:///home/u/evil.sh ", TLinkAction::Refuse},
                        Case{"file:///home/u/tool.pyw", TLinkAction::Refuse},
                        Case{"file:///home/u/README", TLinkAction::Refuse},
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

// A page fetches nothing it names: a device, a FIFO, the engineer's own picture (by its
// path, as a file address or climbing out of a folder) and a style sheet of the machine stay
// unread and leave empty spaces; a picture held in the page shows. A page shipped
// with the program takes its pictures from its own folder, never from outside it.
// Pictures held in a page, one asked to be 100 pixels wide: the window decodes each once at
// the size it shows it (100 x 25 of its 2000 x 500; the other at its own 300 x 200), both
// held while shown, and drawing the window again decodes nothing.
TEST_F(HtmlPageWindow, PicturesAreDecodedOnceAtTheSizeShown) {
  auto data = [](int w, int h, QColor colour) { return "data:image/png;base64," + txtest::PngBase64(w, h, colour); };
  ForgetDecodedPictures();
  THtmlPageViewer v;
  v.resize(640, 480);
  v.SetPageLines({"<html><body><p>Site plan</p>", "<img width=100 src='" + data(2000, 500, Qt::blue) + "'>",
                  "<img src='" + data(300, 200, Qt::green) + "'></body></html>"});
  v.show();
  QApplication::processEvents();
  const long long before = PictureDecodesMade();
  const QImage shot = v.grab().toImage();
  EXPECT_LE(PictureDecodesMade() - before, 2);
  EXPECT_EQ(DecodedPictureBytes(), (100LL * 25 + 300LL * 200) * 4);
  const long long drawn = PictureDecodesMade();
  for (int k = 0; k < 3; ++k) v.grab();
  EXPECT_EQ(PictureDecodesMade(), drawn) << "drawn again, decoded again";
  int blue = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) blue += shot.pixelColor(x, y) == QColor(Qt::blue);
  EXPECT_EQ(blue, 100 * 25);
}

TEST_F(HtmlPageWindow, APageFetchesNothingItNamesButItsOwnPictures) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QDir(dir.path()).mkpath("help");
  QDir(dir.path()).mkpath("home");
  auto picture = [](const QString& file, int w, int h, QColor colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(file, "PNG"));
  };
  const QString own = dir.filePath("home/own.png");
  picture(own, 120, 90, Qt::red);
  picture(dir.filePath("help/shipped.png"), 60, 40, Qt::green);
  const QString fifo = dir.filePath("home/pipe.png");
  ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
  QByteArray inline_;
  {
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QBuffer buffer(&inline_);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
  }
  auto redPixels = [](const QImage& shot) {
    int n = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) n += shot.pixelColor(x, y) == QColor(Qt::red);
    return n;
  };
  THtmlPageViewer v;
  v.resize(640, 480);
  v.SetPageLines({"<html><head><link rel='stylesheet' href='/etc/passwd'>"
                  "<style>body { background-image: url(" + own.toStdString() + ") }</style></head><body>",
                  "<p>Received page</p><img src='/dev/zero'><img src='" + fifo.toStdString() + "'>",
                  "<img src='" + own.toStdString() + "'><img src='" + QUrl::fromLocalFile(own).toString().toStdString() +
                      "'><img src='../../../../.." + own.toStdString() + "'>",
                  "<img src='data:image/png;base64," + inline_.toBase64().toStdString() + "'></body></html>"});
  v.show();
  QApplication::processEvents();
  const QImage shot = v.grab().toImage();
  ASSERT_TRUE(shot.save(OutputFolder() + "/html_page_fetches_nothing.png"));
  EXPECT_TRUE(v.Browser()->toPlainText().contains("Received page"));
  EXPECT_EQ(redPixels(shot), 0) << "the engineer's own picture was read";
  int blue = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) blue += shot.pixelColor(x, y) == QColor(Qt::blue);
  EXPECT_EQ(blue, 30 * 20) << "the picture held in the page shows";

  // A shipped page: its own folder's picture shows, the one outside its folder does not.
  const QString page = dir.filePath("help/page.htm");
  {
    QFile f(page);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(("<html><body><p>Help</p><img src='shipped.png'><img src='../home/own.png'><img src='" +
             own.toStdString() + "'><img src='" + fifo.toStdString() + "'></body></html>")
                .c_str());
  }
  v.ShowFile(page.toStdString());
  QApplication::processEvents();
  const QImage help = v.grab().toImage();
  ASSERT_TRUE(help.save(OutputFolder() + "/html_page_shipped_pictures.png"));
  int green = 0;
  for (int y = 0; y < help.height(); ++y)
    for (int x = 0; x < help.width(); ++x) green += help.pixelColor(x, y) == QColor(Qt::green);
  EXPECT_EQ(green, 60 * 40);
  EXPECT_EQ(redPixels(help), 0);

  // The project's page again: the shipped folder is no longer open to it.
  v.SetPageLines({"<html><body><img src='" + dir.filePath("help/shipped.png").toStdString() + "'></body></html>"});
  QApplication::processEvents();
  const QImage again = v.grab().toImage();
  green = 0;
  for (int y = 0; y < again.height(); ++y)
    for (int x = 0; x < again.width(); ++x) green += again.pixelColor(x, y) == QColor(Qt::green);
  EXPECT_EQ(green, 0);
}

// A page file the window is pointed at is looked at before it is read: one of 4 GB (sparse,
// so that nothing is written) or a pipe is not read, by the window nor by the browser, and
// the window says why in the page's place.
TEST_F(HtmlPageWindow, APageFileTooLargeOrNoFileIsNotReadAndTheWindowSaysWhy) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString huge = dir.filePath("huge.htm");
  {
    QFile f(huge);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><body><p>Huge page</p>");
    ASSERT_TRUE(f.resize(qint64{4} << 30));
  }
  const QString fifo = dir.filePath("pipe.htm");
  ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
  struct Row {
    QString file;
    const char* why;
  };
  for (const Row& row : {Row{huge, "larger than 2 MB"}, Row{fifo, "a pipe"}}) {
    SCOPED_TRACE(row.file.toStdString());
    THtmlPageViewer v;
    v.resize(500, 200);
    v.ShowFile(row.file.toStdString());
    QApplication::processEvents();
    const QString shown = v.Browser()->toPlainText();
    EXPECT_TRUE(shown.contains("is not shown")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(row.why)) << shown.toStdString();
    EXPECT_FALSE(shown.contains("Huge page"));
    if (row.file == huge) {
      ASSERT_TRUE(v.grab().toImage().save(OutputFolder() + "/html_page_too_large.png"));
    }
  }
}
