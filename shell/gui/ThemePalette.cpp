#include "shell/gui/ThemePalette.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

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
  // Disabled text half-way to its ground, so it reads as disabled in light and dark themes.
  const auto half = [](const QColor& a, const QColor& b) {
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
  };
  p.setColor(QPalette::Disabled, QPalette::WindowText, half(Rgb(t.WindowText), window));
  p.setColor(QPalette::Disabled, QPalette::Text, half(text, Rgb(t.Base)));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, half(Rgb(t.ButtonText), button));
  return p;
}
}  // namespace

void RememberDesktopStyle(const QString& styleName) { DesktopStyle() = styleName; }

bool ApplyThemePalette(int index) {
  const TThemeColours* colours = ThemeColours(index);
  const QString styleName = colours != nullptr || DesktopStyle().isEmpty() ? QStringLiteral("Fusion") : DesktopStyle();
  QStyle* style = QStyleFactory::create(styleName);
  if (style == nullptr) return false;
  QApplication::setStyle(style);
  QApplication::setPalette(colours != nullptr ? PaletteOf(*colours) : style->standardPalette());
  return true;
}
