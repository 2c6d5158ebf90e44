#include "shell/gui/ThemePalette.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QPalette>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include "shell/ColourContrast.h"
#include "shell/Themes.h"

namespace {
// A style that keeps the standard icons it has made, one set for each layout direction (the
// arrows follow it). Icons asked for with a style option are kept only for the title bar
// buttons, which a window frame asks for on each paint with its title bar's option, of which
// the icon takes nothing; another option may ask for another state or size.
class TIconKeepingStyle : public QProxyStyle {
 public:
  TIconKeepingStyle(QStyle* base, const QString& name) : QProxyStyle(base), name_(name.toLower()) {}

  const QString& BaseName() const { return name_; }

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
    const bool titleBarButton = icon >= SP_TitleBarMinButton && icon <= SP_TitleBarContextHelpButton;
    if (option != nullptr && !titleBarButton) return QProxyStyle::standardIcon(icon, option, widget);
    const Qt::LayoutDirection direction = option != nullptr ? option->direction
                                          : widget != nullptr ? widget->layoutDirection()
                                                              : QGuiApplication::layoutDirection();
    const int key = static_cast<int>(icon) * 2 + (direction == Qt::RightToLeft ? 1 : 0);
    const auto kept = icons_.constFind(key);
    if (kept != icons_.constEnd()) return *kept;
    const QIcon made = QProxyStyle::standardIcon(icon, option, widget);
    icons_.insert(key, made);
    return made;
  }

 private:
  QString name_;
  mutable QHash<int, QIcon> icons_;
};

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
  QStyle* style = QApplication::style();
  const auto* kept = dynamic_cast<const TIconKeepingStyle*>(style);
  if (kept == nullptr || kept->BaseName() != styleName.toLower()) {
    style = MakeProgramStyle(styleName);
    if (style == nullptr) return false;
    QApplication::setStyle(style);
  }
  QPalette palette = colours != nullptr ? PaletteOf(*colours) : style->standardPalette();
  LegibleGreyedText(palette);
  QApplication::setPalette(palette);
  return true;
}

QStyle* MakeProgramStyle(const QString& styleName) {
  QStyle* base = QStyleFactory::create(styleName);
  return base != nullptr ? new TIconKeepingStyle(base, styleName) : nullptr;
}
