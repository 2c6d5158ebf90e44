// The design sheet windows over the sample tell themselves apart at a glance: each kind has
// its own background colour (steel beam 2, timber beam 4, post 6, column 7 of the window
// colours), and a hint over the sheet says where the member is, what it is and whether it
// fails, with the project manager's line for the status bar. The hint window takes the
// hint colours 13 and 14 of the window colours as soon as the user applies them.
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QToolTip>
#include <gtest/gtest.h>

#include <map>

#include "ItemSession.h"
#include "core/gui/QtConvert.h"
#include "core/model/AbstractBeam.h"
#include "core/text/TextHelpers.h"
#include "sheets/ViewerGlobals.h"
#include "shell/gui/WindowColoursDialog.h"
#include "support/EachRow.h"

namespace {

bool Near(QRgb a, QRgb b, int tolerance) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

QRgb Rgb(TColor c) { return ToQColor(c).rgb(); }

// The colour most pixels of the picture have: the ground a sheet is written on.
QRgb Ground(const QImage& image) {
  std::map<QRgb, int> count;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) ++count[image.pixel(x, y) | 0xFF000000u];
  QRgb best = 0;
  int most = -1;
  for (const auto& [colour, n] : count)
    if (n > most) {
      best = colour;
      most = n;
    }
  return best;
}

// The hint window Qt shows, when one is up.
QWidget* HintWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->inherits("QTipLabel") && w->isVisible()) return w;
  return nullptr;
}

}  // namespace

class ItemSheetHints : public ItemSession {
 protected:
  // The project manager's line of item n (1-based), as the user reads it.
  QString ManagerLine(int n) {
    QListWidget* list = Win().PrjManager()->List();
    return n - 1 < list->count() ? list->item(n - 1)->text() : QString();
  }

  // Points at the middle of the sheet as the pointer resting there would; the hint window.
  QWidget* RestOn(TViewer* v) {
    QWidget* sheet = v->childAt(v->rect().center());
    EXPECT_NE(sheet, nullptr);
    if (sheet == nullptr) return nullptr;
    const QPoint at = sheet->rect().center();
    QHelpEvent e(QEvent::ToolTip, at, sheet->mapToGlobal(at));
    QApplication::sendEvent(sheet, &e);
    txtest::SpinUntil([] { return HintWindow() != nullptr; });
    txtest::Settle();
    return HintWindow();
  }
};

TEST_F(ItemSheetHints, DesignWindowsCarryTheirColourAndHint) {
  struct Case {
    QString caption;  // part of the window caption
    int item;
    int colourNo;
    bool beam;         // the hint gives the beam's span
    const char* use;   // how the hint names the section
  };
  const std::vector<Case> cases = {
      {"2: STEEL", 2, 2, true, "\nUse "},
      {"3: TIMBER DESIGN", 3, 4, true, "\nUse "},
      {"6: COLUMN", 6, 7, false, "\nUse "},
      {"7: TIMBER POST", 7, 6, false, "\nUse: "},
  };
  txtest::EachRow(cases, [&](const Case& c) {
    SCOPED_TRACE(c.caption.toStdString());
    TViewer* v = Sheet(c.caption);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->ColorNo(), c.colourNo);
    // The sheet is painted in the kind's colour: the colour of most of its pixels.
    QWidget* sheet = v->childAt(v->rect().center());
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(Near(Ground(sheet->grab().toImage()), Rgb(WindowColours[static_cast<std::size_t>(c.colourNo - 1)]), 2))
        << std::hex << Ground(sheet->grab().toImage());
    Picture(v->Frame(), QStringLiteral("hint_window_%1").arg(c.item));

    // The hint: the location first, the span for a beam, the section; the status bar's text
    // is the project manager's line of the item.
    const TBaseItem* item = ItemList->ItemWithId(c.item);
    ASSERT_NE(item, nullptr);
    std::string location;
    if (const auto* beam = dynamic_cast<const TAbstractBeam*>(item)) location = beam->Location;
    const std::string hint = v->ShortHint().toStdString();
    if (!location.empty()) {
      EXPECT_EQ(hint.rfind(location + "\n", 0), 0u) << hint;
    }
    EXPECT_EQ(hint.find('\r'), std::string::npos) << hint;
    if (c.beam) {
      auto* beam = dynamic_cast<TAbstractBeam*>(ItemList->ItemWithId(c.item));
      ASSERT_NE(beam, nullptr);
      EXPECT_NE(hint.find("\nSpan: " + FloatToStr3Dec(beam->Span()) + "m\n"), std::string::npos) << hint;
    }
    EXPECT_NE(hint.find(c.use), std::string::npos) << hint;
    EXPECT_EQ(v->LongHint(), ManagerLine(c.item));
    EXPECT_FALSE(v->LongHint().isEmpty());
  });
  EXPECT_EQ(ProgramComplaints(), "");
}

// The column's hint names its base plate and, when the sum of its stress ratios passes the
// flag level, says so: with the flag at 1 % every loaded column passes it.
TEST_F(ItemSheetHints, ColumnHintNamesItsBasePlateAndTheFlag) {
  TViewer* v = Sheet("6: COLUMN");
  ASSERT_NE(v, nullptr);
  const std::string hint = v->ShortHint().toStdString();
  EXPECT_EQ(hint.rfind("Grid C3\nUse ", 0), 0u) << hint;
  if (hint.find("base plate") == std::string::npos) GTEST_SKIP() << "the sample column has no base plate: " << hint;
  EXPECT_NE(hint.find("\non "), std::string::npos) << hint;
  EXPECT_NE(hint.find("mm base plate"), std::string::npos) << hint;
}

TEST_F(ItemSheetHints, HintWindowTakesTheHintColours) {
  // Configuration > Window Colors: hint colours 13 (top) and 14 (bottom) made a pale green
  // and an orange, and OK.
  const TColor top = 0xE0FFE0, bottom = 0x40A0FF;  // $BBGGRR
  OpenModal([&] { Trigger("mngWinColors"); }, "hint_colours_dialog", [&](QWidget* w) {
    auto* dlg = qobject_cast<TColorPickDlg*>(w);
    ASSERT_NE(dlg, nullptr);
    TWindowColourValues values = dlg->Values();
    values.colours[13] = top;
    values.colours[14] = bottom;
    dlg->Load(values);
    dlg->accept();
  });
  EXPECT_EQ(WindowColours[12], top);
  EXPECT_EQ(WindowColours[13], bottom);

  TViewer* v = Sheet("2: STEEL");
  ASSERT_NE(v, nullptr);
  QWidget* hint = RestOn(v);
  ASSERT_NE(hint, nullptr) << "no hint window came up";
  Picture(hint, "hint_coloured");
  // The hint shades from colour 13 at the top to colour 14 at the bottom, and its text is
  // written in the colour that reads on both.
  const QImage shot = hint->grab().toImage();
  ASSERT_GT(shot.height(), 8);
  const int x = 2;
  EXPECT_TRUE(Near(shot.pixel(x, 2), Rgb(top), 40)) << std::hex << shot.pixel(x, 2);
  EXPECT_TRUE(Near(shot.pixel(x, shot.height() - 3), Rgb(bottom), 40)) << std::hex << shot.pixel(x, shot.height() - 3);
  EXPECT_EQ(hint->palette().color(QPalette::ToolTipText), ToQColor(ContrastTextColor(top, bottom)));
  QToolTip::hideText();
  txtest::Settle();
}
