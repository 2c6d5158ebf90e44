// A column's calculation sheet in the sheet window, offscreen: the detailed and the short
// sheet of a column with loads about both axes and a base plate, rendered to PNGs in the
// build folder (steel-column-render/) for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QImage>

#include "core/fonts/StandardFonts.h"
#include "core/model/DesignData.h"
#include "fakes/RecordingUserMessages.h"
#include "sheets/ViewerGlobals.h"
#include "sheets/gui/Viewer.h"
#include "steel/SteelCatalogue.h"
#include "steel/SteelFileReader.h"
#include "steel/column/Stanchion.h"

namespace {

QString OutputFolder() {
  QDir dir(QCoreApplication::applicationDirPath());
  dir.cdUp();
  dir.mkpath("steel-column-render");
  return dir.filePath("steel-column-render");
}

}  // namespace

TEST(ColumnSheetWindow, RendersTheDetailedAndShortSheets) {
  RecordingUserMessages messages;
  std::vector<std::string> families;
  for (const QString& f : QFontDatabase::families()) families.push_back(f.toStdString());
  CreateStdFonts(families);
  InitViewerGlobals();
  ResetSteelCatalogue();
  std::string file = TX_SOURCE_DIR "/data/UKSteel.dta";
  ASSERT_TRUE(ReadSteelFile(file));
  ProjectInfo.LoadEntry = leDeadLive;
  CreateDefaultStanchData();

  TStanchion c(Stanch, 3, 130, woStanch);
  c.IsNew = false;
  c.Data->Location = "Grid C3, ground to first floor";
  c.Data->Sect = SectionByName("203x203x46 UC");
  c.Data->SSort = soCheck;
  c.Data->Grade = S275;
  c.Data->LengthBelow = 3.5f;
  c.Data->ExtendsAbove = true;
  c.Data->LengthAbove = 3.0f;
  const std::vector<std::vector<std::string>> loads = {
      {"A", "roof", "120", "40", ""}, {"1", "floor beam", "60", "35", "100"}, {"3", "landing", "25", "15", "100"}};
  for (const auto& l : loads) {
    TStnLoad* p = c.NewLoad();
    p->fData = {l[0][0], l[1], l[2], l[3], l[4]};
  }
  ASSERT_TRUE(c.Calc(true));
  EXPECT_EQ(messages.BoxCount(), 0u);

  // The detailed sheet runs to the base plate; the short one is about a third as long.
  struct Sheet {
    const TLines* lines;
    const char* name;
    int minHeight;
  };
  for (const auto& [lines, name, minHeight] : {Sheet{&c.PrintLines, "column_detailed.png", 500},
                                               Sheet{&c.DispLines, "column_short.png", 150}}) {
    TViewer v;
    v.SetColorNo(7);
    v.SetLines(lines);
    v.resize(760, 1100);
    v.show();
    QApplication::processEvents();
    v.CalcLayout();
    ASSERT_TRUE(v.grab().toImage().save(OutputFolder() + "/" + name));
    EXPECT_GT(v.Layout().sheetHeight, minHeight) << name;
  }
  EXPECT_EQ(messages.BoxCount(), 0u);
  FreeDefaultStanchData();
  ResetSteelCatalogue();
}
