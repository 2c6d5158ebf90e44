// The toolbar in every theme, as the user sees it over the sample project: each button's
// badge stands out from the toolbar (at least 3 : 1 in relative luminance), its letter from
// the badge, and its caption from the toolbar, whether the button is enabled or greyed.
// Pictures of the toolbar in each theme go to <build>/e2e_pictures/toolbar_theme_NN.png.
#include <QImage>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "SampleSession.h"
#include "shell/ColourContrast.h"
#include "shell/Themes.h"

namespace {

// The WCAG contrast ratio of two pixels (its working is checked against known pairs in the
// shell's tests).
double Contrast(QRgb a, QRgb b) { return ContrastRatio(a & 0xFFFFFF, b & 0xFFFFFF); }

// The commonest colour of the pixels of img in r that pass keep.
template <class Keep>
QRgb Commonest(const QImage& img, const QRect& r, Keep keep, int* count = nullptr) {
  std::map<QRgb, int> counts;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QRgb c = img.pixel(x, y) & 0xFFFFFF;
      if (keep(c)) ++counts[c];
    }
  QRgb best = 0;
  int most = 0;
  for (const auto& [c, n] : counts)
    if (n > most) {
      best = c;
      most = n;
    }
  if (count != nullptr) *count = most;
  return best;
}

// The contrast against ground reached by the pixels of img in r: the fourth highest, so
// that a glyph counts only with a cluster of pixels of its colour, not a stray one.
double GlyphContrast(const QImage& img, const QRect& r, QRgb ground) {
  std::vector<double> all;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) all.push_back(Contrast(img.pixel(x, y), ground));
  std::sort(all.rbegin(), all.rend());
  return all.size() >= 4 ? all[3] : 1.0;
}

struct TMeasure {
  double badge = 0;    // badge tile against the toolbar
  double letter = 0;   // letter against its badge
  double caption = 0;  // caption against the toolbar
};

// Measures one button of the toolbar picture: its ground is the commonest colour of its
// rectangle; the icon is the top part (icon size and a margin), the caption the rest.
TMeasure Measure(const QImage& bar, QToolButton* b) {
  const QRect whole = b->geometry().intersected(bar.rect());
  const QRgb ground = Commonest(bar, whole, [](QRgb) { return true; });
  const int iconBottom = std::min(whole.bottom(), whole.top() + b->iconSize().height() + 5);
  const QRect icon(whole.left(), whole.top(), whole.width(), iconBottom - whole.top() + 1);
  const QRect caption(whole.left(), iconBottom + 1, whole.width(), whole.bottom() - iconBottom);
  TMeasure m;
  // The badge's tile: the commonest colour of the icon part that is not the ground.
  const QRgb tile = Commonest(bar, icon, [ground](QRgb c) { return Contrast(c, ground) > 1.05; });
  m.badge = Contrast(tile, ground);
  m.letter = GlyphContrast(bar, icon, tile);
  m.caption = caption.height() > 2 ? GlyphContrast(bar, caption, ground) : 99;
  return m;
}

}  // namespace

class ToolbarContrast : public SampleSession {};

TEST_F(ToolbarContrast, EveryThemeKeepsBadgesAndCaptionsAtThreeToOne) {
  auto* bar = Win().findChild<QToolBar*>();
  ASSERT_NE(bar, nullptr);
  int enabledSeen = 0, greyedSeen = 0;
  for (int theme = 0; theme < ThemeCount; ++theme) {
    SCOPED_TRACE(ThemeMenuCaption(theme));
    Trigger(QStringLiteral("puTheme%1").arg(theme).toLatin1().constData());
    ASSERT_EQ(Win().CurrentTheme(), theme);
    Picture(bar, QStringLiteral("toolbar_theme_%1").arg(theme, 2, 10, QChar('0')));
    const QImage shot = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(shot.isNull());
    int measured = 0;
    for (QToolButton* b : bar->findChildren<QToolButton*>()) {
      if (!b->isVisible() || b->icon().isNull() || b->geometry().width() < 8) continue;
      const std::string name = (b->defaultAction() != nullptr ? b->defaultAction()->iconText() : b->text()).toStdString();
      SCOPED_TRACE(name + (b->isEnabled() ? " (enabled)" : " (greyed)"));
      ++(b->isEnabled() ? enabledSeen : greyedSeen);
      ++measured;
      const TMeasure m = Measure(shot, b);
      EXPECT_GE(m.badge, 3.0) << "badge against the toolbar";
      EXPECT_GE(m.letter, 3.0) << "letter against its badge";
      EXPECT_GE(m.caption, 3.0) << "caption against the toolbar";
    }
    EXPECT_GE(measured, 15);
  }
  // Both kinds were looked at: the sample's active window leaves some commands greyed.
  EXPECT_GT(enabledSeen, 0);
  EXPECT_GT(greyedSeen, 0);
  Trigger("puTheme12");
}
