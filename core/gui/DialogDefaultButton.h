#pragma once
// Return in a dialog presses its main action. As every dialog is shown: a Help button is
// never the default (Return must not open a help page instead of answering), and a dialog
// with an OK button and no default of its own gets OK as its default. Dialogs that keep
// Return for their fields (the item editors) have no OK button and set no default: they
// keep it so.
class QDialog;

// Applies the rule to dialog now.
void SetMainActionDefault(QDialog* dialog);
// Applies it to every dialog as it is shown; installed once for the application.
void InstallDialogDefaultButton();
