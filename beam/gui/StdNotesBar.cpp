/*
 * Builds a row holding the note list and three buttons beside a notes field. The two note buttons
 * hand the list's choice to TakeChosenStdNote, and the editor button edits the field's whole text
 * in a modal editor. Enabling depends on the caller's usable flag and on whether the list holds
 * any titles.
 */
#include "beam/gui/StdNotesBar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>

#include "beam/BeamNotesRules.h"
#include "core/UserMessages.h"
#include "sheets/gui/TextEditor.h"
#include "sheets/gui/StdNoteChoice.h"
#include "sheets/notes/StdNotes.h"

TStdNotesBar::TStdNotesBar(QPlainTextEdit* notes, std::function<std::string()> caption, const QString& editorText,
                           QWidget* parent, const QString& useText, const QString& addText)
    : QWidget(parent), notes_(notes), caption_(std::move(caption)) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  list_ = new QComboBox(this);
  list_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  list_->setMinimumContentsLength(12);
  use_ = new QPushButton(useText, this);
  add_ = new QPushButton(addText, this);
  editor_ = new QPushButton(editorText, this);
  // The list takes the row's spare width, and the buttons keep their natural size.
  row->addWidget(list_, 1);
  row->addWidget(use_);
  row->addWidget(add_);
  row->addWidget(editor_);
  connect(use_, &QPushButton::clicked, this, [this] { UseNote(false); });
  connect(add_, &QPushButton::clicked, this, [this] { UseNote(true); });
  connect(editor_, &QPushButton::clicked, this, [this] { OpenEditor(); });
  Fill();
}

void TStdNotesBar::Fill() {
  FillStdNoteList(list_, false, {});
  // Refilling can change whether the list is empty, so enabling is worked out again with the last
  // usable flag.
  SetUsable(usable_);
}

void TStdNotesBar::SetUsable(bool usable) {
  usable_ = usable;
  const bool any = list_->count() > 0;
  list_->setEnabled(usable && any);
  use_->setEnabled(usable && any);
  add_->setEnabled(usable && any);
  // The editor needs no library note, so it follows only the usable flag.
  editor_->setEnabled(usable);
}

void TStdNotesBar::UseNote(bool append) { TakeChosenStdNote(list_, notes_, append); }

void TStdNotesBar::OpenEditor() {
  std::string text = notes_->toPlainText().toStdString();
  // The caption is fetched now, when the editor opens; a cancelled edit leaves the field
  // untouched.
  if (EditTextModal(window(), caption_(), text) != mrOk) return;
  // The edited text is split by NotesTextLines and joined again by NotesLinesText before it
  // replaces the field.
  notes_->setPlainText(QString::fromStdString(NotesLinesText(NotesTextLines(text))));
}
