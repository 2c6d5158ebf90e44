#pragma once
// The place a dialog keeps from one opening to the next. It is kept and put back as the same
// rectangle: the client area (geometry()), never the frame's corner (x(), y()) put back as
// the client's, which under a window manager with a title bar moves the dialog up by the
// title bar's height at every opening.
#include <QRect>
#include <functional>

class QWidget;

// What to keep of form: its client rectangle.
QRect KeptGeometry(const QWidget* form);
// Puts form at a kept client rectangle and keeps it on the screen (CheckPos).
void PlaceAtKept(QWidget* form, const QRect& kept, const QWidget* mainWindow);
// Has keep called with form's kept rectangle each time the form is hidden: every way of
// closing it (Close, Escape, the title bar, the main window closing it) ends there, so the
// dialog comes back where it was left whichever way it went. Not while it is minimised.
void KeepPlaceOnHide(QWidget* form, std::function<void(const QRect&)> keep);
