// Object pages printed as Print Project prints them (the pages' own print lines and
// pictures, to a PDF file): the decoded pictures held while printing do not grow with the
// number of pages, one picture shown on many pages is decoded and embedded once, and a large
// picture is decoded at no more pixels than the page prints at. The oracles are the
// pictures' own sizes and the paper's: A4 at the PDF's 600 pixels to the inch is
// 210 / 25.4 x 600 = 4961 pixels wide.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "CommandOutput.h"
#include "PdfPages.h"
#include "PictureFolder.h"
#include "ObjectPageProject.h"
#include "sheets/gui/ObjectPagePicture.h"
#include "sheets/gui/PictureBudget.h"
#include "sheets/gui/print/SheetPrinter.h"
#include "sheets/pages/ObjectPage.h"
#include "sheets/pages/ObjectStore.h"

namespace {

// "pdfimages -list": the object numbers of the pictures placed, and the widest one.
struct TPdfPictures {
  std::set<int> objects;
  int placed = 0;
  int widest = 0;
};
TPdfPictures PdfPictures(const QString& pdf) {
  TPdfPictures out;
  const std::string list = txtest::CommandOutput("pdfimages -list '" + pdf.toStdString() + "' 2>/dev/null");
  // page num type width height color comp bpc enc interp object ID ...
  static const std::regex row(R"(\n\s*\d+\s+\d+\s+image\s+(\d+)\s+\d+\s+\S+\s+\d+\s+\d+\s+\S+\s+\S+\s+(\d+)\s+\d+)");
  for (auto it = std::sregex_iterator(list.begin(), list.end(), row); it != std::sregex_iterator(); ++it) {
    ++out.placed;
    out.widest = std::max(out.widest, std::stoi((*it)[1]));
    out.objects.insert(std::stoi((*it)[2]));
  }
  return out;
}

class ObjectPagePrintMemory : public txtest::ObjectPageProject {
 protected:
  void SetUp() override {
    ObjectPageProject::SetUp();
    ForgetDecodedPictures();
  }
  void TearDown() override {
    ObjectPageProject::TearDown();
    ForgetDecodedPictures();
  }

  // A PNG file of w x h pixels: the left half red, the right half blue, the
  // shade of red telling pictures apart.
  QString Picture(int w, int h, int shade) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(200, shade % 256, 0));
    {
      QPainter p(&image);
      p.fillRect(w / 2, 0, w - w / 2, h, QColor(0, 0, 200));
    }
    const QString path = dir_.filePath(QStringLiteral("picture%1.png").arg(shade));
    EXPECT_TRUE(image.save(path));
    return path;
  }
  // A page showing the file in the size mode; its sheet (the print line).
  std::vector<std::string> Page(const QString& file, TObjectSizeMode mode) {
    TObjectPage* page = NewPage();
    EXPECT_NE(page, nullptr);
    if (page == nullptr || !page->InsertFile(file.toStdString(), false)) return {};
    page->Pref.SzMode = mode;
    const TLines lines = page->GetPrintLines(page->DefPrint);
    return {lines.begin(), lines.end()};
  }
  // Prints the sheets as Print Project does; the pages printed.
  int Print(const std::vector<std::vector<std::string>>& sheets, const QString& pdf) {
    TSheetPrintSetup s;
    for (auto& f : s.fonts) f = TFontSpec{"Arial", 10, false, false, false, 0};
    s.object = ObjectPagePrint;
    std::string error;
    int pages = 0;
    EXPECT_TRUE(PrintSheetsToPdf(pdf, sheets, {}, s, error, &pages)) << error;
    return pages;
  }

};

}  // namespace

// 1, 10 and 60 pages, each its own 320 x 240 picture (four bytes a pixel decoded), and the
// same pages all showing one picture: at no time is more than one page's picture held, each
// picture is decoded once, and the one picture is embedded in the file once.
TEST_F(ObjectPagePrintMemory, PicturesHeldDoNotGrowWithThePagesPrinted) {
  constexpr qint64 kOnePicture = 320LL * 240 * 4;
  std::vector<QString> files;
  for (int k = 0; k < 60; ++k) files.push_back(Picture(320, 240, k));
  for (const bool own : {true, false})
    for (const int n : {1, 10, 60}) {
      SCOPED_TRACE((own ? "own pictures, pages: " : "one picture, pages: ") + std::to_string(n));
      std::vector<std::vector<std::string>> sheets;
      for (int k = 0; k < n; ++k) sheets.push_back(Page(files[own ? static_cast<std::size_t>(k) : 0], TObjectSizeMode::AutoSize));
      ForgetDecodedPictures();
      ResetDecodedPicturePeak();
      const long long before = PictureDecodesMade();
      const QString pdf = dir_.filePath(QStringLiteral("pages.pdf"));
      EXPECT_EQ(Print(sheets, pdf), n);
      EXPECT_LE(DecodedPicturePeak(), kOnePicture);
      EXPECT_EQ(PictureDecodesMade() - before, own ? n : 1);
      const TPdfPictures placed = PdfPictures(pdf);
      EXPECT_EQ(placed.placed, n);
      EXPECT_EQ(static_cast<int>(placed.objects.size()), own ? n : 1);
    }
}

// A 25 Mpx picture (10,000 x 2,500) scaled to an A4 page's text: decoded at no more than the
// page's width in print pixels (4961) and its proportions, 4961 x 1241, where the whole
// picture would be 25,000,000; embedded at that width at most. On the page (rendered at 72
// to the inch, a pixel a point): the picture's ink is the text's width, 8.27 - 2 x 0.5 =
// 7.27 inches = 523 points, a quarter of that tall, red on its left half and blue on its
// right, starting at the half-inch margin.
TEST_F(ObjectPagePrintMemory, ALargePictureIsDecodedAtTheSizeItPrints) {
  ASSERT_TRUE(txtest::PdfToolsPresent());
  const std::vector<std::string> sheet = Page(Picture(10000, 2500, 1), TObjectSizeMode::Scale);
  ForgetDecodedPictures();
  ResetDecodedPicturePeak();
  const QString pdf = txtest::PictureFolder(QStringLiteral("print_pictures")) + "/object_large_picture.pdf";
  ASSERT_EQ(Print({sheet}, pdf), 1);
  EXPECT_GT(DecodedPicturePeak(), 0);
  EXPECT_LE(DecodedPicturePeak() / 4, 4961LL * 1241);
  EXPECT_LE(PdfPictures(pdf).widest, 4961);

  const std::string stem = (txtest::PictureFolder(QStringLiteral("print_pictures")) + "/object_large_picture").toStdString();
  ASSERT_TRUE(txtest::PdfPagePicture(pdf.toStdString(), 1, stem, 72));
  const QImage page(QString::fromStdString(stem + ".png"));
  ASSERT_FALSE(page.isNull());
  QRect red, blue;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      if (c.red() > 150 && c.green() < 80 && c.blue() < 80) red |= QRect(x, y, 1, 1);
      if (c.blue() > 150 && c.red() < 80 && c.green() < 80) blue |= QRect(x, y, 1, 1);
    }
  ASSERT_FALSE(red.isEmpty());
  ASSERT_FALSE(blue.isEmpty());
  const QRect picture = red | blue;
  EXPECT_NEAR(picture.left(), 36, 2);
  EXPECT_NEAR(picture.width(), 523, 3);
  EXPECT_NEAR(picture.height(), 523 / 4.0, 3);
  EXPECT_NEAR(red.width(), blue.width(), 3);
  EXPECT_LT(red.right(), blue.left());
}
