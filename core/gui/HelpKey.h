#pragma once
// F1 in any dialog window: the dialog's own Help button is pressed, so that the key shows the same
// topic as the button (a dialog with pages shows the topic of the page in view). Windows
// without a Help button keep the key for themselves.
class QAbstractButton;
class QWidget;

// Installs the key once for the whole application.
void InstallHelpKey();
// The visible, enabled Help button of window (its caption "Help" or "&Help"), or nullptr.
QAbstractButton* HelpButtonOf(QWidget* window);
