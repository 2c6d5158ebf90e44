/*
 * Draws a two-pixel rectangle in the highlight colour over a control while it has the keyboard and
 * shows. ShowFocusRing makes the ring a sibling of the control, under the same parent. The ring
 * watches the control's events and re-follows it on each focus, move, size, visibility, enabled or
 * parent change.
 */
#include "core/gui/FocusRing.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace {

class FocusRing : public QWidget {
 public:
  explicit FocusRing(QWidget* control) : QWidget(control->parentWidget()), control_(control) {
    setObjectName(QStringLiteral("FocusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    control->installEventFilter(this);
    Follow();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == control_) {
      switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::EnabledChange:
        case QEvent::ParentChange:
          Follow();
          break;
        default:
          break;
      }
    }
    // Returning false lets every event still reach the control.
    return false;
  }

  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::Highlight), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }

 private:
  void Follow() {
    if (control_.isNull()) return;
    // The ring is moved to the control's new parent so that the control's geometry, given in
    // parent coordinates, still fits it.
    if (parentWidget() != control_->parentWidget()) setParent(control_->parentWidget());
    const bool on = control_->hasFocus() && control_->isVisible();
    if (on) {
      setGeometry(control_->geometry());
      raise();
    }
    setVisible(on);
  }

  QPointer<QWidget> control_;
};

}  // namespace

void ShowFocusRing(QWidget* control) {
  // A control without a parent gets no ring, since the ring must be its sibling.
  if (control == nullptr || control->parentWidget() == nullptr) return;
  new FocusRing(control);
}
