/*
 * A modal dialog for editing an item's script, with a routine explorer beside the editor, two rows
 * of tools above it, and pages below for script output, the variables the item offers, example
 * functions and library functions. EditScriptModal sets the item kind, id, caption and Buffer.
 * Prepare then loads Buffer into the editor and fills the pages before exec. On closing, done
 * stores the window's places and editor font and copies the editor's lines back into Buffer, but
 * EditScriptModal hands Buffer to the caller's list only when the dialog was accepted. changed_
 * records unsaved edits; loading_ keeps the initial fill from counting as one. RunScript gives the
 * engine a fresh state and source for each run and clears them again afterwards.
 */
#include "sheets/gui/ScriptEditor.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBlock>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/UserMessages.h"
#include "core/files/UserFileSave.h"
#include "core/fonts/StandardFonts.h"
#include "core/gui/ConfirmChangesDialog.h"
#include "core/gui/DialogHelpers.h"
#include "core/gui/HelpTopics.h"
#include "core/gui/QtConvert.h"
#include "core/items/ItemList.h"
#include "core/model/BaseItem.h"
#include "core/script/ScriptEngine.h"
#include "core/script/ScriptVars.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageIds.h"
#include "platform/channel/MessageParams.h"
#include "platform/files/ReadNamedFile.h"
#include "platform/registry/AtomicWrite.h"
#include "platform/text/TextEncoding.h"
#include "sheets/gui/ScriptCodeEdit.h"
#include "sheets/gui/ViewPane.h"
#include "sheets/notes/EditorTexts.h"
#include "sheets/notes/HandledScripts.h"
#include "core/gui/KeptPlace.h"
#include "sheets/notes/NotesWindowPlaces.h"
#include "sheets/notes/StdNotes.h"
#include "sheets/gui/StdNoteChoice.h"

namespace {

// The dialog's kept place, stored by done when the dialog closes.
QRect StoredBounds() {
  const TNotesWindowPlaces& p = NotesWindowPlaces();
  return {p.ScriptEditorLeft, p.ScriptEditorTop, p.ScriptEditorWidth, p.ScriptEditorHeight};
}

// These four kinds get the beam form of the variables pane in Prepare.
bool IsBeamKind(TItemTypes t) { return t == LoadsOnly || t == StlBeam || t == TimBeam || t == ABeam; }

// With autoDefault off, a button that takes focus does not become the one Enter presses.
QPushButton* Button(const QString& text, QWidget* parent = nullptr) {
  auto* b = new QPushButton(text, parent);
  b->setAutoDefault(false);
  return b;
}

// Only shrinks: a 14-point font capped at 11 becomes 11, while a 9-point font stays 9.
QFont Capped(const TFontSpec& font, int maxPoints) {
  QFont f = ToQFont(font);
  if (f.pointSize() > maxPoints) f.setPointSize(maxPoints);
  return f;
}

// The save dialog's filter lists the item's own script type first; the load dialog names its
// filters itself, with common scripts first.
const char* const ScriptFilter =
    "Torvex script (*.arspas);;Common script files (*.arpas);;Text file (*.txt);;Any file (*)";

}  // namespace

TScriptEditor::TScriptEditor(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("SCRIPT EDITOR"));
  setSizeGripEnabled(true);
  SetDefFont(this);
  ApplyEnterEscSetting(this);
  auto* top = new QVBoxLayout(this);

  auto* tools = new QHBoxLayout;
  auto* cut = Button(QStringLiteral("Cu&t"));
  auto* copy = Button(QStringLiteral("&Copy"));
  auto* paste = Button(QStringLiteral("&Paste"));
  auto* use = Button(QStringLiteral("U&se this note"));
  auto* add = Button(QStringLiteral("&Add this note"));
  notes_ = new QComboBox;
  notes_->setMinimumContentsLength(16);
  auto* find = Button(QStringLiteral("&Find and replace"));
  auto* undo = Button(QStringLiteral("&Undo"));
  auto* redo = Button(QStringLiteral("Re&do"));
  auto* font = Button(QStringLiteral("Change &editor font"));
  auto* load = Button(QStringLiteral("&Load file from disk"));
  auto* save = Button(QStringLiteral("Sa&ve text to disk"));
  // Two rows, so that every button shows its words on a small screen: editing, then the
  // standard notes and the files.
  for (QWidget* w : std::initializer_list<QWidget*>{cut, copy, paste, undo, redo, find, font}) tools->addWidget(w);
  tools->addStretch(1);
  auto* files = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{notes_, use, add, load, save}) files->addWidget(w);
  files->addStretch(1);
  top->addLayout(tools);
  top->addLayout(files);

  // The explorer is a flat list of routines, so no root decorations are drawn.
  explorer_ = new QTreeWidget;
  explorer_->setHeaderHidden(true);
  explorer_->setRootIsDecorated(false);
  memo_ = new TScriptCodeEdit;
  memo_->setFont(ToQFont(EditorFont));
  hsplit_ = new QSplitter(Qt::Horizontal);
  hsplit_->addWidget(explorer_);
  hsplit_->addWidget(memo_);
  // Only the editor stretches, so the explorer keeps its width as the dialog grows.
  hsplit_->setStretchFactor(1, 1);

  auto* bar = new QWidget;
  auto* barLayout = new QHBoxLayout(bar);
  barLayout->setContentsMargins(0, 0, 0, 0);
  // Line and column of the caret, both counted from 1, updated by the cursorPositionChanged
  // handler.
  cursorPos_ = new QLabel(QStringLiteral("1:1"));
  cursorPos_->setMinimumWidth(60);
  run_ = Button(QStringLiteral("&Run Script"));
  ok_ = Button(QStringLiteral("&OK"));
  ok_->setObjectName(QStringLiteral("btOK"));
  close_ = Button(QStringLiteral("Close"));
  close_->setObjectName(QStringLiteral("btCancel"));
  auto* help = Button(QStringLiteral("Help"));
  barLayout->addWidget(cursorPos_);
  barLayout->addStretch(1);
  barLayout->addWidget(run_);
  barLayout->addStretch(1);
  barLayout->addWidget(help);
  barLayout->addWidget(ok_);
  barLayout->addWidget(close_);

  pages_ = new QTabWidget;
  output_ = new TARViewPane;
  output_->SetBackground(0xFFF0F0);
  vars_ = new TARViewPane;
  vars_->SetBackground(0xDCF5FA);  // cream
  examples_ = new QPlainTextEdit;
  examples_->setReadOnly(true);
  examples_->setLineWrapMode(QPlainTextEdit::NoWrap);
  examples_->setFont(ToQFont(EditorFont));
  libFuncs_ = new TARViewPane;
  pages_->addTab(output_, QStringLiteral("Script output"));
  pages_->addTab(vars_, QStringLiteral("Script variables"));
  pages_->addTab(examples_, QStringLiteral("Useful functions"));
  pages_->addTab(libFuncs_, QStringLiteral("Library functions"));

  auto* upper = new QWidget;
  auto* upperLayout = new QVBoxLayout(upper);
  upperLayout->setContentsMargins(0, 0, 0, 0);
  upperLayout->addWidget(hsplit_, 1);
  upperLayout->addWidget(bar);
  vsplit_ = new QSplitter(Qt::Vertical);
  vsplit_->addWidget(upper);
  vsplit_->addWidget(pages_);
  // The editor half takes any extra height; the pages below keep theirs.
  vsplit_->setStretchFactor(0, 1);
  top->addWidget(vsplit_, 1);
  // Room for the size grip in the corner, which would otherwise lie over the lower pages.
  top->addSpacing(style()->pixelMetric(QStyle::PM_SizeGripSize, nullptr, this));

  FillStdNoteList(notes_, true, {use, add});
  std::string examples;
  for (const auto& l : ExampleFunctionsText()) examples += l + "\n";
  examples_->setPlainText(Q(examples));

  // Cut and paste mark the script changed straight away; copy changes nothing, so it goes directly
  // to the editor.
  connect(cut, &QPushButton::clicked, this, [this] {
    memo_->cut();
    SetTextChanged(true);
  });
  connect(copy, &QPushButton::clicked, memo_, &QPlainTextEdit::copy);
  connect(paste, &QPushButton::clicked, this, [this] {
    memo_->paste();
    SetTextChanged(true);
  });
  connect(use, &QPushButton::clicked, this, [this] { UseNote(false); });
  connect(add, &QPushButton::clicked, this, [this] { UseNote(true); });
  connect(find, &QPushButton::clicked, this, [this] { FindAndReplace(); });
  connect(undo, &QPushButton::clicked, memo_, &QPlainTextEdit::undo);
  connect(redo, &QPushButton::clicked, memo_, &QPlainTextEdit::redo);
  // Undo and redo are enabled only while the editor has a step to take, and start disabled because
  // there is none yet.
  connect(memo_, &QPlainTextEdit::undoAvailable, undo, &QPushButton::setEnabled);
  connect(memo_, &QPlainTextEdit::redoAvailable, redo, &QPushButton::setEnabled);
  undo->setEnabled(false);
  redo->setEnabled(false);
  // Only the family and size chosen are taken; the editor font's other attributes are kept.
  connect(font, &QPushButton::clicked, this, [this] {
    bool ok = false;
    QFont f = QFontDialog::getFont(&ok, memo_->font(), this);
    if (!ok) return;
    QFont keep = memo_->font();
    keep.setFamily(f.family());
    keep.setPointSize(f.pointSize());
    memo_->setFont(keep);
  });
  connect(load, &QPushButton::clicked, this, [this] { LoadFromDisk(); });
  connect(save, &QPushButton::clicked, this, [this] { SaveToDisk(); });
  // While Prepare fills the editor, loading_ stops the fill from marking the script changed; any
  // later edit marks it and rebuilds the routine list.
  connect(memo_, &QPlainTextEdit::textChanged, this, [this] {
    if (loading_) return;
    SetTextChanged(true);
    RebuildExplorer();
  });
  connect(memo_, &QPlainTextEdit::cursorPositionChanged, this, [this] {
    const QTextCursor c = memo_->textCursor();
    cursorPos_->setText(QStringLiteral("%1:%2").arg(c.blockNumber() + 1).arg(c.positionInBlock() + 1));
  });
  // Each explorer item holds its routine's line in UserRole; both activating and clicking move the
  // caret there.
  connect(explorer_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item, int) {
    memo_->GoTo(item->data(0, Qt::UserRole).toInt(), 1);
  });
  connect(explorer_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
    memo_->GoTo(item->data(0, Qt::UserRole).toInt(), 1);
  });
  connect(run_, &QPushButton::clicked, this, [this] { RunScript(); });
  // OK and Close both end in done, which asks about unsaved changes before the dialog closes.
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(close_, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [] { OpenHelpTopic(100071); });

  const TNotesWindowPlaces& places = NotesWindowPlaces();
  PlaceAtKept(this, StoredBounds(), nullptr);
  // The editor gets at least 200 pixels: width 900 with a 250-pixel panel gives {250, 650}, and
  // width 300 gives {250, 200}.
  hsplit_->setSizes({places.ScriptEditorLeftPanelWidth,
                     std::max(200, places.ScriptEditorWidth - places.ScriptEditorLeftPanelWidth)});
  vsplit_->setSizes({std::max(200, places.ScriptEditorHeight - places.ScriptEditorOutputHeight),
                     places.ScriptEditorOutputHeight});
}

std::vector<std::string> TScriptEditor::ScriptLines() const {
  std::vector<std::string> lines;
  const QString text = memo_->toPlainText();
  // Empty text yields no lines rather than one empty line; otherwise a trailing newline yields a
  // final empty line.
  if (text.isEmpty()) return lines;
  for (const QString& l : text.split('\n')) lines.push_back(l.toStdString());
  return lines;
}

void TScriptEditor::SetTextChanged(bool changed) {
  changed_ = changed;
  // A "* " in front of the caption marks unsaved changes, and Close reads Cancel while they stand.
  setWindowTitle(Q((changed ? "* " : "") + CoreCaption));
  close_->setText(changed ? QStringLiteral("Cancel") : QStringLiteral("Close"));
}

void TScriptEditor::RebuildExplorer() {
  explorer_->clear();
  // One item per routine found in the current text, holding its line for the jump.
  for (const auto& r : ScriptRoutines(ScriptLines())) {
    auto* item = new QTreeWidgetItem(explorer_, {Q((r.isFunction ? "function " : "procedure ") + r.name)});
    item->setData(0, Qt::UserRole, r.line);
  }
  explorer_->expandAll();
}

void TScriptEditor::Prepare() {
  try {
    // loading_ is set around setPlainText only; the catch also clears it, so a failure does not
    // leave edits ignored.
    loading_ = true;
    QStringList list;
    for (const auto& l : Buffer) list << Q(l);
    memo_->setPlainText(list.join('\n'));
    loading_ = false;
    output_->SetRefFont(Capped(SheetFonts[0], 11));
    output_->SetNoteFont(Capped(SheetFonts[1], 11));
    output_->SetEmpFont(Capped(SheetFonts[2], 11));
    output_->SetSecFont(Capped(SheetFonts[3], 12));
    output_->SetHeadFont(Capped(SheetFonts[4], 12));
    IScriptEngine& engine = ScriptEngine();
    // The item's variables are registered and the engine state cleared before the variables pane
    // is built from ScriptVars.
    RegisterItemVars(engine);
    engine.ClearState();
    vars_->Clear();
    vars_->AddStrings(ScriptVariablesPane(IsBeamKind(What), ScriptVars()));
    FillLibFuncs();
    pages_->setCurrentIndex(0);
    RebuildExplorer();
    // Last, so the dialog opens with no "* " and with Close rather than Cancel.
    SetTextChanged(false);
  } catch (const std::exception& e) {
    loading_ = false;
    WarningBox("Script Edit error", std::string("TScriptEditor.FormShow error: ") + e.what(),
               "Item " + std::to_string(ItemId));
  }
}

void TScriptEditor::FillLibFuncs() {
  libFuncs_->Clear();
  // The library pane is laid out for the dialog's width, so each resize refills it.
  libFuncs_->AddStrings(LibraryFunctionsPane(width()));
}

void TScriptEditor::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  FillLibFuncs();
}

void TScriptEditor::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  RebuildExplorer();
  // The close button's text follows the change state each time the dialog is shown.
  close_->setText(changed_ ? QStringLiteral("Cancel") : QStringLiteral("Close"));
}

void TScriptEditor::UseNote(bool append) {
  // Replaces the text, or appends to it when append is true; only a note actually taken marks the
  // script changed.
  if (TakeChosenStdNote(notes_, memo_, append)) SetTextChanged(true);
}

// The main window has the item register its variables with the engine (a beam its span,
// reactions and moments), so that a test run sees what a recalculation would.
void TScriptEditor::RegisterItemVars(IScriptEngine& engine) {
  // With no item (id 0 or less) nothing is asked of the main window; otherwise the engine is
  // passed to it as its IScriptSeam pointer.
  if (ItemId <= 0) return;
  IScriptSeam* seam = &engine;
  SendToMain(wmSetScripterVars, ItemId, txp::ToParam(seam));
}

void TScriptEditor::RunScript() {
  pages_->setCurrentIndex(0);
  IScriptEngine& engine = ScriptEngine();
  // Clears the engine's state and source whenever RunScript returns, including after an exception,
  // so nothing from this run is left for the next user of the engine.
  struct Forget {
    IScriptEngine& engine;
    ~Forget() {
      engine.ClearState();
      engine.ClearSource();
    }
  } forget{engine};
  // Output, summary, title and project-manager line from the previous run are dropped before this
  // one starts.
  output_->Clear();
  scriptOut_.clear();
  scriptSummary_.clear();
  runTitle_.clear();
  runPrjMgrLine_.clear();
  try {
    // Cleared again inside the try, so the run starts from an empty engine before the library and
    // the item's variables are added.
    engine.ClearState();
    engine.ClearSource();
    engine.AddStandardLibrary();
    RegisterItemVars(engine);
    engine.AddStringListObject("Output", &scriptOut_);
    engine.AddStringListObject("Summary", &scriptSummary_);
    // After the item's registrations, so the run writes these and never the item's own.
    engine.AddStringVariable("WindowTitle", &runTitle_);
    engine.AddStringVariable("PrjMgrLine", &runPrjMgrLine_);
    // The engine runs the editor's current text, unsaved or not.
    engine.SetSource(ScriptLines());
    engine.Execute();
    output_->AddStrings(scriptOut_);
    output_->Relayout();
  } catch (const std::exception& e) {
    // Whatever the script wrote before it failed is still shown.
    output_->AddStrings(scriptOut_);
    output_->Relayout();
    const std::string message = e.what();
    WarningBox("Script error", "Editor run error: " + message);
    // When the message names a position, the caret goes to that line and column.
    if (const auto pos = ScriptErrorPosition(message)) memo_->GoTo(pos->first, pos->second);
  }
}

void TScriptEditor::FindAndReplace() {
  // The script is marked changed as soon as the dialog opens, whether or not anything is replaced.
  SetTextChanged(true);
  QDialog dlg(this);
  dlg.setWindowTitle(QStringLiteral("Find and replace"));
  auto* grid = new QGridLayout(&dlg);
  auto* findEdit = new QLineEdit;
  auto* replaceEdit = new QLineEdit;
  auto* findLabel = new QLabel(QStringLiteral("F&ind:"));
  findLabel->setBuddy(findEdit);
  grid->addWidget(findLabel, 0, 0);
  grid->addWidget(findEdit, 0, 1);
  auto* replaceLabel = new QLabel(QStringLiteral("Replace &with:"));
  replaceLabel->setBuddy(replaceEdit);
  grid->addWidget(replaceLabel, 1, 0);
  grid->addWidget(replaceEdit, 1, 1);
  auto* next = Button(QStringLiteral("Find next"));
  auto* one = Button(QStringLiteral("&Replace"));
  auto* all = Button(QStringLiteral("Replace &all"));
  auto* done = Button(QStringLiteral("Close"));
  auto* row = new QHBoxLayout;
  for (QPushButton* b : {next, one, all, done}) row->addWidget(b);
  // Enter finds the next match, as the search box's own key.
  next->setDefault(true);
  grid->addLayout(row, 2, 0, 1, 2);
  // A search that finds nothing after the caret starts once more from the top, so Find next wraps
  // around.
  connect(next, &QPushButton::clicked, &dlg, [this, findEdit] {
    if (!memo_->find(findEdit->text())) {
      memo_->moveCursor(QTextCursor::Start);
      memo_->find(findEdit->text());
    }
  });
  connect(one, &QPushButton::clicked, &dlg, [this, findEdit, replaceEdit] {
    // A replacement is made only when the selection equals the search text exactly, and only for
    // non-empty search text; either way the next match is then selected.
    if (memo_->textCursor().selectedText() == findEdit->text() && !findEdit->text().isEmpty())
      memo_->textCursor().insertText(replaceEdit->text());
    memo_->find(findEdit->text());
  });
  connect(all, &QPushButton::clicked, &dlg, [this, findEdit, replaceEdit] {
    // Replace all does nothing for empty search text, and works from the top of the text.
    if (findEdit->text().isEmpty()) return;
    memo_->moveCursor(QTextCursor::Start);
    QTextCursor group = memo_->textCursor();
    // The edit block groups every replacement into one undo step; each search starts after the
    // text just inserted, so a replacement that contains the search text is not searched again.
    group.beginEditBlock();
    while (memo_->find(findEdit->text())) memo_->textCursor().insertText(replaceEdit->text());
    group.endEditBlock();
  });
  connect(done, &QPushButton::clicked, &dlg, &QDialog::accept);
  dlg.exec();
}

void TScriptEditor::LoadFromDisk() {
  const QString file = QFileDialog::getOpenFileName(
      this, QStringLiteral("Load file from disk"), Q(StdNotesState().ScriptDir),
      QStringLiteral("Common script files (*.arpas);;Torvex script files (*.arspas);;Text file (*.txt);;Any file (*)"));
  if (file.isEmpty()) return;
  std::string bytes;
  std::string why;
  // On a read failure the editor's text is left as it was.
  if (!txp::ReadNamedFile(file.toStdString(), bytes, &why)) {
    WarningBox("File read error", "The file could not be read: " + why, "File: " + file.toStdString());
    return;
  }
  QStringList list;
  for (const auto& l : txp::DecodeTextLines(bytes).lines) list << Q(l);
  // loading_ is not set here, so the loaded text counts as a change and rebuilds the explorer.
  memo_->setPlainText(list.join('\n'));
  output_->Clear();
}

void TScriptEditor::SaveToDisk() {
  QFileDialog dlg(this, QStringLiteral("Save text to disk"), Q(StdNotesState().ScriptDir), QString(ScriptFilter));
  dlg.setAcceptMode(QFileDialog::AcceptSave);
  dlg.setDefaultSuffix(QStringLiteral("arspas"));
  // Files without a suffix get ".arspas".
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return;
  const std::string file = dlg.selectedFiles().first().toStdString();
  const std::vector<std::string> lines = ScriptLines();
  // If the script cannot be written, the handled-scripts list is left alone.
  if (!SaveUserFile(file, txp::EncodeTextLines(lines, txp::TTextEncoding::Ansi),
                    {"File write error", "The script could not be written"}))
    return;
  try {
    const std::string list = HandledScriptsFileName();
    std::vector<std::string> handled = ReadHandledList(list);
    // The list keeps upper-cased names, each once, sorted; a name already there is not added
    // again.
    std::string upper = QString::fromStdString(file).toUpper().toStdString();
    if (std::find(handled.begin(), handled.end(), upper) == handled.end()) handled.push_back(upper);
    std::sort(handled.begin(), handled.end());
    SaveUserFile(list, txp::EncodeTextLines(handled, txp::TTextEncoding::Ansi),
                 {"Error", "The handled scripts list could not be updated"});
  } catch (const std::exception& e) {
    WarningBox("Error", std::string("The handled scripts list could not be updated: ") + e.what());
  }
}

void TScriptEditor::done(int r) {
  try {
    // The question is asked only when changes are pending and the dialog is not being accepted:
    // Cancel keeps the dialog open, Yes turns the close into an accept, and any other answer goes
    // on closing without accepting.
    if (changed_ && r != QDialog::Accepted) {
      const int answer = ConfirmChanges(windowTitle(), QStringLiteral("Script has changed"), 0, parentWidget());
      if (answer == mrCancel) return;
      if (answer == mrYes) r = QDialog::Accepted;
    }
    TNotesWindowPlaces& places = NotesWindowPlaces();
    const QRect kept = KeptGeometry(this);
    places.ScriptEditorLeft = kept.left();
    places.ScriptEditorTop = kept.top();
    places.ScriptEditorWidth = kept.width();
    places.ScriptEditorHeight = kept.height();
    // A panel with no height or width keeps its previous stored size.
    if (pages_->height() > 0) places.ScriptEditorOutputHeight = pages_->height();
    if (explorer_->width() > 0) places.ScriptEditorLeftPanelWidth = explorer_->width();
    // Buffer is filled on every close; the caller takes it only after an accept.
    Buffer = ScriptLines();
    EditorFont = FromQFont(memo_->font());
  } catch (const std::exception& e) {
    WarningBox("Script Edit error", std::string("TScriptEditor.FormCloseQuery error: ") + e.what(),
               "Item " + std::to_string(ItemId));
  }
  QDialog::done(r);
}

int EditScriptModal(QWidget* /*owner*/, const std::string& caption, std::vector<std::string>& list, TItemTypes kind,
                    int itemId) {
  // step records how far the set-up got, and the error message reports it.
  int step = 0;
  try {
    TScriptEditor editor(nullptr);
    step = 1;
    editor.What = kind;
    editor.ItemId = itemId;
    step = 2;
    editor.Buffer = list;
    if (!caption.empty()) editor.CoreCaption = "Editing " + caption;
    editor.Prepare();
    step = 3;
    const int r = editor.exec();
    step = 4;
    if (r == QDialog::Accepted) list = editor.Buffer;
    step = 5;
    // The dialog's result is returned as the program's own OK or Cancel code.
    return r == QDialog::Accepted ? mrOk : mrCancel;
  } catch (const std::exception& e) {
    WarningBox("Script edit error", "Error " + std::to_string(step) + ": " + e.what());
    return mrCancel;
  }
}
