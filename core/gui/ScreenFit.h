#pragma once
// Every dialog fits the screen it opens on. A dialog whose least size is larger than the
// screen's free area (a small screen, or a large scale factor) has that least size cut to
// the area, and its size and place brought inside it, so that its buttons stay in reach;
// pages that need more room than is left scroll (ScrollingPage). Sizes are Qt's
// device-independent pixels throughout, so a size kept at one scale factor means the same
// at another.
#include <QMargins>
#include <QSize>

class QWidget;

// The room a window has on a screen whose free area is available, with the frame's margins
// around it (a window not yet shown is given a title bar's and border's allowance).
QSize RoomOnScreen(const QSize& available, const QMargins& frame);

// The window manager's frame round form: as the window system reports it once the window is
// on screen, before that an allowance for a title bar and borders.
QMargins FrameMarginsOf(const QWidget* form);

// Cuts form's least (and greatest) size to the room on its screen, shrinks it to that room
// and keeps it on the screen (CheckPos, centred on mainWindow when it is moved).
void FitToScreen(QWidget* form, const QWidget* mainWindow);

// Fits every dialog as it is shown, and frames it as a dialog (a title and a close box, no
// minimise or maximise button); installed once for the application.
void InstallScreenFit();

// page inside a frameless scroll area that gives it all the room there is and scrolls it
// when there is less room than it needs; with room enough it lays out as the page alone.
// The control with the keyboard is scrolled into view whole, and kept so when the page is
// laid out again.
QWidget* ScrollingPage(QWidget* page);
