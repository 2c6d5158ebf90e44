#pragma once
// Modal windows and the keyboard: the window the user was in has the keyboard again once a
// modal dialog opened over it is closed, with its focus where it was (a dialog without an
// owner would otherwise leave the program with no active window), and a choice of radio
// buttons is one Tab stop, its ticked button; on a form, a notes box passes Tab on.
#include <functional>

class QDialog;
class QWidget;

// Runs run (which shows a modal dialog and answers its result); afterwards the window that
// was active before it is made active again when it is still shown and no other modal
// window is up. What run answered.
int RunReturningKeyboard(const std::function<int()>& run);
// The same for dlg.exec().
int ExecReturningKeyboard(QDialog& dlg);

// Makes the ticked radio button among the auto-exclusive buttons that are children of
// group the only one Tab reaches, now and whenever the tick moves (the arrow keys still
// move the tick among them).
void TabToTickedChoice(QWidget* group);
// The keyboard of a form (an item editor's pages): every choice of radio buttons (the
// buttons of one parent, or of one button group) is one Tab stop at its ticked button, and
// every multi-line text box passes Tab and Shift+Tab on to the next control instead of
// taking them as characters.
void UseFormKeyboard(QWidget* form);
// For every dialog of the application, as it is first shown: each choice of radio buttons is
// one Tab stop at its ticked button. And in any window: Ctrl+Tab (Ctrl+Shift+Tab) leaves a
// text box that takes Tab as a character, and Tab on a table's last cell (Shift+Tab on its
// first) goes on to the next control instead of round the cells again. Installed once.
void InstallDialogKeyboard();
