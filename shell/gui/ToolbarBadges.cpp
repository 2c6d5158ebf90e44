#include "shell/gui/ToolbarBadges.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>
#include <QVariant>
#include <utility>

#include "shell/ColourContrast.h"

namespace {

const char* const kLetter = "txBadgeLetter";
const char* const kHue = "txBadgeHue";

unsigned Packed(const QColor& c) { return c.rgb() & 0xFFFFFFu; }
QColor Unpacked(unsigned c) { return QColor::fromRgb(static_cast<QRgb>(c)); }

std::size_t gPicturesDrawn = 0;

QPixmap DrawBadgePixmap(const QString& letter, unsigned tile, unsigned glyph) {
  ++gPicturesDrawn;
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

// A badge whose two pictures (the command's and the greyed one) are drawn when they are first
// shown: a toolbar button shows one of them at a time, a menu line only when its menu opens,
// and badges given before the theme's colours come are never shown at all. Each picture is
// then shown as an icon of that one picture would show it.
class TBadgeIconEngine : public QIconEngine {
 public:
  TBadgeIconEngine(QString letter, unsigned tile, unsigned grey) : letter_(std::move(letter)), tile_(tile), grey_(grey) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon(mode).paint(painter, rect, Qt::AlignCenter, Shown(mode), state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon(mode).actualSize(size, Shown(mode), state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon(mode).pixmap(size, Shown(mode), state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return Icon(mode).pixmap(size, scale, Shown(mode), state);
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(32, 32)}; }
  bool isNull() override { return false; }
  QString key() const override { return QStringLiteral("txBadge"); }
  QIconEngine* clone() const override { return new TBadgeIconEngine(*this); }

 private:
  // The greyed picture is shown as it is drawn, as the picture of its own icon.
  static QIcon::Mode Shown(QIcon::Mode mode) { return mode == QIcon::Disabled ? QIcon::Normal : mode; }
  QIcon& Icon(QIcon::Mode mode) {
    const bool greyed = mode == QIcon::Disabled;
    QIcon& icon = greyed ? greyed_ : normal_;
    if (icon.isNull()) {
      const unsigned tile = greyed ? grey_ : tile_;
      icon.addPixmap(BadgePixmap(letter_, tile, GlyphOn(tile)), QIcon::Normal);
    }
    return icon;
  }

  QString letter_;
  unsigned tile_;
  unsigned grey_;
  QIcon normal_;
  QIcon greyed_;
};

// The badge for the palette: the hue held off the toolbar's ground (the window colour), the
// greyed badge in the palette's greyed button text held off it as far.
QIcon Badge(const QString& letter, const QColor& hue) {
  const QPalette pal = QApplication::palette();
  const unsigned ground = Packed(pal.color(QPalette::Active, QPalette::Window));
  const unsigned tile = BadgeOn(Packed(hue), ground);
  const unsigned grey = BadgeOn(Packed(pal.color(QPalette::Disabled, QPalette::ButtonText)), ground);
  return QIcon(new TBadgeIconEngine(letter, tile, grey));
}

bool HasBadge(const QObject* o) { return o->property(kLetter).isValid(); }
QIcon BadgeOf(const QObject* o) {
  return Badge(o->property(kLetter).toString(), o->property(kHue).value<QColor>());
}

}  // namespace

std::size_t BadgePicturesDrawn() { return gPicturesDrawn; }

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
