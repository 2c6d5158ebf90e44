/*
 * Builds button icons from the current style's standard dialog icons, with normal, active and
 * disabled images at one square size.
 */
#include "core/gui/DlgGlyphs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QStyle>

QIcon DlgGlyph(TDlgGlyph glyph, int size) {
  // Any value the switch does not list gets the OK icon.
  QStyle::StandardPixmap pix = QStyle::SP_DialogOkButton;
  switch (glyph) {
    case dgHelp: pix = QStyle::SP_DialogHelpButton; break;
    case dgOK: pix = QStyle::SP_DialogOkButton; break;
    case dgAbandon: pix = QStyle::SP_DialogDiscardButton; break;
    // Both cancel glyphs use the style's one cancel icon.
    case dgConfirmCancel: pix = QStyle::SP_DialogCancelButton; break;
    case dgCancel: pix = QStyle::SP_DialogCancelButton; break;
  }
  const QIcon base = QApplication::style()->standardIcon(pix);
  QIcon icon;
  // Normal, hot (active) and disabled images of the one glyph.
  icon.addPixmap(base.pixmap(size, size, QIcon::Normal), QIcon::Normal);
  icon.addPixmap(base.pixmap(size, size, QIcon::Active), QIcon::Active);
  icon.addPixmap(base.pixmap(size, size, QIcon::Disabled), QIcon::Disabled);
  return icon;
}

void SetButtonGlyph(QAbstractButton* button, TDlgGlyph glyph) {
  if (!button) return;
  // Buttons 34 pixels or taller get a 32-pixel glyph and others get 24, so the button's height
  // must be set before this call.
  const int size = button->height() >= 34 ? 32 : 24;
  button->setIcon(DlgGlyph(glyph, size));
  button->setIconSize(QSize(size, size));
}
