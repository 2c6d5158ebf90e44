// A sheet window given a long paragraph lays it out as long work, a step for every stretch of
// text, when it is shown and again when its size changes; the paint that finds the layout out
// of date leaves it to run after the paint, so nothing paints inside a paint and the window
// still shows the paragraph.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <string>
#include <vector>

#include "core/fonts/StandardFonts.h"
#include "fakes/FakeMainWindow.h"
#include "fakes/RecordingUserMessages.h"
#include "fakes/ScriptedProgress.h"
#include "sheets/SheetLayout.h"
#include "sheets/ViewerGlobals.h"
#include "sheets/gui/Viewer.h"

namespace {

long LayoutSteps(const ScriptedProgress& progress) {
  long steps = 0;
  for (const ScriptedProgress::Piece& piece : progress.Pieces())
    if (piece.title == "Laying out a long sheet") {
      EXPECT_FALSE(piece.canCancel);
      EXPECT_TRUE(piece.ended);
      steps += piece.steps;
    }
  return steps;
}

int InkedRows(const QImage& image) {
  int rows = 0;
  const QRgb background = image.pixel(image.width() - 30, image.height() - 30);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width() - 30; ++x)
      if (image.pixel(x, y) != background) {
        ++rows;
        break;
      }
  return rows;
}

TEST(ViewerLongSheetTest, LongParagraphIsLaidOutWithProgressOutsideThePaint) {
  std::vector<std::string> families;
  for (const QString& f : QFontDatabase::families()) families.push_back(f.toStdString());
  CreateStdFonts(families);
  InitViewerGlobals();
  FakeMainWindow main;
  RecordingUserMessages messages;
  std::string paragraph;
  while (paragraph.size() < 200000) paragraph += "the beam is restrained laterally by the floor joists at 400 mm ";
  const std::vector<std::string> lines = {"<h>Notes", "", "<n><@>" + paragraph};
  const long stretches = static_cast<long>(paragraph.size() / LayoutStepCharacters);

  QMdiArea area;
  area.resize(900, 700);
  area.show();
  DefaultViewerRect = TRect::FromBounds(10, 10, 610, 410);
  auto* v = new TViewer;
  v->SetLines(&lines);
  QMdiSubWindow* sub = nullptr;
  {
    ScriptedProgress progress;
    sub = v->ShowInArea(&area);
    // shown: laid out once, and again for the room the vertical bar leaves
    EXPECT_GE(LayoutSteps(progress), stretches - 1);
    EXPECT_LE(LayoutSteps(progress), 2 * (stretches + 1));
  }
  {
    ScriptedProgress progress;
    sub->resize(500, 360);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_GE(LayoutSteps(progress), stretches - 1) << "the layout after the resize";
    const QImage image = v->grab().toImage();
    EXPECT_GT(InkedRows(image), 100) << "the paragraph is drawn";
    QDir dir(QCoreApplication::applicationDirPath());
    dir.cdUp();
    dir.mkpath("sheets-render");
    EXPECT_TRUE(image.save(dir.filePath("sheets-render/viewer_long_paragraph.png")));
  }
  EXPECT_EQ(v->Layout().baselines.size(), lines.size());
  sub->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
