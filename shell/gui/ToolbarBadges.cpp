#include "shell/gui/ToolbarBadges.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>
#include <QVariant>

#include "shell/ColourContrast.h"

namespace {

const char* const kLetter = "txBadgeLetter";
const char* const kHue = "txBadgeHue";

unsigned Packed(const QColor& c) { return c.rgb() & 0xFFFFFFu; }
QColor Unpacked(unsigned c) { return QColor::fromRgb(static_cast<QRgb>(c)); }

QPixmap DrawBadgePixmap(const QString& letter, unsigned tile, unsigned glyph) {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(Unpacked(tile));
  p.drawRoundedRect(QRectF(2, 2, 28, 28), 5, 5);
  QFont font = p.font();
  font.setBold(true);
  // Two letters share the tile in a smaller size.
  font.setPixelSize(letter.size() > 1 ? 13 : 18);
  p.setFont(font);
  p.setPen(Unpacked(glyph));
  p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, letter);
  return pixmap;
}

// The badges drawn, by letter and colours: the toolbar's badges are drawn as its buttons are
// made and again when the theme's colours come, mostly in the same colours. A few hundred
// are kept at most (every theme's badges of every button), then all are drawn afresh.
QPixmap BadgePixmap(const QString& letter, unsigned tile, unsigned glyph) {
  static QHash<QString, QPixmap> drawn;
  const QString key = letter + QLatin1Char('|') + QString::number(tile) + QLatin1Char('|') + QString::number(glyph);
  if (const auto it = drawn.constFind(key); it != drawn.cend()) return *it;
  if (drawn.size() >= 512) drawn.clear();
  return *drawn.insert(key, DrawBadgePixmap(letter, tile, glyph));
}

// The badge for the palette: the hue held off the toolbar's ground (the window colour), the
// greyed badge in the palette's greyed button text held off it as far.
QIcon Badge(const QString& letter, const QColor& hue) {
  const QPalette pal = QApplication::palette();
  const unsigned ground = Packed(pal.color(QPalette::Active, QPalette::Window));
  const unsigned tile = BadgeOn(Packed(hue), ground);
  const unsigned grey = BadgeOn(Packed(pal.color(QPalette::Disabled, QPalette::ButtonText)), ground);
  QIcon icon;
  icon.addPixmap(BadgePixmap(letter, tile, GlyphOn(tile)), QIcon::Normal);
  icon.addPixmap(BadgePixmap(letter, grey, GlyphOn(grey)), QIcon::Disabled);
  return icon;
}

bool HasBadge(const QObject* o) { return o->property(kLetter).isValid(); }
QIcon BadgeOf(const QObject* o) {
  return Badge(o->property(kLetter).toString(), o->property(kHue).value<QColor>());
}

}  // namespace

void SetBadge(QAction* Command, const QString& Letter, const QColor& Hue) {
  Command->setProperty(kLetter, Letter);
  Command->setProperty(kHue, Hue);
  Command->setIcon(BadgeOf(Command));
}

void SetBadge(QToolButton* Button, const QString& Letter, const QColor& Hue) {
  Button->setProperty(kLetter, Letter);
  Button->setProperty(kHue, Hue);
  Button->setIcon(BadgeOf(Button));
}

void RepaintBadges(QToolBar* Bar) {
  if (Bar == nullptr) return;
  for (QAction* a : Bar->actions())
    if (HasBadge(a)) a->setIcon(BadgeOf(a));
  for (QToolButton* b : Bar->findChildren<QToolButton*>())
    if (HasBadge(b)) b->setIcon(BadgeOf(b));
}
