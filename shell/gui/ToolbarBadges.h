#pragma once
// The pictures of the toolbar's commands: a letter on a rounded tile of the command's own
// colour. They are drawn for the theme in use, so that every badge stands out from the
// toolbar's ground and its letter from the badge by at least 3 : 1, and a greyed (disabled)
// command's badge stays as legible in its grey.
#include <QColor>
#include <QString>

class QAction;
class QToolBar;
class QToolButton;

// Gives the command (its buttons and menu lines) a badge of letter on hue, drawn now for the
// application's palette and again by RepaintBadges.
void SetBadge(QAction* Command, const QString& Letter, const QColor& Hue);
// The same for a button that is no command's (a drop-down button).
void SetBadge(QToolButton* Button, const QString& Letter, const QColor& Hue);
// Draws every badge on the toolbar again for the application's palette (after a theme change).
void RepaintBadges(QToolBar* Bar);
