/*
 * Builds the editable drop-down lists used on the beam dialog's pages, and converts the notes
 * field's text to and from lines split and joined on '\n'.
 */
#include "beam/gui/DesignPageWidgets.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>

QComboBox* EditableList(QWidget* parent, const QStringList& items, int maxLen) {
  auto* c = new QComboBox(parent);
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  c->addItems(items);
  c->completer()->setCaseSensitivity(Qt::CaseSensitive);
  if (maxLen > 0) c->lineEdit()->setMaxLength(maxLen);
  return c;
}

std::vector<std::string> NotesFieldLines(const QString& text) {
  std::vector<std::string> out;
  // An empty field gives no lines, not one empty line, so turning the result back gives the empty
  // text again.
  if (text.isEmpty()) return out;
  for (const QString& l : text.split('\n')) out.push_back(l.toStdString());
  return out;
}

QString NotesFieldText(const std::vector<std::string>& lines) {
  QStringList out;
  for (const std::string& l : lines) out << QString::fromStdString(l);
  return out.join('\n');
}
