// Object pages on paper: a picture placed in the room by the page's size mode, within the
// margins or over the whole sheet width, printed to PDF with or without the page heading.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <cstdio>
#include <string>
#include <vector>

#include "CommandOutput.h"
#include "PdfPages.h"
#include "sheets/gui/print/SheetPrinter.h"
#include "support/PictureFolder.h"

namespace {

std::string Shell(const std::string& cmd) { return txtest::CommandOutput(cmd); }

QImage Filled(int w, int h, QColor colour) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

}  // namespace

// The room: 1000 device pixels within the margins, the whole width 1200 starting 100 to the
// left of the margin, 2000 high, at 600 pixels to the inch. A picture of 96 x 48 pixels at 96
// to the inch is 1 x 0.5 inch, so 600 x 300 device pixels at its natural size.
TEST(ObjectPicturePlace, SizeModesAndPrintAreas) {
  TObjectRoom room;
  room.bodyW = 1000;
  room.wholeLeft = -100;
  room.wholeW = 1200;
  room.bodyH = 2000;
  room.dpiX = room.dpiY = 600;
  struct TCase {
    const char* name;
    QSize picture;
    TObjectSizeMode mode;
    bool whole;
    QRect target;
    int areaH;
  };
  const std::vector<TCase> cases = {
      {"autosize keeps the natural size", {96, 48}, TObjectSizeMode::AutoSize, false, {0, 0, 600, 300}, 300},
      // 960 x 480 at 96: 6000 x 3000, shrunk to the width 1000: 1000 x 500
      {"autosize shrinks what is too large", {960, 480}, TObjectSizeMode::AutoSize, false, {0, 0, 1000, 500}, 500},
      {"clip keeps the size at the left", {96, 48}, TObjectSizeMode::Clip, false, {0, 0, 600, 300}, 300},
      // (1000 - 600) / 2 = 200
      {"centre keeps the size in the middle", {96, 48}, TObjectSizeMode::Centre, false, {200, 0, 600, 300}, 300},
      // 6000 wide centred in 1000: (1000 - 6000) / 2 = -2500, cut to the area
      {"centre cuts what is too wide", {960, 480}, TObjectSizeMode::Centre, false, {-2500, 0, 6000, 3000}, 2000},
      {"scale fits the width", {96, 48}, TObjectSizeMode::Scale, false, {0, 0, 1000, 500}, 500},
      {"scale over the whole sheet width", {96, 48}, TObjectSizeMode::Scale, true, {-100, 0, 1200, 600}, 600},
      // 48 x 480 at 96: 300 x 3000; fitted to 2000 high: 200 x 2000, centred at (1000 - 200) / 2
      {"scale fits a tall picture to the height", {48, 480}, TObjectSizeMode::Scale, false, {400, 0, 200, 2000}, 2000},
      {"stretch fills the room", {96, 48}, TObjectSizeMode::Stretch, false, {0, 0, 1000, 2000}, 2000},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TObjectPrint object;
    object.image = Filled(c.picture.width(), c.picture.height(), Qt::red);
    object.mode = c.mode;
    const TObjectPlace place = PlaceObjectPicture(object, c.whole, room);
    EXPECT_EQ(place.target, c.target);
    EXPECT_EQ(place.area, QRect(c.whole ? -100 : 0, 0, c.whole ? 1200 : 1000, c.areaH));
  }
  EXPECT_TRUE(PlaceObjectPicture(TObjectPrint{}, false, room).area.isNull()) << "no picture, no room";
  // a label of two lines: the half-inch icon, a tenth of an inch gap and a quarter inch for
  // each line: 600 x (0.5 + 0.1 + 2 x 0.25) = 660
  TObjectPrint label;
  label.label << "Sketch.txt" << "embedded file";
  EXPECT_EQ(PlaceObjectPicture(label, false, room).area, QRect(0, 0, 1000, 660));
}

// An object line makes room for its picture and keeps it on one page; a page without a
// picture leaves a hidden line.
TEST(ObjectPicturePlace, LinesMakeRoomForThePicture) {
  TSheetPrintSetup s;
  s.object = [](int id) {
    TObjectPrint o;
    if (id == 3) o.image = Filled(96, 48, Qt::red);
    o.mode = TObjectSizeMode::Scale;
    return o;
  };
  TObjectRoom room;
  room.bodyW = 1000;
  room.bodyH = 2000;
  room.wholeW = 1000;
  room.dpiX = room.dpiY = 600;
  std::vector<TPlacedPicture> pictures;
  // scaled to 1000 x 500; blank lines of 50: 10 lines
  const std::vector<std::string> out =
      PrintableLines({"a", std::string("\x0E") + "3", std::string("\x0F") + "4", "b"}, s, 50, 95, pictures, room);
  ASSERT_EQ(out.size(), 1u + 10u + 1u + 1u);
  EXPECT_EQ(out[1], std::string("\x1F\x0A"));
  EXPECT_EQ(out[11], std::string(1, '\x1D'));
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_TRUE(pictures[0].object);
  EXPECT_EQ(pictures[0].line, 1u);
  EXPECT_EQ(pictures[0].place.target, QRect(0, 0, 1000, 500));
}

// Three object pages printed to PDF: the first with the page heading and its picture, the
// second without the heading, the third unreadable. Read back with the PDF tools: the
// heading's text on pages 1 and 3 only, both pictures embedded at their own pixel size, and
// the third page's lines as text.
TEST(ObjectPicturePdf, PicturesPrintedAndTheHeadingFollowsThePage) {
  ASSERT_EQ(std::system("command -v pdftotext >/dev/null 2>&1 && command -v pdfimages >/dev/null 2>&1"), 0)
      << "poppler-utils is needed (tools/ensure-deps)";
  TSheetPrintSetup s;
  for (auto& f : s.fonts) f = TFontSpec{"Arial", 10, false, false, false, 0};
  s.heading = THeadingTemplate{};
  s.heading.Cell(0, 0).Text = "Smith Engineers";
  s.object = [](int id) {
    TObjectPrint o;
    o.mode = TObjectSizeMode::Scale;
    o.heading = id != 2;
    if (id == 3) {
      o.icon = Filled(16, 16, Qt::yellow);
      o.label << "Unknown content" << "the stream is cut short";
    } else {
      o.image = id == 1 ? Filled(120, 60, Qt::red) : Filled(50, 70, Qt::blue);
    }
    return o;
  };
  const QString pdf = txtest::PictureFolder(QStringLiteral("print_pictures")) + "/object_pages.pdf";
  std::string error;
  int pages = 0;
  ASSERT_TRUE(PrintSheetsToPdf(pdf, {{std::string("\x0E") + "1"}, {std::string("\x0F") + "2"}, {std::string("\x0E") + "3"}},
                               {}, s, error, &pages))
      << error;
  EXPECT_EQ(pages, 3);
  const std::string page1 = txtest::PdfPageText(pdf.toStdString(), 1);
  const std::string page2 = txtest::PdfPageText(pdf.toStdString(), 2);
  EXPECT_NE(page1.find("Smith Engineers"), std::string::npos) << page1;
  EXPECT_EQ(page2.find("Smith Engineers"), std::string::npos) << page2;
  const std::string page3 = txtest::PdfPageText(pdf.toStdString(), 3);
  EXPECT_NE(page3.find("Smith Engineers"), std::string::npos) << page3;
  EXPECT_NE(page3.find("Unknown content\nthe stream is cut short"), std::string::npos) << page3;
  const std::string images = Shell("pdfimages -list '" + pdf.toStdString() + "' 2>/dev/null");
  // "page num type width height ...": one picture on each page at its pixel size
  EXPECT_NE(images.find("   1     0 image     120    60"), std::string::npos) << images;
  EXPECT_NE(images.find("   2     1 image      50    70"), std::string::npos) << images;
  EXPECT_NE(images.find("   3     2 image      16    16"), std::string::npos) << images;
}

// An object page whose linked file has a long name without blanks prints its label within
// the page: the name wraps at a character, every letter of it is printed, and no word lies
// outside the printable area (the reader's check).
TEST(ObjectPicturePdf, ALongFileNameWrapsWithinThePage) {
  ASSERT_EQ(std::system("command -v pdftotext >/dev/null 2>&1"), 0) << "poppler-utils is needed (tools/ensure-deps)";
  std::string name = "structural_calculations_";
  while (name.size() < 150) name += "appendix_drawing_schedule_";
  name += ".pdf";
  TSheetPrintSetup s;
  for (auto& f : s.fonts) f = TFontSpec{"Arial", 10, false, false, false, 0};
  s.heading = THeadingTemplate{};
  s.object = [&name](int) {
    TObjectPrint o;
    o.icon = Filled(16, 16, Qt::yellow);
    o.label << QString::fromStdString(name) << "linked file";
    return o;
  };
  const QString pdf = txtest::PictureFolder(QStringLiteral("print_pictures")) + "/object_long_name.pdf";
  std::string error;
  int pages = 0;
  ASSERT_TRUE(PrintSheetsToPdf(pdf, {{std::string("\x0E") + "1"}}, {}, s, error, &pages)) << error;
  EXPECT_EQ(pages, 1);
  std::string text;
  for (char c : txtest::PdfPageText(pdf.toStdString(), 1))
    if (c != '\n' && c != ' ' && c != '\f') text += c;
  EXPECT_NE(text.find(name), std::string::npos) << text;
}
