// The section table window in a window area (offscreen): a tab per family of the data file,
// the rows of the family in the order of the order tabs, the caption following both; and the
// section sketch of every family, rendered to PNGs in the build folder.
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QTabBar>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <string>

#include "core/text/NumberFormat.h"
#include "steel/SectionFamilies.h"
#include "steel/SteelCatalogue.h"
#include "steel/SteelFileReader.h"
#include "steel/SteelSettings.h"
#include "steel/gui/SectionSketch.h"
#include "steel/gui/SteelDataWindow.h"

namespace {

const std::string kShipped = TX_SOURCE_DIR "/data/UKSteel.dta";

QString OutputFolder() {
  QDir dir(QCoreApplication::applicationDirPath());
  dir.cdUp();
  dir.mkpath("steel-chooser");
  return dir.filePath("steel-chooser");
}

class SteelDataWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    SetUserNumberFormat('.', ',');
    ResetSteelCatalogue();
    SteelSettingVars = TSteelSettingVars();
    std::string name = kShipped;
    ASSERT_TRUE(ReadSteelFile(name));
  }
  void TearDown() override { ResetSteelCatalogue(); }
};

}  // namespace

TEST_F(SteelDataWindowTest, TabsChooseTheFamilyAndTheOrder) {
  QMdiArea area;
  area.resize(1000, 700);
  area.show();
  QMdiSubWindow* frame = ShowSteelData(&area);
  ASSERT_NE(frame, nullptr);
  auto* form = qobject_cast<TSteelDataForm*>(frame->widget());
  ASSERT_NE(form, nullptr);
  QApplication::processEvents();
  EXPECT_EQ(frame->size(), QSize(750, 400));
  ASSERT_EQ(form->FamilyTabs()->count(), static_cast<int>(SecTypesInFile.size()));
  EXPECT_EQ(form->FamilyTabs()->tabText(0), "UB");
  EXPECT_EQ(form->OrderTabs()->tabText(1), "by weight");
  EXPECT_EQ(frame->windowTitle(), "STEEL SECTION DATA: UBs  IN TABLE ORDER");
  QTableWidget* grid = form->Grid();
  EXPECT_EQ(grid->rowCount(), 107);
  EXPECT_EQ(grid->columnCount(), 14);
  EXPECT_EQ(grid->horizontalHeaderItem(13)->text(), "CSA");
  EXPECT_TRUE(area.grab().save(OutputFolder() + "/section_table_ub.png"));

  // By weight: the same family, the lightest first, the caption's order text changed.
  form->OrderTabs()->setCurrentIndex(1);
  EXPECT_EQ(form->SelSecIndex(), 1);
  EXPECT_EQ(form->SecOrder(), soWeight);
  EXPECT_EQ(frame->windowTitle(), "STEEL SECTION DATA: UBs  IN WEIGHT ORDER");
  EXPECT_EQ(grid->item(0, 0)->text(), "127 x 76 x 13 UB");
  EXPECT_EQ(grid->item(0, 3)->text(), "13.0");

  // The CHS tab by depth: the smallest tube of the file, 42.4 mm across, comes first.
  form->FamilyTabs()->setCurrentIndex(static_cast<int>(SecTypesInFile.find('T')));
  form->OrderTabs()->setCurrentIndex(2);
  EXPECT_EQ(frame->windowTitle(), "STEEL SECTION DATA: CHSs  IN DEPTH ORDER");
  EXPECT_EQ(grid->rowCount(), 103);
  EXPECT_EQ(grid->item(0, 1)->text(), "42.4");
  QApplication::processEvents();
  EXPECT_TRUE(area.grab().save(OutputFolder() + "/section_table_chs.png"));

  // Closing remembers the rectangle for the next window.
  frame->setGeometry(20, 30, 800, 420);
  frame->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QMdiSubWindow* again = ShowSteelData(&area);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->geometry(), QRect(20, 30, 800, 420));
  again->close();
}

// One sketch per family of the data file, side by side in one picture, and the 22 x 44
// I-beam: flanges 3 pixels thick, a web 2 pixels wide.
TEST_F(SteelDataWindowTest, SketchOfEveryFamily) {
  QWidget strip;
  strip.resize(80 * static_cast<int>(SecTypesInFile.size()), 80);
  int x = 8;
  for (char code : SecTypesInFile) {
    auto* sketch = new TSectionSketch(&strip);
    sketch->SetShape(SketchShapeOf(code));
    sketch->move(x, 8);
    x += 80;
    QImage one(65, 65, QImage::Format_RGB32);
    one.fill(Qt::white);
    QPainter p(&one);
    PaintSectionSketch(p, SketchShapeOf(code), 65, 65, Qt::white, Qt::black);
    p.end();
    EXPECT_TRUE(one.save(OutputFolder() + "/sketch_" + QString::fromStdString(SecTypeAbbrev(code)) + ".png"));
  }
  strip.show();
  QApplication::processEvents();
  EXPECT_TRUE(strip.grab().save(OutputFolder() + "/sketches.png"));

  QImage img(22, 44, QImage::Format_RGB32);
  img.fill(Qt::red);
  QPainter p(&img);
  PaintSectionSketch(p, xsIBeam, 22, 44, Qt::white, Qt::black);
  p.end();
  auto black = [&](int px, int py) { return img.pixelColor(px, py) == QColor(Qt::black); };
  // A column through the left flange tip: steel in rows 0-2 and 41-43 only.
  for (int y = 0; y < 44; ++y) EXPECT_EQ(black(2, y), y < 3 || y >= 41) << "row " << y;
  // A row at mid height: steel in columns 10 and 11 only (the web).
  for (int c = 0; c < 22; ++c) EXPECT_EQ(black(c, 22), c == 10 || c == 11) << "column " << c;
  // Nothing is left unpainted.
  for (int y = 0; y < 44; ++y)
    for (int c = 0; c < 22; ++c) ASSERT_NE(img.pixelColor(c, y), QColor(Qt::red)) << c << "," << y;
}
