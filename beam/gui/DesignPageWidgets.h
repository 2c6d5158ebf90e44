#pragma once
// What the beam dialog's design and bearing pages share: an editable drop-down list of given
// entries, and the notes field's text as the lines the design data keeps.
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

class QComboBox;
class QWidget;

// An editable list that adds nothing typed to its entries. Leaving it never swaps the text
// for an entry that differs only in case ("2No 47" stays, though "2no 47" is listed).
// maxLen above 0 limits the text.
QComboBox* EditableList(QWidget* parent, const QStringList& items, int maxLen = 0);
// The notes field's text as lines (none for an empty field) and back.
std::vector<std::string> NotesFieldLines(const QString& text);
QString NotesFieldText(const std::vector<std::string>& lines);
