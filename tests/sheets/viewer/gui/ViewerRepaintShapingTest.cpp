// A sheet window shapes its text once: the first paint of 97 visible lines shapes each
// distinct run of text at most twice (measured for the layout, shaped to be drawn), and a
// repaint, as start-up's many paints of the same windows are, shapes none.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <set>
#include <string>
#include <vector>

#include "core/fonts/StandardFonts.h"
#include "fakes/RecordingUserMessages.h"
#include "sheets/ViewerGlobals.h"
#include "sheets/gui/QtSheetCanvas.h"
#include "sheets/gui/Viewer.h"

namespace {

TEST(ViewerRepaintShaping, ARepaintShapesNoTextAgain) {
  std::vector<std::string> families;
  for (const QString& f : QFontDatabase::families()) families.push_back(f.toStdString());
  CreateStdFonts(families);
  InitViewerGlobals();
  ForgetShapedSheetRuns();
  RecordingUserMessages messages;
  // 97 lines of working, each with a label, a tab and a value: runs of their own text.
  std::vector<std::string> lines;
  std::set<std::string> runs;
  for (int i = 1; i <= 97; ++i) {
    lines.push_back("Step " + std::to_string(i) + "<!>M = " + std::to_string(i * 7) + ".5 kNm");
    runs.insert("Step " + std::to_string(i));
    runs.insert("M = " + std::to_string(i * 7) + ".5 kNm");
  }
  TViewer v;
  v.SetLines(&lines);
  v.resize(500, 2200);
  v.show();
  QApplication::processEvents();
  const std::uint64_t start = SheetShapings();
  v.grab();
  const std::uint64_t first = SheetShapings() - start;
  EXPECT_LE(first, 2 * runs.size() + 20) << "the first paint shaped more than each run twice";
  for (int paint = 0; paint < 3; ++paint) {
    const std::uint64_t before = SheetShapings();
    v.update();
    v.grab();
    EXPECT_EQ(SheetShapings() - before, 0u) << "repaint " << paint + 1 << " shaped text again";
  }
}

}  // namespace
