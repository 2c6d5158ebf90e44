/*
 * Shows a beam's notes in a plain-text field on a "Source" tab and what they produce on an
 * "Output" tab, with a strip below for the format, the standard-notes list and the Use, Add and
 * Editor buttons. SetNotes loads text with loading_ set, so the text-change handler only refreshes
 * the format; edits made through the field, the standard-note buttons or the editor report
 * NotesChanged. The Output pane is rebuilt when its tab becomes current, and again after SetNotes,
 * Add or the editor while it is current. The owner passes itemId and kind as callbacks, which are
 * called only when an editor opens or a script runs. An event filter on the field switches it
 * between a dimmed look with its hint and the standard palette as it loses and gains focus.
 */
#include "beam/gui/BeamNotesPart.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "beam/BeamNotesRules.h"
#include "core/UserMessages.h"
#include "core/colours/Colours.h"
#include "core/gui/QtConvert.h"
#include "core/script/IScriptEngine.h"
#include "sheets/gui/ScriptEditor.h"
#include "sheets/gui/StdNoteChoice.h"
#include "sheets/gui/TextEditor.h"
#include "sheets/gui/ViewPane.h"
#include "sheets/notes/StdNotes.h"

namespace {

// Background of the Output pane while the load table does not have the focus.
constexpr TColor kCream = 0xF0FBFF;
// Tint SetTableFocused gives the Output pane while the load table has the focus.
constexpr TColor kInactiveCaptionText = clSystemColor | 19;
const char* const kNotesHint = "Click here to enter notes or select script";

}  // namespace

// The two tabs sit above the strip, and the tabs take all spare height (stretch 1).
TBeamNotesPart::TBeamNotesPart(std::function<int()> itemId, std::function<TItemTypes()> kind, QWidget* parent)
    : QWidget(parent), itemId_(std::move(itemId)), kind_(std::move(kind)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  tabs_ = new QTabWidget(this);
  memo_ = new QPlainTextEdit(tabs_);
  memo_->setObjectName("meNotes");
  memo_->setPlaceholderText(kNotesHint);
  memo_->setToolTip(kNotesHint);
  memo_->setContextMenuPolicy(Qt::CustomContextMenu);
  // The filter watches the field's focus so ShowDimmed can switch its palette and tooltip.
  memo_->installEventFilter(this);
  output_ = new TARViewPane(tabs_);
  output_->setObjectName("NotesOutput");
  output_->SetBackground(kCream);
  tabs_->addTab(memo_, "Source");
  tabs_->addTab(output_, "Output");
  layout->addWidget(tabs_, 1);

  auto* strip = new QHBoxLayout;
  format_ = new QComboBox(this);
  format_->setObjectName("cbFormat");
  format_->addItems({"Text", "Script"});
  // The format follows the notes: it is shown, never chosen.
  format_->setEnabled(false);
  format_->setToolTip("The notes are text notes or a script");
  stdNotes_ = new QComboBox(this);
  stdNotes_->setObjectName("cbStdNotes");
  stdNotes_->setMinimumContentsLength(20);
  stdNotes_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  use_ = new QPushButton("Use t&his note", this);
  add_ = new QPushButton("Add this &note", this);
  editor_ = new QPushButton("&Editor", this);
  strip->addWidget(new QLabel("Format:", this));
  strip->addWidget(format_);
  strip->addWidget(stdNotes_, 1);
  strip->addWidget(use_);
  strip->addWidget(add_);
  strip->addWidget(editor_);
  layout->addLayout(strip);
  // With autoDefault off, Enter pressed in the dialog does not trigger these buttons once they
  // have had the focus.
  for (QPushButton* b : {use_, add_, editor_}) b->setAutoDefault(false);

  connect(memo_, &QPlainTextEdit::textChanged, this, [this] { TextChanged(); });
  connect(memo_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu()->exec(memo_->mapToGlobal(at)); });
  connect(use_, &QPushButton::clicked, this, [this] { UseNote(false); });
  connect(add_, &QPushButton::clicked, this, [this] { UseNote(true); });
  connect(editor_, &QPushButton::clicked, this, [this] { OpenEditor(); });
  // Tab 1 is Output: it is rebuilt from the current notes on every switch to it, and returning to
  // Source hands the focus back to the field.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
    if (index == 1)
      ShowOutput();
    else
      memo_->setFocus();
  });
  FillStdNotes();
  // The field starts without the focus, so it starts dimmed with its hint as tooltip.
  ShowDimmed(false);
}

void TBeamNotesPart::FillStdNotes() {
  FillStdNoteList(stdNotes_, true, {use_, add_});
}

void TBeamNotesPart::SetNotes(const std::vector<std::string>& notes) {
  // With loading_ set, the textChanged handler updates the format but reports no change, because
  // notes read from the beam are not an edit.
  loading_ = true;
  memo_->setPlainText(QString::fromStdString(NotesLinesText(notes)));
  loading_ = false;
  UpdateFormat();
  // An Output tab already showing must follow the newly loaded notes.
  if (tabs_->currentIndex() == 1) ShowOutput();
}

// The field's text is split back into lines with NotesTextLines, the counterpart of the
// NotesLinesText used to fill it.
std::vector<std::string> TBeamNotesPart::Notes() const { return NotesTextLines(memo_->toPlainText().toStdString()); }

void TBeamNotesPart::TextChanged() {
  UpdateFormat();
  if (!loading_) emit NotesChanged();
}

// The name from NotesFormatName selects the matching "Text" or "Script" entry, so the disabled
// combo mirrors the content.
void TBeamNotesPart::UpdateFormat() { format_->setCurrentText(QString::fromStdString(NotesFormatName(Notes()))); }

void TBeamNotesPart::UseNote(bool append) {
  // When no note could be taken, nothing changes. Replacing the notes switches to Source so the
  // new text is seen; appending keeps the tab and refreshes Output if it shows.
  if (!TakeChosenStdNote(stdNotes_, memo_, append)) return;
  if (!append) tabs_->setCurrentIndex(0);
  else if (tabs_->currentIndex() == 1) ShowOutput();
}

void TBeamNotesPart::OpenEditor() {
  try {
    std::vector<std::string> notes = Notes();
    // The editor is chosen from the format combo, which UpdateFormat keeps in step with the text.
    const bool script = format_->currentText() == "Script";
    const std::string caption = NotesEditorCaption(script, itemId_());
    // Stays mrCancel unless an editor returns otherwise, so anything but OK leaves the field
    // untouched.
    int result = mrCancel;
    if (script) {
      result = EditScriptModal(this, caption, notes, kind_(), itemId_());
    } else {
      // The text editor works on one joined string, which is split into lines again only on OK;
      // the script editor works on the lines directly.
      std::string text = NotesLinesText(notes);
      result = EditTextModal(this, caption, text);
      if (result == mrOk) notes = NotesTextLines(text);
    }
    if (result != mrOk) return;
    memo_->setPlainText(QString::fromStdString(NotesLinesText(notes)));
    emit NotesChanged();
    if (tabs_->currentIndex() == 1) ShowOutput();
  } catch (const std::exception& e) {
    WarningBox("Script edit error", "Error: " + std::string(e.what()));
  }
}

void TBeamNotesPart::ShowOutput() {
  const std::vector<std::string> notes = Notes();
  std::vector<std::string> lines;
  // The pane is emptied first, so only the lines from this run are shown.
  output_->Clear();
  try {
    if (NotesFormatName(notes) == "Script")
      RunNotesScript(itemId_(), notes, lines);
    else
      lines = TextNotesPreview(notes);
  } catch (const std::exception& e) {
    output_->AddStrings(lines);
    output_->Relayout();
    WarningBox("Script error", "LoadEdit NotesChanged error: " + std::string(e.what()));
    return;
  }
  output_->AddStrings(lines);
  output_->Relayout();
}

void TBeamNotesPart::SetTableFocused(bool focused) {
  output_->SetBackground(focused ? kInactiveCaptionText : kCream);
}

QMenu* TBeamNotesPart::PopupMenu() {
  // The menu is built once and kept; only whether its actions are enabled is refreshed on each
  // call.
  if (menu_ == nullptr) {
    menu_ = new QMenu(this);
    menu_->addAction("Cut", memo_, &QPlainTextEdit::cut)->setObjectName("Cut");
    menu_->addAction("Copy", memo_, &QPlainTextEdit::copy)->setObjectName("Copy");
    menu_->addAction("Paste", memo_, &QPlainTextEdit::paste)->setObjectName("Paste");
    menu_->addSeparator();
    menu_->addAction("Select all", memo_, &QPlainTextEdit::selectAll)->setObjectName("SelectAll");
  }
  // Cut and Copy need a selection, and Paste needs text on the clipboard.
  const bool selected = memo_->textCursor().hasSelection();
  const QMimeData* clip = QApplication::clipboard()->mimeData();
  for (QAction* a : menu_->actions()) {
    if (a->objectName() == "Cut" || a->objectName() == "Copy") a->setEnabled(selected);
    if (a->objectName() == "Paste") a->setEnabled(clip != nullptr && clip->hasText());
  }
  return menu_;
}

// The notes field is dimmed while it has no focus, and then carries its hint.
void TBeamNotesPart::ShowDimmed(bool focused) {
  QPalette pal = memo_->palette();
  const QPalette standard = QApplication::palette(memo_);
  if (focused) {
    pal.setColor(QPalette::Base, standard.color(QPalette::Base));
    pal.setColor(QPalette::Text, standard.color(QPalette::Text));
    memo_->setToolTip(QString());
  } else {
    pal.setColor(QPalette::Base, ToQColor(DarkenColor(clWindow, 1)));
    pal.setColor(QPalette::Text, ToQColor(DarkenColor(clWindow, 5)));
    memo_->setToolTip(kNotesHint);
  }
  memo_->setPalette(pal);
}

// Only observes focus: the base result is returned, so the field still gets its focus events.
bool TBeamNotesPart::eventFilter(QObject* watched, QEvent* event) {
  if (watched == memo_) {
    if (event->type() == QEvent::FocusIn) ShowDimmed(true);
    else if (event->type() == QEvent::FocusOut) ShowDimmed(false);
  }
  return QWidget::eventFilter(watched, event);
}
