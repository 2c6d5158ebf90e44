/*
 * Lets the toolbar-caption fitter work on a real Qt toolbar and status bar. Fit passes this object
 * to FitToolbarCaptions, which then measures and changes the bar only through Spare, TextWidth,
 * SetCaption, FontSize, SetFontSize and FitStatusHint. SetButton maps each fitting button to its
 * action. bar_ and status_ are guarded pointers, so once a widget is gone the methods that need it
 * do nothing or return 0.
 */
#include "shell/gui/ToolbarFitting.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

TToolbarFitting::TToolbarFitting(QToolBar* bar, QStatusBar* status) : bar_(bar), status_(status) {}

void TToolbarFitting::SetButton(TFitButton button, QAction* action) { buttons_[button] = action; }

void TToolbarFitting::Fit() {
  if (bar_) FitToolbarCaptions(*this);
}

// Subtracts the widths of the shown items, the spacing between them, both edges and the handle
// from the bar's width. For example, a bar 800 wide with edges of 3, a handle of 10, and five
// items using 600 with spacing 4 gives 800 - 6 - 10 - 600 - 16 = 168. The result is negative when
// the bar overflows.
int TToolbarFitting::Spare() {
  if (!bar_) return 0;
  QStyle* style = bar_->style();
  int used = 0;
  int shown = 0;
  for (QAction* action : bar_->actions()) {
    QWidget* w = bar_->widgetForAction(action);
    // Hidden actions and actions without a widget take no room and add no spacing.
    if (w == nullptr || !action->isVisible()) continue;
    used += w->sizeHint().width();
    ++shown;
  }
  const int spacing = style->pixelMetric(QStyle::PM_ToolBarItemSpacing, nullptr, bar_);
  const int edge = style->pixelMetric(QStyle::PM_ToolBarItemMargin, nullptr, bar_) +
                   style->pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, bar_);
  const int handle = bar_->isMovable() ? style->pixelMetric(QStyle::PM_ToolBarHandleExtent, nullptr, bar_) : 0;
  return bar_->width() - 2 * edge - handle - used - spacing * std::max(0, shown - 1);
}

void TToolbarFitting::SetCaption(TFitButton button, const std::string& caption) {
  auto it = buttons_.find(button);
  if (it == buttons_.end() || !it->second) return;
  // The icon text only: the action's own text is the line of the View menu it shares
  // ("Steel check", not the button's "StlChk").
  it->second->setIconText(QString::fromStdString(caption));
  // Makes the layout take up the button's new size hint, so the next Spare sees the new caption.
  if (QWidget* w = bar_ ? bar_->widgetForAction(it->second) : nullptr) w->updateGeometry();
}

int TToolbarFitting::TextWidth(const std::string& text) {
  if (!bar_) return 0;
  // Measured in the bar's current font, so it follows SetFontSize.
  return QFontMetrics(bar_->font()).horizontalAdvance(QString::fromStdString(text));
}

int TToolbarFitting::FontSize() const { return bar_ ? bar_->font().pointSize() : 0; }

void TToolbarFitting::SetFontSize(int points) {
  if (!bar_) return;
  QFont f = bar_->font();
  f.setPointSize(points);
  bar_->setFont(f);
}

void TToolbarFitting::FitStatusHint() {
  if (!status_) return;
  // The first direct label child is stretched over whatever width the other labels leave, and
  // never below 0.
  const auto panels = status_->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
  if (panels.isEmpty()) return;
  int others = 0;
  for (int i = 1; i < panels.size(); ++i) others += panels[i]->width();
  panels[0]->setMinimumWidth(std::max(0, status_->width() - others));
}
