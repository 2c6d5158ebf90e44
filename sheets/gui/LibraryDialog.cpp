/*
 * A two-tab library dialog: a grid of standard load names held in buffer_ (LoadNameRows rows of
 * four texts), and the list of standard notes and scripts kept by the StdNotes store, with a title
 * line and memo for the selected note. Grid edits go straight into buffer_, and NormaliseGrid
 * tidies each row and writes the tidied cells back. Note commands change the store at once
 * (SetStdNote, DeleteStdNote, Exchange), then FillTitles rebuilds the list from it. filling_ is
 * set while the code fills widgets itself, so their change signals are not taken for user edits.
 * EditStdNotesLibrary loads the library, runs the dialog, then packs the grid into StdLoadDescs
 * and saves the notes file.
 */
#include "sheets/gui/LibraryDialog.h"

#include <QFileDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <filesystem>

#include "core/UserMessages.h"
#include "core/dates/DateTexts.h"
#include "core/files/Backup.h"
#include "core/files/FileNames.h"
#include "core/files/Folders.h"
#include "core/files/UserFileSave.h"
#include "core/gui/ColourTabs.h"
#include "core/gui/DialogHelpers.h"
#include "core/gui/HelpTopics.h"
#include "core/gui/GridHelpers.h"
#include "core/gui/QtConvert.h"
#include "sheets/gui/MemoLines.h"
#include "core/model/DesignData.h"
#include "core/project/ProjectContext.h"
#include "core/text/TextHelpers.h"
#include "platform/compound/CompoundFile.h"
#include "platform/files/AtomicWrite.h"
#include "platform/files/ReadNamedFile.h"
#include "sheets/gui/ScriptEditor.h"
#include "sheets/gui/TextEditor.h"
#include "sheets/notes/EditorTexts.h"
#include "sheets/notes/NotesWindowPlaces.h"
#include "sheets/notes/StdNotes.h"
#include "platform/text/TextLines.h"

namespace {

// The dialog's width is fixed; its height lives in NotesWindowPlaces, and done writes it back
// through this reference.
constexpr int LibraryWidth = 620;
int& LibraryHeight() { return NotesWindowPlaces().LibraryHeight; }

// Shared by the Import and Export file dialogs.
const char* const NotesFilter = "Common scripts (*.arpas);;Torvex scripts (*.arspas);;Text file (*.txt);;Any file (*)";

// Cell editors that are line edits take at most 24 characters; any other kind of editor is left as
// created.
class MaxLengthDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QWidget* w = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->setMaxLength(24);
    return w;
  }
};

// autoDefault off, so Enter in a cell or line edit does not press a button.
QPushButton* Button(const QString& text) {
  auto* b = new QPushButton(text);
  b->setAutoDefault(false);
  return b;
}


}  // namespace

TNoteEditDlg::TNoteEditDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("LIBRARY"));
  SetDefFont(this);
  auto* top = new QVBoxLayout(this);
  pages_ = new QTabWidget;
  UseColourTabs(pages_);

  // Standard load names.
  auto* names = new QWidget;
  auto* namesLayout = new QVBoxLayout(names);
  auto* intro = new QLabel(QStringLiteral(
      "These descriptions appear in the load description drop-down lists in the beam and column edit dialogs. "
      "Double click on a cell or press [F2] to put it into editing mode. Optionally you can enter a load type, "
      "duration and value (!=user input here)"));
  intro->setWordWrap(true);
  namesLayout->addWidget(intro);
  // Column 0 shows the row number; grid column c shows buffer column c-1 (Desc, Typ, Dur, Val).
  grid_ = new QTableWidget(LoadNameRows, 5);
  grid_->setHorizontalHeaderLabels({QStringLiteral("#"), QStringLiteral("Desc"), QStringLiteral("Typ"),
                                    QStringLiteral("Dur"), QStringLiteral("Val")});
  grid_->verticalHeader()->hide();
  grid_->setItemDelegate(new MaxLengthDelegate(grid_));
  grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setDragDropMode(QAbstractItemView::NoDragDrop);
  grid_->horizontalHeader()->setStretchLastSection(false);
  SetGridFont(grid_);
  SetGridFixedFont(grid_);
  SetGridBands(grid_);
  for (int r = 0; r < LoadNameRows; ++r) {
    auto* n = new QTableWidgetItem(QString::number(r + 1));
    // Only enabled: the number cell can be neither edited nor selected.
    n->setFlags(Qt::ItemIsEnabled);
    n->setTextAlignment(Qt::AlignCenter);
    n->setBackground(palette().button());
    grid_->setItem(r, 0, n);
    grid_->setRowHeight(r, QFontMetrics(grid_->font()).height() + 4);
  }
  // Rows are moved by dragging their "#" cell: the row header is the handle.
  grid_->verticalHeader()->setSectionsMovable(true);
  namesLayout->addWidget(grid_, 1);
  auto* moveRow = new QHBoxLayout;
  auto* rowUp = Button(QStringLiteral("Row &up"));
  auto* rowDown = Button(QStringLiteral("Row &down"));
  moveRow->addWidget(new QLabel(QStringLiteral("Move the selected row:")));
  moveRow->addWidget(rowUp);
  moveRow->addWidget(rowDown);
  moveRow->addStretch(1);
  namesLayout->addLayout(moveRow);
  pages_->addTab(names, QStringLiteral("Standard &load names"));

  // Standard notes and scripts.
  auto* notes = new QWidget;
  auto* notesLayout = new QHBoxLayout(notes);
  titles_ = new QListWidget;
  titles_->setMinimumWidth(170);
  notesLayout->addWidget(titles_, 2);
  auto* right = new QVBoxLayout;
  title_ = new QLineEdit;
  memo_ = new QPlainTextEdit;
  memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  right->addWidget(new QLabel(QStringLiteral("Title")));
  right->addWidget(title_);
  right->addWidget(memo_, 1);
  auto* buttons1 = new QHBoxLayout;
  delete_ = Button(QStringLiteral("D&elete"));
  up_ = Button(QStringLiteral("Move &Up"));
  down_ = Button(QStringLiteral("Move &Down"));
  auto* import = Button(QStringLiteral("&Import"));
  auto* exportB = Button(QStringLiteral("E&xport"));
  for (QPushButton* b : {delete_, up_, down_, import, exportB}) buttons1->addWidget(b);
  auto* buttons2 = new QHBoxLayout;
  editor_ = Button(QStringLiteral("Edi&tor"));
  save_ = Button(QStringLiteral("&Save changes"));
  add_ = Button(QStringLiteral("&Add as new note"));
  for (QPushButton* b : {editor_, save_, add_}) buttons2->addWidget(b);
  right->addLayout(buttons1);
  right->addLayout(buttons2);
  // The tooltip repeats the path alone, for when the label is cut off.
  file_ = new QLabel(Q("Notes file: " + StdNotesState().StdNotesFile));
  file_->setToolTip(Q(StdNotesState().StdNotesFile));
  file_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  right->addWidget(file_);
  notesLayout->addLayout(right, 3);
  pages_->addTab(notes, QStringLiteral("Standard n&otes and scripts"));

  top->addWidget(pages_, 1);
  auto* bottom = new QHBoxLayout;
  auto* help = Button(QStringLiteral("&Help"));
  auto* close = Button(QStringLiteral("&Close"));
  bottom->addStretch(1);
  bottom->addWidget(help);
  bottom->addWidget(close);
  top->addLayout(bottom);

  // Leaving a cell normalises the grid, so typed type and duration texts are tidied as soon as the
  // user moves on.
  connect(grid_, &QTableWidget::currentCellChanged, this, [this] { NormaliseGrid(); });
  connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    // Ignored while the code fills cells; column 0 holds no buffer text.
    if (filling_ || item->column() == 0) return;
    buffer_[item->row()][item->column() - 1] = item->text().toStdString();
  });
  // The header reports visual indices, which RowMoved takes as rows; it then puts the header back
  // in order.
  connect(grid_->verticalHeader(), &QHeaderView::sectionMoved, this,
          [this](int, int from, int to) { RowMoved(from, to); });
  connect(rowUp, &QPushButton::clicked, this, [this] {
    const int r = grid_->currentRow();
    // currentRow is -1 with no cell selected, which this check also rejects.
    if (r > 0) RowMoved(r, r - 1);
  });
  connect(rowDown, &QPushButton::clicked, this, [this] {
    const int r = grid_->currentRow();
    if (r >= 0 && r < LoadNameRows - 1) RowMoved(r, r + 1);
  });
  connect(titles_, &QListWidget::currentRowChanged, this, [this] {
    if (!filling_) ShowSelectedNote();
  });
  // textEdited fires only for typing, so no filling_ check is needed; the memo's textChanged also
  // fires when the code sets it, hence the guard below.
  connect(title_, &QLineEdit::textEdited, this, [this] { SetNoteEdited(true); });
  connect(memo_, &QPlainTextEdit::textChanged, this, [this] {
    if (!filling_) SetNoteEdited(true);
  });
  connect(save_, &QPushButton::clicked, this, [this] { SaveNote(); });
  connect(add_, &QPushButton::clicked, this, [this] { AddNote(); });
  connect(delete_, &QPushButton::clicked, this, [this] { DeleteNote(); });
  connect(up_, &QPushButton::clicked, this, [this] { MoveNote(-1); });
  connect(down_, &QPushButton::clicked, this, [this] { MoveNote(1); });
  connect(exportB, &QPushButton::clicked, this, [this] { ExportNote(); });
  connect(editor_, &QPushButton::clicked, this, [this] { EditNote(); });
  // The file becomes a new note: its lines fill the memo under filling_, its bare file name
  // becomes the title, and AddNote stores both.
  connect(import, &QPushButton::clicked, this, [this] {
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Import standard note or script  as file"),
                                                      Q(ProgramFolder() + "/Scripts"), QString(NotesFilter));
    if (file.isEmpty()) return;
    std::string bytes;
    std::string why;
    if (!txp::ReadNamedFile(file.toStdString(), bytes, &why)) {
      WarningBox("File read error", "The file could not be read: " + why, "File: " + file.toStdString());
      return;
    }
    filling_ = true;
    SetMemoLines(memo_, txp::DecodeTextLines(bytes).lines);
    filling_ = false;
    title_->setText(Q(BareFileName(file.toStdString())));
    AddNote();
  });
  connect(help, &QPushButton::clicked, this, [] { OpenHelpTopic(100046); });
  // Close goes through reject, and so through done with its save question.
  connect(close, &QPushButton::clicked, this, &QDialog::reject);

  setFixedWidth(LibraryWidth);
  setMinimumHeight(420);
  resize(LibraryWidth, LibraryHeight());
  // Nothing is selected yet; showEvent chooses the note once the dialog is shown.
  FillTitles(-1);
}

// The cells are replaced under filling_, so the itemChanged handler does not copy them back into
// buffer_ while the buffer is the source.
void TNoteEditDlg::SetLoadNames(const TLoadNameGrid& grid) {
  buffer_ = grid;
  filling_ = true;
  for (int r = 0; r < LoadNameRows; ++r)
    for (int c = 0; c < 4; ++c) grid_->setItem(r, c + 1, new QTableWidgetItem(Q(buffer_[r][c])));
  filling_ = false;
  NormaliseGrid();
}

// Normalised first, so the caller gets the rows as they are shown after tidying.
TLoadNameGrid TNoteEditDlg::LoadNames() {
  NormaliseGrid();
  return buffer_;
}

// Each row is tidied in buffer_, but only the Typ and Dur cells are written back, and only when
// their text differs, so Desc and Val stay as typed.
void TNoteEditDlg::NormaliseGrid() {
  filling_ = true;
  for (int r = 0; r < LoadNameRows; ++r) {
    NormaliseLoadNameRow(buffer_[r]);
    for (int c = 1; c <= 2; ++c) {
      QTableWidgetItem* item = grid_->item(r, c + 1);
      if (item != nullptr && item->text() != Q(buffer_[r][c])) item->setText(Q(buffer_[r][c]));
    }
  }
  filling_ = false;
  FitColumns();
}

// Moves one row and shifts the rows between. With A B C D E, from 1 to 3: C and D move up, giving
// A C D D E, then B goes to 3, giving A C D B E. From 3 to 1: B and C move down, giving A B B C E,
// then D goes to 1, giving A D B C E.
void TNoteEditDlg::RowMoved(int from, int to) {
  if (from == to || from < 0 || to < 0 || from >= LoadNameRows || to >= LoadNameRows) return;
  const TLoadNameRow moved = buffer_[from];
  if (from < to)
    std::move(buffer_.begin() + from + 1, buffer_.begin() + to + 1, buffer_.begin() + from);
  else
    std::move_backward(buffer_.begin() + to, buffer_.begin() + from, buffer_.begin() + from + 1);
  buffer_[to] = moved;
  // The grid keeps its row order (the numbers stay); the cells follow the buffer.
  QHeaderView* h = grid_->verticalHeader();
  // Blocking the header's signals keeps these moveSection calls from re-entering RowMoved through
  // sectionMoved.
  const QSignalBlocker block(h);
  // Every section goes back to its own place, so the numbers read 1 to LoadNameRows again and
  // SetLoadNames refills the cells from the reordered buffer.
  for (int v = 0; v < LoadNameRows; ++v) {
    const int logical = h->logicalIndex(v);
    if (logical != v) h->moveSection(h->visualIndex(v), v);
  }
  SetLoadNames(buffer_);
  // The cursor follows the moved row to its new place, on its Desc cell.
  grid_->setCurrentCell(to, 1);
}

// Typ and Dur get four letters' width. Val fits its widest text but at most a third of the
// remaining room (at least 40), and Desc takes the rest (at least 80). With 300 px remaining and
// Val texts needing 60, Val gets 60 and Desc 240.
void TNoteEditDlg::FitColumns() {
  const QFontMetrics fm(grid_->font());
  const int letters = fm.horizontalAdvance(QStringLiteral("XXXX")) + 8;
  grid_->setColumnWidth(0, fm.horizontalAdvance(QStringLiteral("000")) + 10);
  grid_->setColumnWidth(2, letters);
  grid_->setColumnWidth(3, letters);
  int wideVal = fm.horizontalAdvance(QStringLiteral("Val")) + 12;
  for (const auto& row : buffer_) wideVal = std::max(wideVal, fm.horizontalAdvance(Q(row[3])) + 12);
  const int avail = grid_->viewport()->width() - grid_->columnWidth(0) - 2 * letters;
  const int val = std::min(wideVal, std::max(40, avail / 3));
  grid_->setColumnWidth(4, val);
  grid_->setColumnWidth(1, std::max(80, avail - val));
}

// The list is rebuilt under filling_ so currentRowChanged does not show a note halfway through;
// Select then shows the chosen one.
void TNoteEditDlg::FillTitles(int select) {
  filling_ = true;
  titles_->clear();
  for (int i = 0; i < StdNoteCount(); ++i) titles_->addItem(Q(StdNotes()->Title(i)));
  filling_ = false;
  Select(select);
}

int TNoteEditDlg::Selected() const { return titles_->currentRow(); }

void TNoteEditDlg::Select(int index) {
  filling_ = true;
  // An index outside the list selects nothing, and ShowSelectedNote then clears the title and
  // memo.
  titles_->setCurrentRow(index >= 0 && index < titles_->count() ? index : -1);
  filling_ = false;
  ShowSelectedNote();
}

void TNoteEditDlg::ShowSelectedNote() {
  const int i = Selected();
  // The fields are filled under filling_, and the edited state is reset afterwards, so Save and
  // Add stay disabled until the user changes something.
  filling_ = true;
  if (i >= 0 && i < StdNoteCount()) {
    std::string title;
    TNoteText note;
    GetStdNote(i, title, note);
    title_->setText(Q(title));
    SetMemoLines(memo_, note.lines);
  } else {
    title_->clear();
    memo_->clear();
  }
  filling_ = false;
  SetNoteEdited(false);
  UpdateButtons();
}

void TNoteEditDlg::UpdateButtons() {
  const int i = Selected();
  const int n = titles_->count();
  up_->setEnabled(i > 0);
  down_->setEnabled(i >= 0 && i < n - 1);
  // Delete needs at least two notes, so the last note can never be deleted; DeleteNote checks the
  // same.
  delete_->setEnabled(n >= 2 && i >= 0);
}

void TNoteEditDlg::SetNoteEdited(bool edited) {
  // Save and Add are enabled together, only after an edit; done reads save_ to decide whether to
  // ask about unsaved changes.
  save_->setEnabled(edited);
  add_->setEnabled(edited);
}

void TNoteEditDlg::SaveNote() {
  const int i = Selected();
  TNoteText text;
  text.lines = MemoLines(memo_);
  // A note edited keeps the encoding it was read in (a new character outside
  // Windows-1252 makes the file take UTF-8 for it when written).
  if (i >= 0 && i < StdNoteCount()) text.encoding = StdNotes()->Note(i).encoding;
  SetStdNote(i, title_->text().toStdString(), text);
  // The list is rebuilt so a changed title shows.
  FillTitles(i < 0 ? 0 : i);
}

void TNoteEditDlg::AddNote() {
  TNoteText text;
  text.lines = MemoLines(memo_);
  // An index of -1 makes SetStdNote add a note; the index it returns is selected.
  const int i = SetStdNote(-1, title_->text().toStdString(), text);
  FillTitles(i);
}

void TNoteEditDlg::DeleteNote() {
  const int i = Selected();
  if (i < 0 || titles_->count() < 2) return;
  if (QuestionBox("DELETE \"" + StdNotes()->Title(i) + "\" from library", "", "", "", 0, cbYes | cbNo) != mrYes)
    return;
  DeleteStdNote(i);
  // The selection stays at the same place, or moves to the new last note when the last one was
  // deleted.
  FillTitles(std::min(i, StdNoteCount() - 1));
}

void TNoteEditDlg::MoveNote(int by) {
  const int i = Selected();
  const int j = i + by;
  if (i < 0 || j < 0 || j >= StdNoteCount()) return;
  // by is -1 or +1: the note swaps with its neighbour in the store, and the selection follows it.
  StdNotes()->Exchange(i, j);
  FillTitles(j);
}

std::vector<std::string> TNoteEditDlg::ExportLines(int index, std::string& proposedName) {
  std::string title;
  TNoteText note;
  GetStdNote(index, title, note);
  // The stored note decides what it is, not the memo (which may hold unsaved edits).
  if (note.Format() != nfPascal) {
    proposedName = SafeFileName(title + ".txt");
    return note.lines;
  }
  proposedName = SafeFileName(title + ".arspas");
  // A script gets a .arspas name and a first comment line with the date, the user's initials and
  // the version; the initials are empty when the project context gives no function for them.
  const std::string initials = ProjectContext().Initials ? ProjectContext().Initials() : std::string();
  std::vector<std::string> lines = {"// Torvex Pascal script exported " + TodayStr() + " by " + initials + " " +
                                    "Torvex 7" + " " + VersionText};
  lines.insert(lines.end(), note.lines.begin(), note.lines.end());
  return lines;
}

void TNoteEditDlg::ExportNote() {
  const int i = Selected();
  if (i < 0) return;
  std::string name;
  const std::vector<std::string> lines = ExportLines(i, name);
  const bool script = StdNotes()->Note(i).Format() == nfPascal;
  QFileDialog dlg(this, QStringLiteral("Export standard note or script  as file"), Q(StdNotesState().ScriptDir),
                  QString(NotesFilter));
  dlg.setAcceptMode(QFileDialog::AcceptSave);
  dlg.setDefaultSuffix(QStringLiteral("arspas"));
  dlg.selectFile(Q(name));
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return;
  const std::string file = dlg.selectedFiles().first().toStdString();
  if (!OkToOverwrite(file)) return;
  // The file takes the stored note's encoding, as ExportLines does its format.
  if (!SaveUserFile(file, txp::EncodeTextLines(lines, StdNotes()->Note(i).encoding),
                    {"File write error", "The " + std::string(script ? "script" : "note text") + " could not be written"}))
    return;
  InfoBox("Export OK", "The " + std::string(script ? "script" : "note text") + " has been exported to the file below",
          file);
}

void TNoteEditDlg::EditNote() {
  try {
    const std::vector<std::string> lines = MemoLines(memo_);
    TNoteText probe{lines, {}};
    // Unlike export, the memo's current lines decide here whether the script editor or the text
    // editor opens; an editor's result replaces the memo only on OK.
    if (probe.Format() == nfPascal) {
      std::vector<std::string> script = lines;
      if (EditScriptModal(this, "Standard note", script, ABeam, 0) == mrOk) SetMemoLines(memo_, script);
    } else {
      std::string text = JoinCrLf(lines);
      if (EditTextModal(this, "Standard note " + title_->text().toStdString(), text) == mrOk)
        SetMemoLines(memo_, txp::SplitTextLines(text));
    }
  } catch (const std::exception& e) {
    WarningBox("Edit error", std::string("Note edit error: ") + e.what());
  }
}

void TNoteEditDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FitHeightToScreen();
  const int n = StdNoteCount();
  const int want = StdNotesState().LibraryNoteIndex;
  // The remembered note is selected if it still exists, else the middle one: with 7 notes and a
  // remembered index of 9, note 3 is selected.
  Select(n == 0 ? -1 : (want >= 0 && want < n ? want : n / 2));
  // The remembered page is clamped to the two tabs.
  pages_->setCurrentIndex(std::clamp(StdNotesState().LibraryPage, 0, 1));
  NormaliseGrid();
  grid_->setFocus();
  grid_->setCurrentCell(0, 1);
}

void TNoteEditDlg::FitHeightToScreen() {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return;
  const QRect avail = screen->availableGeometry();
  // frameExtra is the height of the window's frame decoration, and below is the room from the
  // frame's top to the bottom of the available screen, less that frame.
  const int frameExtra = frameGeometry().height() - height();
  const int below = avail.bottom() + 1 - frameGeometry().top() - frameExtra;
  const int needed = std::max(minimumHeight(), minimumSizeHint().height());
  const int h = LibraryDialogHeight(LibraryHeight(), needed, below);
  // The maximum is never less than the room below, so the user can still stretch the dialog to the
  // screen's bottom.
  setMaximumHeight(std::max(h, below));
  if (h != height()) resize(width(), h);
}

void TNoteEditDlg::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // FitColumns depends on the viewport width, so columns are refitted on every resize.
  NormaliseGrid();
}

void TNoteEditDlg::done(int r) {
  // An enabled Save button means the note has unsaved edits: Cancel keeps the dialog open, Yes
  // saves them first.
  if (save_->isEnabled()) {
    const int answer = QuestionBox("Save changes", "", "", "", 0, cbYes | cbNo | cbCancel);
    if (answer == mrCancel) return;
    if (answer == mrYes) SaveNote();
  }
  StdNotesState().LibraryPage = pages_->currentIndex();
  // Where the dialog stood is kept for the next opening; no selection is stored as 0.
  StdNotesState().LibraryNoteIndex = std::max(0, Selected());
  LibraryHeight() = height();
  QDialog::done(r);
}

void EditStdNotesLibrary(QWidget* parent) {
  // A library whose last save failed or was refused is edited as it stands: the file holds
  // less than the user made, and reading it again would lose the rest.
  const bool pending = StdNotesState().SavePending;
  if (!pending) LoadStdNotes();
  const std::string path = StdNotesState().StdNotesFile;
  std::error_code ec;
  // Editing needs an existing compound notes file that was read in full, unless a save is pending.
  if (!pending &&
      (!std::filesystem::exists(path, ec) || !txp::IsCompoundFile(path) || StdNotesState().NotesFileUnread)) {
    WarningBox("Editing Standard Notes not possible", "The Standard Notes file could not be opened", "File: " + path);
    return;
  }
  TNoteEditDlg dlg(parent);
  dlg.SetLoadNames(SplitLoadNames(StdLoadDescs));
  dlg.exec();
  // The grid goes back into StdLoadDescs however the dialog was closed, and the notes file is
  // saved each time.
  StdLoadDescs = PackLoadNames(dlg.LoadNames());
  try {
    SaveStdNotes();
  } catch (const std::exception& e) {
    WarningBox("File write error", std::string("The standard notes file could not be written: ") + e.what(),
               "File: " + path);
  }
}
