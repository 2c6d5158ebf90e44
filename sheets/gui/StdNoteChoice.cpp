/*
 * Fills a drop-down list with the library's note titles, each item carrying its note index as
 * data, and copies the chosen note into a memo; TakeChosenStdNote reads back the index data that
 * FillStdNoteList stored.
 */
#include "sheets/gui/StdNoteChoice.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QStringList>
#include <exception>
#include <string>

#include "core/UserMessages.h"
#include "sheets/notes/StdNotes.h"

bool FillStdNoteList(QComboBox* list, bool scripts, std::initializer_list<QWidget*> buttons) {
  list->clear();
  for (const TNoteTitleEntry& e : ListStdNoteTitles(true, scripts))
    list->addItem(QString::fromStdString(e.title), e.index);
  const bool any = list->count() > 0;
  if (any) list->setCurrentIndex(0);
  list->setEnabled(any);
  for (QWidget* b : buttons)
    if (b != nullptr) b->setEnabled(any);
  return any;
}

bool TakeChosenStdNote(const QComboBox* list, QPlainTextEdit* memo, bool append) {
  // With no item chosen (an empty list) the memo is left untouched.
  if (list->currentIndex() < 0) return false;
  std::string title;
  TNoteText note;
  try {
    GetStdNote(list->currentData().toInt(), title, note);
  } catch (const std::exception& e) {
    WarningBox("Error", e.what());
    return false;
  }
  QStringList lines;
  for (const std::string& l : note.lines) lines << QString::fromStdString(l);
  // Appending happens only when the memo already holds text; an empty memo simply takes the note's
  // lines.
  if (append && !memo->toPlainText().isEmpty())
    memo->appendPlainText(lines.join('\n'));
  else
    memo->setPlainText(lines.join('\n'));
  return true;
}
