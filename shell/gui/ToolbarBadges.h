#pragma once
// The pictures of the toolbar's commands: a letter on a rounded tile of the command's own
// colour. They are drawn for the theme in use, so that every badge stands out from the
// toolbar's ground and its letter from the badge by at least 3 : 1, and a greyed (disabled)
// command's badge stays as legible in its grey.
#include <QColor>
#include <QString>
#include <cstddef>

class QAction;
class QToolBar;
class QToolButton;

// Gives the command (its buttons and menu lines) a badge of letter on hue, in the colours of
// the application's palette now (again by RepaintBadges); each picture is drawn when first shown.
void SetBadge(QAction* Command, const QString& Letter, const QColor& Hue);
// The same for a button that is no command's (a drop-down button).
void SetBadge(QToolButton* Button, const QString& Letter, const QColor& Hue);
// Draws every badge on the toolbar again for the application's palette (after a theme change).
void RepaintBadges(QToolBar* Bar);
// How many badge pictures have been drawn since the program started (a count of work, for
// checks that only the pictures shown are drawn).
std::size_t BadgePicturesDrawn();
