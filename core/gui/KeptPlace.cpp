#include "core/gui/KeptPlace.h"

#include <QWidget>

#include "core/gui/DialogHelpers.h"

QRect KeptGeometry(const QWidget* form) { return form != nullptr ? form->geometry() : QRect(); }

void PlaceAtKept(QWidget* form, const QRect& kept, const QWidget* mainWindow) {
  if (form == nullptr) return;
  form->setGeometry(kept);
  CheckPos(form, mainWindow);
}
