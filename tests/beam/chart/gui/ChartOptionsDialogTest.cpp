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
#include <cmath>

#include "DiagramPictureFolder.h"
#include "beam/chart/ChartOptions.h"
#include "beam/gui/ChartOptionsDialog.h"
#include "core/gui/ModalHelper.h"
#include "core/queue/LineQueue.h"
#include "fakes/RecordingUserMessages.h"

namespace {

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

  const QString dir = DiagramPictureFolder();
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

// Every colour left at its default shows as "Default", as the window colours dialog shows
// it, also where the palette holds the same colour (the live load's red on the screen page,
// the dead load's red on the printer and PDF pages); a colour changed from it does not.
TEST_F(ChartOptionsDialogTest, ColoursLeftAtTheirDefaultShowAsDefault) {
  TChartOpsDlg dlg;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    auto& page = dlg.PageOf(i);
    for (TChartColourSelector* s :
         {page.totFill, page.dlHatch, page.llHatch, page.loadBack, page.sfLine, page.bmLine, page.bmsfBack})
      if (s != nullptr) {
        EXPECT_EQ(s->currentText(), "Default") << std::hex << s->Colour();
      }
  }
  dlg.PageOf(0).llHatch->Choose(1);  // the palette's first colour, black
  EXPECT_EQ(dlg.PageOf(0).llHatch->currentText(), "#000000");
  dlg.PageOf(0).llHatch->Choose(0);
  EXPECT_EQ(dlg.PageOf(0).llHatch->currentText(), "Default");
  EXPECT_EQ(dlg.PageOf(0).llHatch->Colour(), 0x0000FF);
}

// The screen's default shear line reads on its background: a contrast of at least 4.5 to 1
// (relative luminance L = 0.2126 R + 0.7152 G + 0.0722 B of the linearised channels; the
// pale background $FBF2FA has L = 0.91, the deep magenta $B000B0 L = 0.12: 0.96 / 0.17
// = 5.5; the light pink $FF80FF of old had L = 0.44, a contrast of 2.0).
TEST_F(ChartOptionsDialogTest, DefaultShearLineReadsOnItsBackground) {
  auto luminance = [](TColor c) {
    auto lin = [](int v) {
      const double s = v / 255.0;
      return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(GetRValue(c)) + 0.7152 * lin(GetGValue(c)) + 0.0722 * lin(GetBValue(c));
  };
  const TChartOptions o = InitialChartOptions(TChartOutput::Screen);
  const double line = luminance(o.SFLineColour), back = luminance(o.BMSFBackColour);
  EXPECT_GE((std::max(line, back) + 0.05) / (std::min(line, back) + 0.05), 4.5);
  EXPECT_EQ(ChartDefaultColour(4), o.SFLineColour);  // "Default" on the screen page gives it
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
