/*
 * Paints tab strips in per-index colours from TabPaintColours, or hands painting back to the
 * style. UseColourTabs puts a ColourTabBar into an empty QTabWidget and switches it to colour
 * painting, and PrepareColourTabs switches such a bar back to themed painting. In colour mode,
 * paintEvent draws each visible tab through DrawColourTab.
 */
#include "core/gui/ColourTabs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTabWidget>

#include "core/colours/TabColours.h"
#include "core/gui/DialogHelpers.h"
#include "core/gui/QtConvert.h"

namespace {

// QTabWidget keeps its tab bar protected; this opens it for replacement.
class TabWidgetAccess : public QTabWidget {
 public:
  using QTabWidget::setTabBar;
  using QTabWidget::tabBar;
};

}  // namespace

void DrawColourTab(QPainter& painter, int index, const QRect& rect, const QString& caption, bool active) {
  const TTabPaint paint = TabPaintColours(index, active);
  // save and restore keep the pen and font changes from carrying over to the next tab drawn with
  // the same painter.
  painter.save();
  painter.setPen(QPen(ToQColor(paint.inner), 0));
  painter.fillRect(rect, ToQColor(paint.outer));
  if (paint.hasInner) painter.fillRect(rect.adjusted(4, 4, -4, -4), ToQColor(paint.inner));
  QFont font = GetDialogFont();
  font.setBold(paint.bold);
  painter.setFont(font);
  painter.setPen(ToQColor(paint.text));
  const QFontMetrics fm(font);
  // Centres one text line: a 24-pixel tab with 14-pixel text starts the text 5 pixels down.
  const int top = rect.top() + (rect.height() - fm.height()) / 2;
  const QRect textRect(rect.left(), top, rect.width(), fm.height());
  // TextShowMnemonic underlines the letter after "&" instead of showing the "&".
  painter.drawText(textRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic, caption);
  painter.restore();
}

ColourTabBar::ColourTabBar(QWidget* parent) : QTabBar(parent) { setObjectName("colourTabs"); }

void ColourTabBar::setThemed(bool themed) {
  themed_ = themed;
  update();
}

void ColourTabBar::paintEvent(QPaintEvent* event) {
  if (themed_) {
    QTabBar::paintEvent(event);
    return;
  }
  QPainter p(this);
  for (int i = 0; i < count(); ++i)
    if (isTabVisible(i)) DrawColourTab(p, i, tabRect(i), tabText(i), i == currentIndex());
  // The strip with the keyboard shows it on its current tab, as the style's tabs do.
  if (hasFocus() && currentIndex() >= 0) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = tabRect(currentIndex()).adjusted(3, 3, -3, -3);
    focus.backgroundColor = palette().color(QPalette::Window);
    // The style's focus frame is drawn first, then a dotted highlight rectangle one pixel inside
    // it.
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    p.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(focus.rect.adjusted(1, 1, -1, -1));
  }
}

void PrepareColourTabs(QTabWidget* control) {
  if (!control) return;
  control->setFont(QApplication::font());
  // A tab widget that still has its plain tab bar is left as it is.
  if (auto* bar = qobject_cast<ColourTabBar*>(static_cast<TabWidgetAccess*>(control)->tabBar()))
    bar->setThemed(true);
}

void UseColourTabs(QTabWidget* control) {
  if (!control) return;
  auto* access = static_cast<TabWidgetAccess*>(control);
  auto* bar = qobject_cast<ColourTabBar*>(access->tabBar());
  // A bar that was already replaced is reused, so repeated calls never replace it again.
  if (!bar) {
    // The tab bar can only be replaced before any tab is added.
    if (control->count() != 0) return;
    bar = new ColourTabBar(control);
    access->setTabBar(bar);
  }
  bar->setThemed(false);
}
