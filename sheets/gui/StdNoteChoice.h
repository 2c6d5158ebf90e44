#pragma once
// The standard-note choice beside a notes field: a drop-down list of the titles of the
// library's notes, with "Use this note" (the notes become the chosen note) and "Add this note"
// (its lines go after them).
#include <initializer_list>

class QComboBox;
class QPlainTextEdit;
class QWidget;

// Fills list with the titles of the library's text notes (and its script notes when scripts
// is set), the first one chosen; list and buttons are enabled only when there is a note.
// True when the library holds any.
bool FillStdNoteList(QComboBox* list, bool scripts, std::initializer_list<QWidget*> buttons);
// Takes the note chosen in list into memo: replacing its text (append false) or after it
// (append true). False when no note is chosen or the library could not give it (which is
// shown in the warning box).
bool TakeChosenStdNote(const QComboBox* list, QPlainTextEdit* memo, bool append);
