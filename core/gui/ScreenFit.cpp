#include "core/gui/ScreenFit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "core/gui/DialogHelpers.h"

namespace {

// A window manager's title bar and border, for a window whose frame is not known yet.
const QMargins kFrameAllowance(4, 32, 4, 4);

QMargins FrameMargins(const QWidget* form) {
  const QRect frame = form->frameGeometry();
  const QRect client = form->geometry();
  if (frame == client) return kFrameAllowance;
  return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                  frame.bottom() - client.bottom());
}

// A page's scroll area asks for the room the page asks for, so that a dialog with room enough
// lays out as without it; on a small screen, where the dialog gets less than its layout
// asks, the largest part (the pages) gives up the room first and the page scrolls.
// A control of the page that takes the keyboard is scrolled into view whole, however it got
// the keyboard: by Tab from another control of the page (which the scroll area sees), or by
// Tab or Shift+Tab from outside the page, a click or an access key (which it does not).
class PageScroller : public QScrollArea {
 public:
  PageScroller() {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
      if (now == nullptr || widget() == nullptr || !widget()->isAncestorOf(now)) return;
      // A table's cell editor, or a box's own field, shows its table or box.
      ShowWhole(OutermostBox(now));
    });
  }
  // Scrolls as little as brings control's whole box into view (its top left corner when the
  // box is larger than the view). Qt's own ensureWidgetVisible brings only a text box's caret
  // into view, which leaves the rest of the box cut off.
  void ShowWhole(QWidget* control) {
    const QRect box(control->mapTo(widget(), QPoint(0, 0)), control->size());
    const QSize view = viewport()->size();
    const auto bring = [](QScrollBar* bar, int from, int length, int room) {
      int at = bar->value();
      if (from + length > at + room) at = from + length - room;
      if (from < at) at = from;
      bar->setValue(at);
    };
    bring(horizontalScrollBar(), box.left(), box.width(), view.width());
    bring(verticalScrollBar(), box.top(), box.height(), view.height());
  }

  // Tab within the page: the focus change alone scrolls (above), not Qt's caret rule.
  bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }

  // The page laid out again while one of its controls has the keyboard (buttons that come up
  // as a table takes the keyboard, a box that grows) may move that control or make it taller
  // after it was scrolled into view: once the new layout has been applied it is shown whole
  // again. (The area watches its page from setWidget on.)
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == widget() && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize))
      ShowFocusedLater();
    return QScrollArea::eventFilter(watched, event);
  }

  // A box that scrolls its own content (a table, a list, a text box) is never larger than
  // the view, so that scrolling the page can show it whole; on a screen with room enough the
  // view is as large as the page and nothing changes. A box's own greatest size is kept.
  void FitBoxesToView() {
    if (widget() == nullptr) return;
    const QSize view = viewport()->size();
    for (QAbstractScrollArea* box : widget()->findChildren<QAbstractScrollArea*>()) {
      if (box->window() != window()) continue;
      if (OutermostBox(box) != box) continue;  // within another box: that one is fitted
      QVariant own = box->property(kOwnMaximum);
      if (!own.isValid()) {
        own = box->maximumSize();
        box->setProperty(kOwnMaximum, own);
      }
      const QSize want = own.toSize().boundedTo(view).expandedTo(box->minimumSize());
      if (box->maximumSize() != want) box->setMaximumSize(want);
    }
  }

  QSize sizeHint() const override { return widget() != nullptr ? widget()->sizeHint() : QScrollArea::sizeHint(); }
  QSize minimumSizeHint() const override {
    return widget() != nullptr ? widget()->minimumSizeHint() : QScrollArea::minimumSizeHint();
  }

 protected:
  bool viewportEvent(QEvent* event) override {
    if (event->type() == QEvent::Resize) FitBoxesToView();
    return QScrollArea::viewportEvent(event);
  }

 private:
  void ShowFocusedLater() {
    if (showPending_) return;
    showPending_ = true;
    QTimer::singleShot(0, this, [this] {
      showPending_ = false;
      QWidget* now = QApplication::focusWidget();
      if (now == nullptr || widget() == nullptr || !widget()->isVisible() || !widget()->isAncestorOf(now)) return;
      ShowWhole(OutermostBox(now));
    });
  }

  // The outermost box that scrolls its own content (a table, a list, a text box) holding w
  // within the page; w itself when none does.
  QWidget* OutermostBox(QWidget* w) const {
    QWidget* box = w;
    for (QWidget* p = w->parentWidget(); p != nullptr && p != widget(); p = p->parentWidget())
      if (qobject_cast<QAbstractScrollArea*>(p) != nullptr) box = p;
    return box;
  }

  static constexpr const char* kOwnMaximum = "pageScrollerOwnMaximum";
  bool showPending_ = false;
};

class ScreenFitFilter : public QObject {
  // A dialog's frame: a title and a close box, never a minimise or maximise button (a
  // dialog minimised would take the program with it). Set as the dialog is shown, before
  // the window system maps it: a window manager takes what it offers from the flags (a
  // frame that names no button at all would be given every one).
  static void FrameAsDialog(QDialog* dialog) {
    const Qt::WindowFlags now = dialog->windowFlags();
    const Qt::WindowFlags want = (now & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) |
                                 Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                 Qt::WindowCloseButtonHint;
    if (want == now) return;
    dialog->overrideWindowFlags(want);
    if (QWindow* w = dialog->windowHandle()) w->setFlags(want);
  }

 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      auto* dialog = qobject_cast<QDialog*>(watched);
      if (dialog != nullptr && dialog->isWindow()) {
        FrameAsDialog(dialog);
        QWidget* owner = dialog->parentWidget() != nullptr ? dialog->parentWidget()->window() : nullptr;
        FitToScreen(dialog, owner);
      }
    }
    return false;
  }
};

}  // namespace

QMargins FrameMarginsOf(const QWidget* form) { return FrameMargins(form); }

QSize RoomOnScreen(const QSize& available, const QMargins& frame) {
  return QSize(std::max(1, available.width() - frame.left() - frame.right()),
               std::max(1, available.height() - frame.top() - frame.bottom()));
}

void FitToScreen(QWidget* form, const QWidget* mainWindow) {
  if (form == nullptr || form->screen() == nullptr) return;
  const QSize room = RoomOnScreen(form->screen()->availableGeometry().size(), FrameMargins(form));
  if (form->minimumWidth() > room.width()) form->setMinimumWidth(room.width());
  if (form->minimumHeight() > room.height()) form->setMinimumHeight(room.height());
  if (form->maximumWidth() > room.width()) form->setMaximumWidth(room.width());
  if (form->maximumHeight() > room.height()) form->setMaximumHeight(room.height());
  const QSize size = form->size().boundedTo(room);
  if (size != form->size()) form->resize(size);
  CheckPos(form, mainWindow);
  // Centred on a main window larger than the screen, the form may still stick out: it is
  // moved in, the top left corner last so that the title bar stays in reach.
  const QRect avail = form->screen()->availableGeometry();
  const QMargins frame = FrameMargins(form);
  const QRect outer = form->geometry().marginsAdded(frame);
  int dx = 0, dy = 0;
  if (outer.right() > avail.right()) dx = avail.right() - outer.right();
  if (outer.left() + dx < avail.left()) dx = avail.left() - outer.left();
  if (outer.bottom() > avail.bottom()) dy = avail.bottom() - outer.bottom();
  if (outer.top() + dy < avail.top()) dy = avail.top() - outer.top();
  if (dx != 0 || dy != 0) form->move(form->pos() + QPoint(dx, dy));
}

void InstallScreenFit() {
  static QPointer<ScreenFitFilter> filter;
  if (filter != nullptr || qApp == nullptr) return;
  filter = new ScreenFitFilter(qApp);
  qApp->installEventFilter(filter);
}

QWidget* ScrollingPage(QWidget* page) {
  auto* area = new PageScroller;
  area->setObjectName(page->objectName().isEmpty() ? QStringLiteral("PageScroller")
                                                   : page->objectName() + QStringLiteral("Scroller"));
  area->setFrameShape(QFrame::NoFrame);
  // The area is no stop of its own for Tab: the keys go from field to field, and the area
  // scrolls to the field that takes the focus.
  area->setFocusPolicy(Qt::NoFocus);
  area->setWidgetResizable(true);
  area->setWidget(page);
  area->viewport()->setAutoFillBackground(false);
  page->setAutoFillBackground(false);
  return area;
}
