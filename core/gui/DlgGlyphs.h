#pragma once
// The shared button glyphs of dialogs. The index of each image, its hot image and its
// disabled image is fixed; a button at least 34 pixels high takes the 32-pixel set,
// otherwise the 24-pixel set.
#include <QIcon>

class QAbstractButton;

enum TDlgGlyph {
  dgHelp = 0,
  dgOK = 1,  // also Apply and Link; hot 2, disabled 3
  dgAbandon = 4,   // hot 5, disabled 6
  dgConfirmCancel = 7,  // Cancel of the confirm dialog; hot 8, disabled 9
  dgCancel = 13,   // also Unlink; hot 14, disabled 15
};

// The glyph at pixel size 24 or 32.
QIcon DlgGlyph(TDlgGlyph glyph, int size);
// Gives the button its glyph, 32 pixels when the button is at least 34 pixels high.
void SetButtonGlyph(QAbstractButton* button, TDlgGlyph glyph);
