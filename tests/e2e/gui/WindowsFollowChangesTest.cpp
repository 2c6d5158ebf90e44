// Windows follow a change at once: a colour changed in Configuration > Window Colours shows
// on the sheets already open (no restart). Pictures are follow_*.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ItemSession.h"
#include "KeyboardSession.h"
#include "core/gui/QtConvert.h"
#include "sheets/ViewerGlobals.h"
#include "shell/gui/ProjectManager.h"
#include "shell/gui/WindowColoursDialog.h"
#include "timber/gui/PostEditDialog.h"

namespace {

// The colour most of the picture shows (the sheet's ground).
QRgb Ground(const QImage& image) {
  std::map<QRgb, int> count;
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3) ++count[image.pixel(x, y) | 0xFF000000u];
  QRgb best = 0;
  int most = 0;
  for (const auto& [rgb, n] : count)
    if (n > most) {
      most = n;
      best = rgb;
    }
  return best;
}

}  // namespace

TEST_F(ItemSession, AnOpenSheetTakesANewWindowColourAtOnce) {
  TViewer* v = Sheet("2: STEEL CHECK");
  ASSERT_NE(v, nullptr);
  // Colour 2 is the steel beams' sheets: made a pale green.
  const TColor green = 0xC0F0C0;  // $BBGGRR
  OpenModal([&] { Trigger("mngWinColors"); }, QStringLiteral("follow_colours_dialog"), [&](QWidget* w) {
    auto* dlg = qobject_cast<TColorPickDlg*>(w);
    ASSERT_NE(dlg, nullptr);
    TWindowColourValues values = dlg->Values();
    values.colours[2] = green;
    dlg->Load(values);
    dlg->accept();
  });
  ASSERT_EQ(WindowColours[1], green);
  txtest::Settle();
  EXPECT_EQ(v->DefColor(), green);
  Picture(v->Frame(), QStringLiteral("follow_steel_sheet_green"));
  EXPECT_EQ(Ground(v->grab().toImage()), ToQColor(green).rgb() | 0xFF000000u);
  EXPECT_EQ(ProgramComplaints(), "");
}
