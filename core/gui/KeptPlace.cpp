/*
 * Keeps a dialog's client rectangle as it hides and puts it back later. The event filter that does
 * this is owned by the form, so it lives and dies with it.
 */
#include "core/gui/KeptPlace.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

#include "core/gui/DialogHelpers.h"

QRect KeptGeometry(const QWidget* form) { return form != nullptr ? form->geometry() : QRect(); }

void PlaceAtKept(QWidget* form, const QRect& kept, const QWidget* mainWindow) {
  if (form == nullptr) return;
  form->setGeometry(kept);
  // CheckPos comes after setGeometry so that it works on the kept rectangle rather than the old
  // one.
  CheckPos(form, mainWindow);
}

namespace {

class PlaceKeeper : public QObject {
 public:
  PlaceKeeper(QWidget* form, std::function<void(const QRect&)> keep) : QObject(form), form_(form), keep_(std::move(keep)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == form_ && event->type() == QEvent::Hide && !form_->isMinimized() && keep_)
      keep_(KeptGeometry(form_));
    // Never consumes the event, so the hide goes ahead.
    return false;
  }

 private:
  QWidget* form_;
  std::function<void(const QRect&)> keep_;
};

}  // namespace

void KeepPlaceOnHide(QWidget* form, std::function<void(const QRect&)> keep) {
  if (form == nullptr) return;
  form->installEventFilter(new PlaceKeeper(form, std::move(keep)));
}
