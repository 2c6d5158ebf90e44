#pragma once
#include <QString>
// The shared dialog font and small helpers that place and lay out forms.
#include <QFont>
#include <QRect>

class QWidget;
class QDialog;

// The font of dialogs and grids; starts as DefaultDialogFont.
QFont GetDialogFont();
// Copies name, size and style in.
void SetDialogFont(const QFont& font);
// "Segoe UI" 9 pt when installed, else "Tahoma" 8 pt when installed, else "Arial" 8 pt;
// chosen on first use and kept.
QFont DefaultDialogFont();

// Sets the standard fonts (core/fonts/StandardFonts.h) from the installed font families.
void CreateStdFontsFromInstalled();

// Half the form's client width.
int Center(const QWidget* form);

// Where CheckPos puts a form: a sizeable form narrows, then lowers, in 20-pixel steps until
// it fits the screen; a form over the screen's left or right edge is centred horizontally on
// the main window (mainRect), and the same vertically.
QRect CheckPosRect(QRect form, const QRect& screen, const QRect& mainRect, bool sizeable);
// Keeps form on its screen (mainWindow may be null: the screen centres it).
void CheckPos(QWidget* form, const QWidget* mainWindow);

// The form takes name, size and style of the dialog font.
void SetDefFont(QWidget* form);
// A button named "btOK" becomes the default button and one named "btCancel" answers the
// Escape key; true when either exists.
bool UseEnterEscKeys(QDialog* form);
// The "UseEnterEsc" setting as the dialogs see it (the shell's settings keep it in step).
void SetDialogsUseEnterEsc(bool on);
bool DialogsUseEnterEsc();
// UseEnterEscKeys when the setting is on; false otherwise.
bool ApplyEnterEscSetting(QDialog* form);
// x tenths of the height of a lower-case "x" in the form's font, rounded.
int xHeight10(const QWidget* form, int x);

int CtrlBottom(const QWidget* control);
int CtrlRight(const QWidget* control);
void SetCtrlRight(QWidget* control, int x);

class QHBoxLayout;
// The row of a modal dialog's buttons: "Help" (opening the help topic) on the left, "&OK"
// (the default, accepting) and "Ca&ncel" (rejecting) on the right.
QHBoxLayout* HelpOkCancelRow(QDialog* dlg, int helpContext);

class QPushButton;
// The button row of an item editor: "Help" on the left; "&Apply" (with its hint), "&Undo"
// and "Close" on the right. The caller connects them.
struct TApplyUndoCloseRow {
  QHBoxLayout* Row;
  QPushButton* Help;
  QPushButton* Apply;
  QPushButton* Undo;
  QPushButton* Close;
};
TApplyUndoCloseRow ApplyUndoCloseRow(QWidget* dlg);

// A button's words that change with the data (a section's name) with an access key: an "&"
// before the first letter or figure whose key is not among taken (lower case); the words as
// they are when every one is taken.
QString WithFreeAccessKey(const QString& words, const QString& taken);

class QLabel;
// A field's label: text, with the field as its buddy (the label's access key, once it has
// one, takes the keyboard to the field).
QLabel* FieldLabel(const QString& text, QWidget* field, QWidget* parent);
// Pairs each label laid out just before a field on its row (the next cell of a grid, the next
// place in a row of widgets) with that field as its buddy, then gives each label of window that
// has a buddy and no access key the first letter of its words that no button, tab, group box
// or other label shown with it takes (a control on another page of the same stack is never
// shown with it, so its key is free here). Run once the window's controls are all made.
void GiveFieldLabelsKeys(QWidget* window);
// The access keys (lower case) that the controls shown with control give, for words whose key
// is chosen afresh as they change (a section's name on a button).
QString KeysTakenAround(const QWidget* control);

// The caption of a column's or post's load-position button: its key, "1" to "4" with an
// access key. "A" has none: Alt+A is the editor's Apply, and typing A in the table's position
// cell makes the same axial load.
QString PositionCaption(char key);
