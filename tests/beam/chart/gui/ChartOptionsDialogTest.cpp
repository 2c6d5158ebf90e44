// The diagram options dialog: what its pages show and store, the defaults of its colour
// selectors, line widths put right on opening, and an offscreen picture of each page.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>

#include "beam/chart/ChartOptions.h"
#include "beam/gui/ChartOptionsDialog.h"
#include "core/gui/ModalHelper.h"
#include "core/queue/LineQueue.h"
#include "fakes/RecordingUserMessages.h"

namespace {

QString OutputFolder() {
  QDir dir(QCoreApplication::applicationDirPath());
  dir.cdUp();
  dir.mkpath("beam-diagrams");
  return dir.filePath("beam-diagrams");
}

class ChartOptionsDialogTest : public ::testing::Test {
 protected:
  ChartOptionsDialogTest() { InitChartOptions(); }
  ~ChartOptionsDialogTest() override { InitChartOptions(); }
  RecordingUserMessages messages_;
};

}  // namespace

TEST_F(ChartOptionsDialogTest, PagesShowTheThreeSets) {
  TChartOpsDlg dlg;
  EXPECT_EQ(dlg.windowTitle(), "Loading and BM/SF diagram options");
  ASSERT_EQ(dlg.TabStrip()->count(), 3);
  EXPECT_EQ(dlg.TabStrip()->tabText(0), "Screen");
  EXPECT_EQ(dlg.TabStrip()->tabText(1), "Printer");
  EXPECT_EQ(dlg.TabStrip()->tabText(2), "PDF");
  auto& screen = dlg.PageOf(0);
  EXPECT_EQ(screen.totFill->Colour(), 0x80FFFF);
  EXPECT_EQ(screen.bmsfBack->Colour(), 0xFBF2FA);
  EXPECT_EQ(screen.lineWidth->currentText(), "1");
  EXPECT_EQ(screen.titleFontLabel->text(), "Arial 12");
  EXPECT_EQ(screen.legendFontLabel->text(), "Arial 8");
  auto& printer = dlg.PageOf(1);
  EXPECT_EQ(printer.sfLine->Colour(), 0x800000);
  EXPECT_EQ(printer.sfWidth->currentText(), "3");
  EXPECT_EQ(printer.bmWidth->currentText(), "5");
  EXPECT_EQ(printer.widthMM->value(), 80);
  EXPECT_EQ(printer.heightMM->value(), 60);
  EXPECT_TRUE(printer.vertically->isChecked());
  EXPECT_EQ(printer.loadBack, nullptr);  // the printer and PDF pages keep their backgrounds

  const QString dir = OutputFolder();
  dlg.resize(dlg.sizeHint());
  for (int i = 0; i < 3; ++i) {
    dlg.ShowPage(i);
    dlg.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dlg.grab().save(QDir(dir).filePath(QString("chart-options-%1.png").arg(i))));
  }
}

// "Default" gives the default of the selector's tag: the printer page's total load
// $D8D8D8, the screen page's $80FFFF.
TEST_F(ChartOptionsDialogTest, DefaultItemGivesTheTagsColour) {
  ScreenChartOptions.TotFillColour = 0x123456;
  PrinterChartOptions.TotFillColour = 0x654321;
  TChartOpsDlg dlg;
  EXPECT_EQ(dlg.PageOf(0).totFill->Colour(), 0x123456);
  EXPECT_EQ(dlg.PageOf(0).totFill->currentText(), "Custom");
  dlg.PageOf(1).totFill->Choose(0);
  dlg.PageOf(0).totFill->Choose(0);
  EXPECT_EQ(dlg.PageOf(1).totFill->Colour(), 0xD8D8D8);
  EXPECT_EQ(dlg.PageOf(0).totFill->Colour(), 0x80FFFF);
  EXPECT_EQ(dlg.PageOf(0).totFill->itemText(0), "Default");
  EXPECT_EQ(dlg.PageOf(0).totFill->itemText(dlg.PageOf(0).totFill->MoreColorsIndex()), "More Colors...");
  // A palette colour is taken as it is.
  dlg.PageOf(2).sfLine->Choose(1);
  EXPECT_EQ(dlg.PageOf(2).sfLine->Colour(), dlg.PageOf(2).sfLine->itemData(1).toInt());
  dlg.StoreOptions();
  EXPECT_EQ(PrinterChartOptions.TotFillColour, 0xD8D8D8);
  EXPECT_EQ(ScreenChartOptions.TotFillColour, 0x80FFFF);
}

// A screen line width of 12 from the settings shows as "9" and is 9 in the set from the
// moment the dialog opens, even after Cancel.
TEST_F(ChartOptionsDialogTest, WidthsArePutRightOnOpeningEvenAfterCancel) {
  ScreenChartOptions.SFLineWidth = 12;
  PDFChartOptions.BMLineWidth = 0;
  OnModal([](QWidget* modal) {
    auto* dlg = qobject_cast<TChartOpsDlg*>(modal);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->PageOf(0).lineWidth->currentText(), "9");
    EXPECT_EQ(dlg->PageOf(2).bmWidth->currentText(), "1");
    dlg->PageOf(0).lineWidth->setCurrentIndex(2);
    dlg->CancelButton()->click();
  });
  EXPECT_EQ(ShowChartOptions(nullptr), 0);
  EXPECT_EQ(ScreenChartOptions.SFLineWidth, 9);
  EXPECT_EQ(PDFChartOptions.BMLineWidth, 1);
}

// OK with the screen box at "4" sets both screen widths to 4; "vertically" on the PDF page
// stores Tile false; the sizes, border and printer widths are stored; "$g" is queued.
TEST_F(ChartOptionsDialogTest, OkStoresThePages) {
  PDFChartOptions.Tile = true;
  CreateQueue();
  OnModal([](QWidget* modal) {
    auto* dlg = qobject_cast<TChartOpsDlg*>(modal);
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->PageOf(2).sideBySide->isChecked());
    dlg->PageOf(0).lineWidth->setCurrentIndex(3);
    dlg->PageOf(2).vertically->setChecked(true);
    dlg->PageOf(1).widthMM->setValue(120);
    dlg->PageOf(1).heightMM->setValue(90);
    dlg->PageOf(1).border->setChecked(true);
    dlg->PageOf(1).sfWidth->setCurrentIndex(6);
    dlg->OkButton()->click();
  });
  EXPECT_TRUE(RunChartOptionsCommand(nullptr, nullptr));
  EXPECT_EQ(ScreenChartOptions.SFLineWidth, 4);
  EXPECT_EQ(ScreenChartOptions.BMLineWidth, 4);
  EXPECT_FALSE(PDFChartOptions.Tile);
  EXPECT_EQ(PrinterChartOptions.WidthMM, 120);
  EXPECT_EQ(PrinterChartOptions.HeightMM, 90);
  EXPECT_TRUE(PrinterChartOptions.Border);
  EXPECT_EQ(PrinterChartOptions.SFLineWidth, 7);
  EXPECT_EQ(PrinterChartOptions.BMLineWidth, 5);
  EXPECT_EQ(CurrentChartOptions, ScreenChartOptions);
  EXPECT_TRUE(QueueHasPrefix("$g"));
  FreeQueue();
}
