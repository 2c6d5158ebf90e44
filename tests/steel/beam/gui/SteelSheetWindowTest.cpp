// The steel sheet of a beam in a sheet window of the MDI area, offscreen: the window has the
// beam's window number + 1 as its tag and the check's caption and lines; it is rendered to
// a PNG in the build folder for a person to look at.
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include "../SteelBeamFixture.h"
#include "sheets/gui/Viewer.h"
#include "shell/gui/MdiViewHost.h"

using namespace steeltest;

namespace {

QString OutputFolder() {
  QDir dir(QCoreApplication::applicationDirPath());
  dir.cdUp();
  dir.mkpath("steel-render");
  return dir.filePath("steel-render");
}

}  // namespace

TEST_F(SteelBeamTest, SheetWindowRendersTheCheck) {
  QMdiArea area;
  area.resize(1100, 800);
  area.show();
  MdiViewHost host(&area);
  SetViewHost(&host);
  // 4 m, 12 kN/m on UB 203x133x25 S275, unrestrained: fails in bending (fbc 104.3 > 103.3).
  TStlBeam& s = Beam(4, {{'U', 'T', "12", "", "", ""}}, Section('B', "203", "133", "25"));
  s.Data->SpanEffLXP = "1.0L";
  s.Loads->Disp(false);  // the beam's own sheet first, as the program shows it
  s.Disp(true);
  QApplication::processEvents();
  TViewer* viewer = nullptr;
  for (QMdiSubWindow* sub : area.subWindowList()) {
    auto* v = qobject_cast<TViewer*>(sub->widget());
    if (v != nullptr && v->Tag() == 111) {
      viewer = v;
      sub->resize(1000, 750);
      EXPECT_EQ(sub->windowTitle().toStdString(), "!!! 1: STEEL CHECK [203 x 133 x 25 UB S275]");
    }
  }
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(HasLine(viewer->TextLines(), "<e>Member fails in bending"));
  QApplication::processEvents();
  EXPECT_TRUE(area.grab().save(OutputFolder() + "/steel_sheet.png"));
  SetViewHost(nullptr);
}
