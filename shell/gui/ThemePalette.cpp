#include "shell/gui/ThemePalette.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include "shell/ColourContrast.h"
#include "shell/Themes.h"

namespace {
QString& DesktopStyle() {
  static QString name;
  return name;
}

QColor Rgb(unsigned c) { return QColor(static_cast<int>((c >> 16) & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>(c & 0xFF)); }

QPalette PaletteOf(const TThemeColours& t) {
  QPalette p;
  const QColor window = Rgb(t.Window), text = Rgb(t.Text), button = Rgb(t.Button);
  p.setColor(QPalette::Window, window);
  p.setColor(QPalette::WindowText, Rgb(t.WindowText));
  p.setColor(QPalette::Base, Rgb(t.Base));
  p.setColor(QPalette::AlternateBase, Rgb(t.AlternateBase));
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::Button, button);
  p.setColor(QPalette::ButtonText, Rgb(t.ButtonText));
  p.setColor(QPalette::Highlight, Rgb(t.Highlight));
  p.setColor(QPalette::HighlightedText, Rgb(t.HighlightedText));
  p.setColor(QPalette::ToolTipBase, Rgb(t.Base));
  p.setColor(QPalette::ToolTipText, text);
  p.setColor(QPalette::PlaceholderText, t.Dark ? text.darker(160) : text.lighter(250));
  p.setColor(QPalette::BrightText, t.Dark ? QColor(Qt::white) : QColor(Qt::red));
  p.setColor(QPalette::Link, t.Dark ? Rgb(t.Highlight).lighter(160) : Rgb(t.Highlight));
  // The bevels of buttons and frames from the button colour.
  p.setColor(QPalette::Light, button.lighter(150));
  p.setColor(QPalette::Midlight, button.lighter(125));
  p.setColor(QPalette::Mid, button.darker(130));
  p.setColor(QPalette::Dark, button.darker(200));
  p.setColor(QPalette::Shadow, QColor(Qt::black));
  return p;
}

unsigned Packed(const QColor& c) { return c.rgb() & 0xFFFFFFu; }

// Disabled text reads as disabled (nearer its ground than the text) yet stays legible: at
// least 3 : 1 on screen against the grounds it is drawn on. Buttons stand on their own colour and,
// on toolbars, on the window's.
void LegibleGreyedText(QPalette& p) {
  const unsigned window = Packed(p.color(QPalette::Active, QPalette::Window));
  const unsigned base = Packed(p.color(QPalette::Active, QPalette::Base));
  const unsigned button = Packed(p.color(QPalette::Active, QPalette::Button));
  const unsigned onWindow[] = {window};
  const unsigned onBase[] = {base};
  const unsigned onButton[] = {button, window};
  const auto greyed = [&p](QPalette::ColorRole role, const unsigned* grounds, int count) {
    p.setColor(QPalette::Disabled, role,
               Rgb(GreyedOn(Packed(p.color(QPalette::Active, role)), grounds, count, kGreyedTextContrast)));
  };
  greyed(QPalette::WindowText, onWindow, 1);
  greyed(QPalette::Text, onBase, 1);
  greyed(QPalette::ButtonText, onButton, 2);
}
}  // namespace

void RememberDesktopStyle(const QString& styleName) { DesktopStyle() = styleName; }

bool ApplyThemePalette(int index) {
  const TThemeColours* colours = ThemeColours(index);
  const QString styleName = colours != nullptr || DesktopStyle().isEmpty() ? QStringLiteral("Fusion") : DesktopStyle();
  QStyle* style = QStyleFactory::create(styleName);
  if (style == nullptr) return false;
  QApplication::setStyle(style);
  QPalette palette = colours != nullptr ? PaletteOf(*colours) : style->standardPalette();
  LegibleGreyedText(palette);
  QApplication::setPalette(palette);
  return true;
}
