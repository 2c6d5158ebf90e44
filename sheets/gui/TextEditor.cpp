#include "sheets/gui/TextEditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTextBlock>
#include <QVBoxLayout>

#include "core/UserMessages.h"
#include "core/fonts/StandardFonts.h"
#include "core/gui/ConfirmChangesDialog.h"
#include "core/gui/DialogHelpers.h"
#include "core/gui/HelpTopics.h"
#include "core/gui/ModalKeyboard.h"
#include "core/gui/QtConvert.h"
#include "sheets/gui/MemoLines.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageIds.h"
#include "platform/text/TextLines.h"
#include "sheets/notes/EditorTexts.h"
#include "sheets/pages/TextPageMessages.h"
#include "sheets/notes/NotesWindowPlaces.h"
#include "core/gui/KeptPlace.h"
#include "sheets/notes/StdNotes.h"
#include "sheets/gui/StdNoteChoice.h"

namespace {
QPointer<TTextEditor>& Modeless() {
  static QPointer<TTextEditor> editor;
  return editor;
}
QRect StoredBounds() {
  const TNotesWindowPlaces& p = NotesWindowPlaces();
  return {p.EditorLeft, p.EditorTop, p.EditorWidth, p.EditorHeight};
}
void StoreBounds(const QRect& r) {
  TNotesWindowPlaces& p = NotesWindowPlaces();
  p.EditorLeft = r.left();
  p.EditorTop = r.top();
  p.EditorWidth = r.width();
  p.EditorHeight = r.height();
}

}  // namespace

TTextEditor::TTextEditor(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("TEXT EDITOR"));
  setMinimumSize(525, 200);
  setMaximumSize(2000, 2000);
  setSizeGripEnabled(true);
  SetDefFont(this);
  auto* top = new QVBoxLayout(this);
  auto* header = new QHBoxLayout;
  // Every button has its access key; Cut, Copy and Paste act on the text and leave the
  // keyboard in it.
  auto* cut = new QPushButton(QStringLiteral("Cu&t"));
  auto* copy = new QPushButton(QStringLiteral("&Copy"));
  auto* paste = new QPushButton(QStringLiteral("&Paste"));
  for (QPushButton* b : {cut, copy, paste}) b->setFocusPolicy(Qt::NoFocus);
  header->addWidget(cut);
  header->addWidget(copy);
  header->addWidget(paste);
  header->addStretch(1);
  link_ = new QCheckBox(QStringLiteral("&Link lines"));
  link_->setToolTip(QStringLiteral("If checked consecutive untagged lines will be linked into paragraphs"));
  header->addWidget(link_);
  top->addLayout(header);
  auto* library = new QHBoxLayout;
  library->addWidget(new QLabel(QStringLiteral("Library")));
  use_ = new QPushButton(QStringLiteral("U&se this note"));
  add_ = new QPushButton(QStringLiteral("A&dd this note"));
  notes_ = new QComboBox;
  notes_->setMinimumContentsLength(24);
  notes_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  library->addWidget(use_);
  library->addWidget(add_);
  library->addWidget(notes_, 1);
  top->addLayout(library);

  memo_ = new QPlainTextEdit;
  memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo_->setFont(ToQFont(EditorFont));
  top->addWidget(memo_, 1);

  auto* footer = new QHBoxLayout;
  cursorPos_ = new QLabel(QStringLiteral(" 1:1 "));
  cursorPos_->setToolTip(QStringLiteral("Row/column"));
  auto* font = new QPushButton(QStringLiteral("Change editor &font"));
  apply_ = new QPushButton(QStringLiteral("&Apply"));
  undo_ = new QPushButton(QStringLiteral("&Undo"));
  close_ = new QPushButton(QStringLiteral("Cl&ose"));
  auto* help = new QPushButton(QStringLiteral("&Help"));
  footer->addWidget(cursorPos_);
  footer->addWidget(font);
  footer->addStretch(1);
  for (QPushButton* b : {apply_, undo_, close_, help}) footer->addWidget(b);
  // Room for the size grip in the corner, which would otherwise lie over Help.
  footer->addSpacing(style()->pixelMetric(QStyle::PM_SizeGripSize, nullptr, this));
  top->addLayout(footer);

  for (QPushButton* b : {cut, copy, paste, use_, add_, font, apply_, undo_, close_, help}) b->setAutoDefault(false);

  FillStdNoteList(notes_, false, {use_, add_});

  connect(cut, &QPushButton::clicked, memo_, &QPlainTextEdit::cut);
  connect(copy, &QPushButton::clicked, memo_, &QPlainTextEdit::copy);
  connect(paste, &QPushButton::clicked, memo_, &QPlainTextEdit::paste);
  connect(use_, &QPushButton::clicked, this, [this] { UseNote(false); });
  connect(add_, &QPushButton::clicked, this, [this] { UseNote(true); });
  connect(link_, &QCheckBox::clicked, this, [this] { SetTextChanged(true); });
  connect(memo_, &QPlainTextEdit::textChanged, this, [this] {
    if (!gathering_) SetTextChanged(true);
  });
  connect(memo_, &QPlainTextEdit::cursorPositionChanged, this, [this] { ShowCursorPos(); });
  connect(font, &QPushButton::clicked, this, [this] {
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, memo_->font(), this);
    if (ok) memo_->setFont(f);
  });
  connect(apply_, &QPushButton::clicked, this, [this] { ApplyClicked(); });
  connect(undo_, &QPushButton::clicked, this, [this] { Gather(); });
  connect(close_, &QPushButton::clicked, this, &QDialog::close);
  connect(help, &QPushButton::clicked, this, [] { OpenHelpTopic(100037); });

  PlaceAtKept(this, StoredBounds(), nullptr);
  SetTextChanged(false);
  // The editor opens with the keyboard in the text: what the user types goes there.
  memo_->setFocus();

  messages_.SetHandler(wmItemIdChanged, [this](txp::TMsgParam w, txp::TMsgParam) -> txp::TMsgResult {
    if (w >= 0 && w <= 0x7FFFFFFF) SetItemId(static_cast<int>(w));
    return itemId_;
  });
}

TTextEditor::~TTextEditor() {
  if (itemId_ < 0) delete textPtr_;
}

void TTextEditor::SetTextChanged(bool changed) {
  if (changed == changed_) return;
  changed_ = changed;
  apply_->setEnabled(changed || NotesWindowPlaces().ApplyCloses);
  undo_->setEnabled(changed);
}

void TTextEditor::ShowCursorPos() {
  const QTextCursor c = memo_->textCursor();
  cursorPos_->setText(QStringLiteral(" %1:%2 ").arg(c.blockNumber() + 1).arg(c.positionInBlock() + 1));
}

void TTextEditor::Gather() {
  try {
    if (textPtr_ != nullptr) {
      gathering_ = true;
      SetMemoLines(memo_, *textPtr_);
      gathering_ = false;
    }
    if (link_->isEnabled()) link_->setChecked(SendToMain(wmGetLinkLines, itemId_) == 1);
    SetTextChanged(false);
  } catch (const std::exception& e) {
    gathering_ = false;
    WarningBox("Error", std::string("Text editor gather error: ") + e.what());
  }
}

bool TTextEditor::Scatter() {
  try {
    if (textPtr_ == nullptr) return false;
    // The page's own lines are written only while the page is still in the project under
    // the editor's number: a page that went away takes nothing, and what was typed stays
    // in the memo.
    if (itemId_ >= 0 && reinterpret_cast<std::vector<std::string>*>(SendToMain(wmGetTextPageLines, itemId_)) != textPtr_) {
      textPtr_ = nullptr;
      WarningBox("Error", "Text editor scatter error: the page edited here is no longer in the project",
                 "Item " + std::to_string(itemId_) + ": the text was not stored");
      return false;
    }
    const std::vector<std::string> before = *textPtr_;
    *textPtr_ = StoredEditorLines(MemoLines(memo_));
    if (link_->isEnabled()) SendToMain(wmSetLinkLines, itemId_, link_->isChecked() ? 1 : 0);
    SetTextChanged(false);
    bool written = true;
    if (itemId_ > 0) {
      // Worked out and drawn again as every applied item is (the main window's one step).
      SendToMain(wmItemApplied, itemId_, 0);
      // A page file that could not be written (the user was told why) keeps the edit
      // pending in the editor, so that it is applied again or asked about before it can be
      // lost; the page, and its window, keep what the file holds.
      written = SendToMain(wmSaveTextPage, itemId_) == 0;
      unwritten_ = !written;
      if (!written) {
        *textPtr_ = before;
        SendToMain(wmItemApplied, itemId_, 0);
        SetTextChanged(true);
      }
    }
    PostToMain(wmPrjMgrUpdate);
    return written;
  } catch (const std::exception& e) {
    WarningBox("Error", std::string("Text editor scatter error: ") + e.what());
    return false;
  }
}

void TTextEditor::SetItemId(int id) {
  if (id == itemId_) return;
  auto* lines = id >= 0 ? reinterpret_cast<std::vector<std::string>*>(SendToMain(wmGetTextPageLines, id)) : nullptr;
  // The same page under a new number (the items were renumbered): the editor takes the
  // number and keeps what the user typed, unsaved or not.
  if (lines != nullptr && lines == textPtr_ && itemId_ >= 0) {
    itemId_ = id;
    return;
  }
  // An edit whose file could not be written keeps the editor on its page.
  if (changed_) {
    if (QuestionBox("Save changes?", "", "", "", 0, cbYes | cbNo) == mrYes) {
      if (!Scatter()) return;
    } else {
      GiveUpEdit();
    }
  }
  itemId_ = id;
  if (id >= 0) textPtr_ = lines;
  Gather();
}

void TTextEditor::UseNote(bool append) {
  if (TakeChosenStdNote(notes_, memo_, append)) SetTextChanged(true);
}

void TTextEditor::GiveUpEdit() {
  // The page kept its lines when its file did not take the edit; what the file holds now
  // (another program's change the user would not write over) is what the page prints.
  if (unwritten_ && itemId_ > 0) SendToMain(wmSaveTextPage, itemId_, kTextPageReadFileAgain);
  unwritten_ = false;
}

void TTextEditor::ApplyClicked() {
  if (!Scatter()) return;
  if (itemId_ < 0 || NotesWindowPlaces().ApplyCloses) {
    setResult(QDialog::Accepted);
    if (itemId_ < 0) accept();
  }
}

void TTextEditor::reject() { close(); }

void TTextEditor::closeEvent(QCloseEvent* event) {
  if (changed_) {
    const int answer = ConfirmChanges(windowTitle(), QStringLiteral("Text has changed"), 0, parentWidget());
    if (answer == mrCancel) {
      event->ignore();
      return;
    }
    if (answer == mrYes) {
      // An edit that could not be written keeps the editor open with it.
      if (!Scatter()) {
        event->ignore();
        return;
      }
      if (itemId_ < 0) setResult(QDialog::Accepted);
    } else {
      GiveUpEdit();
    }
  }
  // The editor over a dialog (its notes box) gives the keyboard back to that dialog, not to
  // the main window.
  if (itemId_ >= 0) SendToMain(wmBringMainToFront);
  if (!isMaximized() && !isMinimized()) StoreBounds(KeptGeometry(this));
  EditorFont = FromQFont(memo_->font());
  PostToMain(wmEditorClosed);
  event->accept();
  if (itemId_ < 0) done(result() == QDialog::Accepted ? QDialog::Accepted : QDialog::Rejected);
}

int EditTextModal(QWidget* owner, const std::string& caption, std::string& text) {
  if (TTextEditor* open = OpenTextEditor()) open->close();
  TTextEditor editor(owner != nullptr ? owner->window() : nullptr);
  editor.LinkLines()->setEnabled(false);
  editor.LinkLines()->setChecked(true);
  editor.SetTextPtr(new std::vector<std::string>(txp::SplitTextLines(text)));
  editor.ApplyButton()->setText(QStringLiteral("&OK"));
  // Alt+O is OK's: Close takes Alt+E.
  editor.CloseButton()->setText(QStringLiteral("Clos&e"));
  if (!caption.empty()) editor.setWindowTitle(Q("Editing " + caption));
  editor.Gather();
  editor.setResult(QDialog::Rejected);
  const int r = ExecReturningKeyboard(editor);
  if (r != QDialog::Accepted) return mrCancel;
  text = JoinCrLf(*editor.TextPtr());
  return mrOk;
}

TTextEditor* OpenTextEditor() { return Modeless().data(); }

TTextEditor* ShowTextEditor(const std::string& fileName, int itemId) {
  for (TMessageId m : {wmCloseBeamEditor, wmClosePostEditor, wmCloseSteelCheck, wmCloseColumnEditor}) SendToMain(m);
  QApplication::processEvents();
  TTextEditor* editor = OpenTextEditor();
  if (editor == nullptr) {
    editor = new TTextEditor(QApplication::activeWindow());
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->setModal(false);
    Modeless() = editor;
  }
  editor->SetItemId(itemId);
  editor->setWindowTitle(Q(!fileName.empty() ? "EDITING USER TEXT PAGE FILE " + fileName
                                            : "ITEM " + std::to_string(itemId) + " PROJECT TEXT"));
  editor->show();
  editor->raise();
  return editor;
}
