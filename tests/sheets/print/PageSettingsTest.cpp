// The printer section and the "eDoc PDF" and "RTF" sections.
#include <gtest/gtest.h>

#include "platform/registry/MemIniFile.h"
#include "sheets/print/PageSettings.h"

namespace {

struct MemIni : txp::TMemIniFile {
  explicit MemIni(const std::string& text = "") : txp::TMemIniFile("/nonexistent/page-test.ini") { SetText(text); }
};

TPageSettings Sample() {
  TPageSettings s;
  UsePageFontDefaults(s);
  s.PrinterFonts[0] = TFontSpec{"Times New Roman", 11, false, false, false, 0};
  s.PDFFonts[2] = TFontSpec{"Arial", 9, true, true, false, 0};
  s.RTFFonts[5] = TFontSpec{"Courier New", 7, false, false, false, 0x808080};
  s.PrinterLineSpacePC = 110;
  s.PDFBlankLinePC = 45;
  s.Page = TPrinterPage{1.5f, 1.25f, 2.0f, 1.0f, 0.75f, 0.5f, 3, true};
  s.Rtf = TRtfLayout{true, 0.2, 17.5};
  s.Chart.Colours = {0x112233, 0x445566, 0x778899, 0xAABBCC, 0xDDEEFF, 0, 0};
  s.Chart.Border = true;
  s.Chart.Tile = false;
  s.Chart.WidthMM = 200;
  s.Chart.HeightMM = 20;
  s.Chart.SFLineWidth = 3;
  s.Chart.PrintCharts = false;
  return s;
}

TEST(PageSettingsTest, APrinterSectionRoundTrips) {
  TPageSettings s = Sample();
  MemIni ini;
  WritePrinterSection(ini, "Laser", s, "14/12/2026 10:00");
  // the diagram size is forced into 40..150 by 30..120 mm, and kept so
  EXPECT_EQ(s.Chart.WidthMM, 150);
  EXPECT_EQ(s.Chart.HeightMM, 30);
  EXPECT_EQ(ini.ReadString("Laser", "Chart width mm", ""), "150");
  // margins with two decimals and "."
  EXPECT_EQ(ini.ReadString("Laser", "BM", ""), "1.25");
  EXPECT_EQ(ini.ReadString("Laser", "TM", ""), "1.50");

  MemIni back(ini.GetText());
  TPageSettings r;
  UsePageFontDefaults(r);
  ReadPrinterSection(back, "Laser", r);
  EXPECT_EQ(r.PrinterFonts, s.PrinterFonts);
  EXPECT_EQ(r.PDFFonts, s.PDFFonts);
  EXPECT_EQ(r.RTFFonts, s.RTFFonts);
  EXPECT_EQ(r.PrinterLineSpacePC, 110);
  EXPECT_EQ(r.PDFBlankLinePC, 45);
  EXPECT_FLOAT_EQ(r.Page.TM, 1.5f);
  EXPECT_FLOAT_EQ(r.Page.HLM, 0.75f);
  EXPECT_EQ(r.Page.Pen, 3);
  EXPECT_TRUE(r.Page.Metric);
  EXPECT_TRUE(r.Rtf.Metric);
  EXPECT_DOUBLE_EQ(r.Rtf.PrintWidth, 17.5);
  EXPECT_DOUBLE_EQ(r.Rtf.BlankLine, 0.2);
  EXPECT_EQ(r.Chart.Colours[0], 0x112233u);
  EXPECT_EQ(r.Chart.Colours[4], 0xDDEEFFu);
  EXPECT_EQ(r.Chart.Colours[5], 0xFFFFFFu);  // the backgrounds of printed diagrams are white
  EXPECT_EQ(r.Chart.Colours[6], 0xFFFFFFu);
  EXPECT_TRUE(r.Chart.Border);
  EXPECT_FALSE(r.Chart.Tile);
  EXPECT_EQ(r.Chart.SFLineWidth, 3);
  EXPECT_FALSE(r.Chart.PrintCharts);
}

TEST(PageSettingsTest, MissingAndFaultyKeysTakeTheirDefaults) {
  MemIni ini("[Laser]\nMetric=1\nPen=0\nTM=-1\nBM=0\nHLM=-2\n[eDoc PDF]\nNormal=Arial,9\n");
  TPageSettings s;
  UsePageFontDefaults(s);
  s.PDFFonts[4] = TFontSpec{"Verdana", 20, false, false, false, 0};
  ReadPrinterSection(ini, "Laser", s);
  EXPECT_EQ(s.Page.Pen, 1);               // below 1 becomes 1
  EXPECT_FLOAT_EQ(s.Page.TM, 0.5f);       // not above 0 becomes 0.5
  EXPECT_FLOAT_EQ(s.Page.BM, 0.5f);
  EXPECT_FLOAT_EQ(s.Page.LM, 1.2f);       // missing, metric: 1.2
  EXPECT_FLOAT_EQ(s.Page.HLM, -2.0f);     // heading margins are taken as read
  EXPECT_EQ(s.PDFFonts[0].size, 9);
  EXPECT_EQ(FontToText(s.PDFFonts[4]), "Arial,12,B,0");  // "Subhead" defaults to Arial 12 bold
  EXPECT_EQ(FontToText(s.PDFFonts[5]), "Arial,8,,0");
  EXPECT_TRUE(s.Chart.Tile);
  EXPECT_EQ(s.Chart.WidthMM, 80);
  EXPECT_EQ(s.Chart.HeightMM, 60);
  EXPECT_TRUE(s.Chart.PrintCharts);
}

// Without a printer (common on Linux) the PDF and RTF choices are still written and read:
// they do not belong to a printer.
TEST(PageSettingsTest, ThePdfAndRtfSectionsAreKeptWithoutAPrinter) {
  TPageSettings s = Sample();
  MemIni ini;
  WritePrinterSection(ini, "", s, "now");
  EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"eDoc PDF", "RTF"}));
  MemIni back(ini.GetText());
  TPageSettings r;
  UsePageFontDefaults(r);
  ReadPrinterSection(back, "", r);
  EXPECT_EQ(r.PDFFonts, s.PDFFonts);
  EXPECT_EQ(r.RTFFonts, s.RTFFonts);
  EXPECT_DOUBLE_EQ(r.Rtf.PrintWidth, 17.5);
  // the PDF line spacing and blank line last without a printer too
  EXPECT_EQ(r.PDFBlankLinePC, 45);
  s.PDFLineSpacePC = 120;
  MemIni again;
  WritePrinterSection(again, "", s, "now");
  MemIni again2(again.GetText());
  ReadPrinterSection(again2, "", r);
  EXPECT_EQ(r.PDFLineSpacePC, 120);
  EXPECT_EQ(r.PDFBlankLinePC, 45);
  // the printer's own values are not touched
  EXPECT_EQ(r.PrinterFonts, PrinterSheetFonts);
  EXPECT_EQ(r.Page.Pen, 2);
}

}  // namespace
