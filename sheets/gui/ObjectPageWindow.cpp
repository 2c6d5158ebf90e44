/*
 * Shows one object page of the project in an MDI child window. The window finds its page by the
 * window tag on its frame, or else by item number. It draws the object's picture or its icon and
 * label, and its menu inserts, opens, takes back, saves and clears the object and sets the size
 * mode, print area and heading flag. Changes to the page are posted to the main window as project
 * changes. Opening an embedded object writes a temporary copy whose time and size are recorded, so
 * that activation or close can offer to take an edited copy back.
 */
#include "sheets/gui/ObjectPageWindow.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyle>
#include <QTemporaryDir>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "core/UserMessages.h"
#include "core/files/UserFileSave.h"
#include "core/gui/QtShellServices.h"
#include "core/items/ItemList.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/WindowTags.h"
#include "sheets/gui/ObjectPagePicture.h"
#include "sheets/gui/PagePicture.h"
#include "sheets/pages/LinkTargets.h"
#include "sheets/pages/ObjectPage.h"

namespace {

// The process-wide function that hands a path to the desktop; it starts as the desktop URL opener
// and SetOpener replaces it.
TObjectPageWindow::TOpener& Opener() {
  static TObjectPageWindow::TOpener opener = [](const QString& path) {
    return OpenUrlOnDesktop(QUrl::fromLocalFile(path));
  };
  return opener;
}

// The default asker shows a save dialog that proposes a name when save is true, else an open
// dialog that ignores proposed; a cancelled dialog gives an empty string.
QString AskFileWithDialog(QWidget* parent, const QString& caption, const QString& proposed, bool save) {
  return save ? QFileDialog::getSaveFileName(parent, caption, proposed) : QFileDialog::getOpenFileName(parent, caption);
}

// The process-wide asker that the menu commands use for every path they need.
TObjectPageWindow::TFileAsker& FileAsker() {
  static TObjectPageWindow::TFileAsker asker = AskFileWithDialog;
  return asker;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Menu names and the size modes they set, matched by index; Stretch has no entry here.
const char* const kSizeModeNames[4] = {"Autosize", "Clip", "Centre", "Scale"};
const TObjectSizeMode kSizeModes[4] = {TObjectSizeMode::AutoSize, TObjectSizeMode::Clip, TObjectSizeMode::Centre,
                                       TObjectSizeMode::Scale};

}  // namespace

// An empty opener restores the desktop default instead of leaving Opener() empty, so calling it
// stays valid.
void TObjectPageWindow::SetOpener(TOpener opener) {
  Opener() = opener ? std::move(opener) : [](const QString& path) {
    return OpenUrlOnDesktop(QUrl::fromLocalFile(path));
  };
}

// As with SetOpener, an empty asker puts back the dialog asker.
void TObjectPageWindow::SetFileAsker(TFileAsker asker) {
  FileAsker() = asker ? std::move(asker) : AskFileWithDialog;
}

// The stretch below the menu bar leaves the rest of the window to paintEvent. BuildMenu must come
// before Refresh, which sets the menu's enabled states and check marks.
TObjectPageWindow::TObjectPageWindow(int itemId, QWidget* parent) : QWidget(parent), itemId_(itemId) {
  setAttribute(Qt::WA_DeleteOnClose);
  setMinimumSize(240, 160);
  resize(400, 300);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  bar_ = new QMenuBar(this);
  layout->setMenuBar(bar_);
  layout->addStretch(1);
  BuildMenu();
  Refresh();
}

TObjectPageWindow::~TObjectPageWindow() = default;

// The tag is a property of the frame (the MDI sub-window) set by ShowObjectPageWindow; a window
// without a frame has tag 0, and lookups compare absolute values.
int TObjectPageWindow::Tag() const {
  const QWidget* frame = parentWidget();
  return frame != nullptr ? frame->property(txp::WindowTagProperty).toInt() : 0;
}

// Returns null when there is no item list or the page is gone.
TObjectPage* TObjectPageWindow::Page() const {
  if (ItemList == nullptr) return nullptr;
  // The tag follows the page when the items are renumbered; the number does not.
  if (const int tag = std::abs(Tag()); tag != 0) {
    if (TBaseItem* item = ItemList->ItemWithWinNo(tag)) {
      auto* page = dynamic_cast<TObjectPage*>(item);
      // Keeps itemId_ current, so that the fallback lookup and ItemId() still find the page after
      // renumbering.
      if (page != nullptr) itemId_ = page->Id();
      return page;
    }
  }
  return dynamic_cast<TObjectPage*>(ProjectItemWithId(itemId_));
}

void TObjectPageWindow::BuildMenu() {
  menu_ = bar_->addMenu("&Object");
  // F6 and F7 ask the main window for the next or previous item from this window's tag; adding the
  // actions to the widget with WidgetWithChildrenShortcut makes the keys work while the window or
  // one of its children has focus.
  QAction* next = menu_->addAction("Next Item", this, [this] { SendToMain(wmNextWindow, 1, Tag()); });
  next->setShortcut(QKeySequence(Qt::Key_F6));
  QAction* previous = menu_->addAction("Previous Item", this, [this] { SendToMain(wmNextWindow, 0, Tag()); });
  previous->setShortcut(QKeySequence(Qt::Key_F7));
  for (QAction* a : {next, previous}) {
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(a);
  }
  menu_->addSeparator();
  menu_->addAction("Insert from file...", this, [this] { InsertFromFile(); });
  // A link is asked for with an open dialog and passed to InsertFile with linked set.
  menu_->addAction("Insert link to file...", this, [this] {
    const QString f = FileAsker()(this, "Insert link to file", QString(), false);
    if (!f.isEmpty()) InsertFile(f, true);
  });
  menu_->addSeparator();
  open_ = menu_->addAction("Open", this, [this] { OpenObject(); });
  takeBack_ = menu_->addAction("Take back edited copy", this, [this] { TakeBackCopy(); });
  // Proposes the object's stored file name as the name of the copy.
  saveCopy_ = menu_->addAction("Save copy as...", this, [this] {
    const TObjectPage* p = Page();
    const QString name = p != nullptr ? Q(p->Summary().fileName) : QString();
    const QString f = FileAsker()(this, "Save copy as", name, true);
    if (!f.isEmpty()) SaveCopyAs(f);
  });
  clear_ = menu_->addAction("Clear", this, [this] { ClearObject(); });
  saveChanges_ = menu_->addAction("Save Changes", this, [this] { SaveChanges(); });
  menu_->addSeparator();
  // The group makes the four size modes exclusive. Each writes its mode into the page and marks
  // the project changed, and the window repaints even when no page is found.
  auto* modes = new QActionGroup(this);
  for (int i = 0; i < 4; ++i) {
    sizeModes_[i] = menu_->addAction(kSizeModeNames[i]);
    sizeModes_[i]->setCheckable(true);
    modes->addAction(sizeModes_[i]);
    const TObjectSizeMode mode = kSizeModes[i];
    connect(sizeModes_[i], &QAction::triggered, this, [this, mode] {
      if (TObjectPage* p = Page()) {
        p->Pref.SzMode = mode;
        PostToMain(wmProjectChanged);
      }
      update();
    });
  }
  QMenu* printing = menu_->addMenu("Printing &options");
  auto* areas = new QActionGroup(this);
  wholeWidth_ = printing->addAction("Use whole sheet width");
  margins_ = printing->addAction("Print within program margins");
  for (QAction* a : {wholeWidth_, margins_}) {
    a->setCheckable(true);
    areas->addAction(a);
    // Capturing a tells the two actions apart: the whole-width one sets the page area, the other
    // the client area within the margins.
    connect(a, &QAction::triggered, this, [this, a] {
      if (TObjectPage* p = Page()) {
        p->Pref.PrintArea = a == wholeWidth_ ? TObjectPrintArea::Page : TObjectPrintArea::Client;
        PostToMain(wmProjectChanged);
      }
    });
  }
  menu_->addSeparator();
  heading_ = menu_->addAction("Print page heading");
  heading_->setCheckable(true);
  connect(heading_, &QAction::triggered, this, [this](bool on) {
    if (TObjectPage* p = Page()) {
      p->Pref.Heading = on;
      PostToMain(wmProjectChanged);
    }
  });
  menu_->addSeparator();
  menu_->addAction("Change Description ...", this, [this] { ChangeDescription(); });
}

// Open and Save copy are enabled only for a file object, Save Changes only for a modified embedded
// object, and Take back only after a temporary copy was made of an embedded object. With no page
// the whole menu is disabled and the check marks stay as they were.
void TObjectPageWindow::UpdateMenu() {
  const TObjectPage* p = Page();
  const bool any = p != nullptr && p->HasObject();
  const bool file = any && p->Summary().kind == TObjectKind::File;
  open_->setEnabled(file);
  saveCopy_->setEnabled(file);
  clear_->setEnabled(any);
  saveChanges_->setEnabled(any && !p->Linked && p->Modified());
  takeBack_->setEnabled(!copyPath_.isEmpty() && p != nullptr && !p->Linked);
  menu_->setEnabled(p != nullptr);
  if (p == nullptr) return;
  for (int i = 0; i < 4; ++i) sizeModes_[i]->setChecked(p->Pref.SzMode == kSizeModes[i]);
  wholeWidth_->setChecked(p->Pref.PrintArea == TObjectPrintArea::Page);
  margins_->setChecked(p->Pref.PrintArea == TObjectPrintArea::Client);
  heading_->setChecked(p->Pref.Heading);
  setToolTip(any ? Q(p->GetObjDesc()) + (file ? "\r\nDouble click to open" : QString())
                 : QString("Container is empty:\r\nright click for options"));
}

// Re-reads the caption and menu state and schedules a repaint, which places the picture again
// through Picture().
void TObjectPageWindow::Refresh() {
  if (const TObjectPage* p = Page()) setWindowTitle(Q(p->GetCaption()));
  UpdateMenu();
  update();
}

namespace {

// Where a picture of its own size goes in area by the page's size mode: Centre in the middle,
// Scale fitted in its proportions and centred, Stretch over the area, else at its top left.
QRect PlacedPicture(const QSize& size, const QRect& area, TObjectSizeMode mode) {
  QRect target(area.topLeft(), size);
  switch (mode) {
    case TObjectSizeMode::Centre: target.moveCenter(area.center()); break;
    case TObjectSizeMode::Scale: {
      // Worked example: a 200×100 picture in a 400×300 area scales to 400×200 and is centred,
      // which leaves 50-pixel bands above and below.
      target = QRect(QPoint(0, 0), size.scaled(area.size(), Qt::KeepAspectRatio));
      target.moveCenter(area.center());
      break;
    }
    case TObjectSizeMode::Stretch: target = area; break;
    // Clip and AutoSize put the picture at the top left at its own size, and paintEvent clips it
    // to the area.
    default: break;
  }
  return target;
}

}  // namespace

// Returns the picture paintEvent draws and sets pictureAt_, where it is drawn. The cache fields
// change inside this const method, so the returned reference is only good until the next call.
const QImage& TObjectPageWindow::Picture() const {
  const TObjectPage* p = Page();
  // An empty or missing page drops the cache, so a later object is read afresh.
  if (p == nullptr || !p->HasObject()) {
    picture_ = QImage();
    pictureOf_ = nullptr;
    leftOut_.clear();
    return picture_;
  }
  // Read once for each object the page is given (a file that is a picture, or the cached
  // picture of another program's object), and decoded again only when the part shown or its
  // size changes. An object that could not be read now is tried again at the next paint.
  const TObjectPage::TUse use(*p);
  // A different page or a new content version resets every cache field; pictureOf_ stays null when
  // HoldObject fails, which brings this branch back on the next call.
  if (p != pictureOf_ || p->ContentVersion() != pictureVersion_) {
    const bool held = p->HoldObject();
    pictureOf_ = held ? p : nullptr;
    pictureVersion_ = p->ContentVersion();
    pictureSize_ = ObjectPictureSize(p->Content());
    picture_ = QImage();
    pictureShown_ = QRect();
    pictureDecoded_ = QSize();
    leftOut_.clear();
  }
  if (!pictureSize_.isValid()) {
    // a format that does not tell its size before it is read: decoded whole
    if (pictureShown_.isNull()) {
      picture_ = DecodeObjectPicture(p->Content(), &leftOut_);
      pictureShown_ = QRect(QPoint(0, 0), picture_.size());
    }
    const QRect area = PreviewRect();
    pictureAt_ = QRectF(PlacedPicture(picture_.size(), area, p->Pref.SzMode));
    return picture_;
  }
  const QRect area = PreviewRect();
  const QRect target = PlacedPicture(pictureSize_, area, p->Pref.SzMode);
  // part.shown is the part of the picture inside the area, part.size the device pixels to decode
  // it at (scaled by devicePixelRatioF), and part.to the rectangle it is drawn in.
  const TPicturePart part = PicturePart(target, pictureSize_, area, QTransform::fromScale(devicePixelRatioF(), devicePixelRatioF()));
  pictureAt_ = part.to;
  // Nothing of the picture falls inside the area, so a null picture is returned and paintEvent
  // draws the label instead.
  if (part.shown.isEmpty()) {
    picture_ = QImage();
    pictureShown_ = QRect();
  } else if (part.shown != pictureShown_ || part.size != pictureDecoded_ || picture_.isNull()) {
    picture_ = DecodeObjectPicture(p->Content(), &leftOut_, part.size, part.shown);
    pictureShown_ = part.shown;
    pictureDecoded_ = part.size;
  }
  return picture_;
}

bool TObjectPageWindow::InsertFromFile() {
  const QString f = FileAsker()(this, "Insert from file", QString(), false);
  return !f.isEmpty() && InsertFile(f, false);
}

bool TObjectPageWindow::InsertFile(const QString& path, bool linked) {
  TObjectPage* p = Page();
  if (p == nullptr) return false;
  // An object already on the page is replaced only after the user answers yes.
  if (p->HasObject() && QuestionBox("Object", "Delete current object?") != mrYes) return false;
  if (!p->InsertFile(path.toStdString(), linked)) return false;
  // A new object makes any temporary copy of the old one meaningless: clearing the path disables
  // Take back, and resetting tempDir_ removes the directory.
  copyPath_.clear();
  tempDir_.reset();
  SendToMain(wmPrjMgrUpdate);
  PostToMain(wmProjectChanged);
  Refresh();
  return true;
}

bool TObjectPageWindow::OpenObject() {
  TObjectPage* p = Page();
  if (p == nullptr || !p->HasObject()) return false;
  const TObjectPage::TUse use(*p);
  // Only a file object can be handed to a program; other kinds are reported and nothing opens.
  if (p->Content().kind != TObjectKind::File) {
    InfoBox("Edit not possible", "The appropriate server program for this content could not be found");
    return false;
  }
  // The one rule of text page links: no program or script, and any other file once the
  // user agrees (a project received from someone else chose the file).
  const std::string shown = p->Linked ? p->LinkedFileFound() : p->Content().fileName;
  // A linked file is checked by the path found for it; an embedded one is checked as a root path
  // with its stored name, and also by its bytes.
  if (FileActionFor(p->Linked ? shown : "/" + shown) == TLinkAction::Refuse ||
      (!p->Linked && BytesHoldProgram(p->Content().data))) {
    WarningBox("Object not opened", "The object is a program or a script: it is not opened from a page",
               "File: " + shown);
    return false;
  }
  if (QuestionBox("Open file", "Hand the object's file to the program the desktop chooses for it?", "File: " + shown) !=
      mrYes)
    return false;
  QString path;
  if (p->Linked) {
    path = Q(p->LinkedFileFound());
  } else {
    // Each open makes a new temporary directory, and the old one is removed when its QTemporaryDir
    // is destroyed by this assignment.
    tempDir_ = std::make_unique<QTemporaryDir>();
    if (!tempDir_->isValid()) {
      WarningBox("Object error", "A temporary copy cannot be made: " + tempDir_->errorString().toStdString());
      return false;
    }
    const QString name = p->Content().fileName.empty() ? QString("object") : Q(p->Content().fileName);
    // QFileInfo::fileName strips any directory part from the stored name, so the copy stays inside
    // the temporary directory.
    path = tempDir_->filePath(QFileInfo(name).fileName());
    QFile f(path);
    // A short write fails just as a failed open does.
    if (!f.open(QIODevice::WriteOnly) ||
        f.write(p->Content().data.data(), static_cast<qint64>(p->Content().data.size())) !=
            static_cast<qint64>(p->Content().data.size())) {
      WarningBox("Object error", "A temporary copy cannot be written", "File: " + path.toStdString());
      return false;
    }
    f.close();
    // The path, time and size are recorded before the file is handed over, so CopyChanged can
    // later tell whether the program saved it.
    copyPath_ = path;
    const QFileInfo info(path);
    copyTime_ = info.lastModified();
    copySize_ = info.size();
  }
  if (!Opener()(path)) {
    WarningBox("Object error", "No program of the desktop opened the file", "File: " + path.toStdString());
    return false;
  }
  // Enables Take back now that a copy exists.
  UpdateMenu();
  return true;
}

bool TObjectPageWindow::CopyChanged() const {
  // A copy counts as changed only while it still exists and its modification time or size differs
  // from the recorded values.
  if (copyPath_.isEmpty()) return false;
  const QFileInfo info(copyPath_);
  return info.exists() && (info.lastModified() != copyTime_ || info.size() != copySize_);
}

bool TObjectPageWindow::TakeBackCopy() {
  TObjectPage* p = Page();
  if (p == nullptr || copyPath_.isEmpty()) return false;
  if (!p->TakeBackCopy(copyPath_.toStdString())) return false;
  // The copy's new time and size become the baseline, so the same edit is not offered again.
  const QFileInfo info(copyPath_);
  copyTime_ = info.lastModified();
  copySize_ = info.size();
  SendToMain(wmPrjMgrUpdate);
  PostToMain(wmProjectChanged);
  Refresh();
  return true;
}

void TObjectPageWindow::AskTakeBack() {
  // asking_ keeps a second question from opening while the first is still open.
  if (asking_ || !CopyChanged()) return;
  asking_ = true;
  const TObjectPage* p = Page();
  const std::string name = p != nullptr ? p->Summary().fileName : std::string();
  if (QuestionBox("The copy of " + name + " was changed", "Take the changed copy back into the page?") == mrYes)
    TakeBackCopy();
  else {
    // Asked once for each change.
    const QFileInfo info(copyPath_);
    copyTime_ = info.lastModified();
    copySize_ = info.size();
  }
  asking_ = false;
}

bool TObjectPageWindow::SaveCopyAs(const QString& path) {
  const TObjectPage* p = Page();
  if (p == nullptr) return false;
  const TObjectPage::TUse use(*p);
  // Only a file object has bytes to write; other kinds return false without asking.
  if (p->Content().kind != TObjectKind::File) return false;
  return SaveUserFile(path.toStdString(), p->Content().data, {"Object error", "The copy cannot be written"});
}

void TObjectPageWindow::ClearObject() {
  TObjectPage* p = Page();
  if (p == nullptr) return;
  // An empty page is cleared without asking; otherwise OK must be chosen.
  if (p->HasObject() && ConfirmDlg("Delete current object?", cbOK | cbCancel) != mrOk) return;
  p->ClearObject();
  // The description goes with the object, and any temporary copy is dropped as on insert.
  p->SetObjDesc("");
  copyPath_.clear();
  tempDir_.reset();
  PostToMain(wmProjectChanged);
  Refresh();
}

bool TObjectPageWindow::SaveChanges() {
  TObjectPage* p = Page();
  // A linked object lives in its own file and is never saved here; nor is an empty page.
  if (p == nullptr || p->Linked || !p->HasObject()) return false;
  if (p->DataFile().empty()) {
    InfoBox("Save Changes", "The project has no file yet: the object is written beside it when the project is saved.");
    return false;
  }
  const bool saved = p->SaveToStore();
  SendToMain(wmPrjMgrUpdate);
  Refresh();
  return saved;
}

void TObjectPageWindow::ChangeDescription() {
  TObjectPage* p = Page();
  if (p == nullptr) return;
  std::string text = p->ObjDescText();
  // Cancelling the query leaves the description as it was; a change asks the main window to
  // redisplay the item.
  if (!InputQuery("OLE Object description", "Desc:", text)) return;
  p->SetObjDesc(text);
  PostToMain(wmRedisplayItem, p->Id());
  Refresh();
}

// The area below the menu bar, which both painting and picture placement use.
QRect TObjectPageWindow::PreviewRect() const {
  QRect r = rect();
  r.setTop(bar_->height());
  return r;
}

// A white background first, then the picture clipped to the area with smooth scaling, or else the
// icon and label lines with the reason any picture was left out.
void TObjectPageWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect area = PreviewRect();
  painter.fillRect(area, Qt::white);
  const TObjectPage* p = Page();
  if (p == nullptr) return;
  const QImage& image = Picture();
  if (!image.isNull()) {
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(pictureAt_, image);
    return;
  }
  PaintObjectLabel(painter, area, *p, style(), leftOut_);
}

void TObjectPageWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Each time the window becomes active it re-reads the page and checks whether the temporary copy
  // was edited meanwhile.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    Refresh();
    AskTakeBack();
  }
}

void TObjectPageWindow::closeEvent(QCloseEvent* event) {
  // A forced close skips both the take-back question and the save of a modified object.
  if (!forced_) {
    if (Page() != nullptr) AskTakeBack();
    // The object the user changed here is kept in the data file; without a project file
    // yet it waits for the first save.
    if (TObjectPage* page = Page(); page != nullptr && page->Modified()) page->SaveToStore();
  }
  QWidget::closeEvent(event);
}

// Closes every window showing itemId, matched by item number only, and marks each as forced first
// so that closeEvent does not ask or save.
void ForceCloseObjectPageWindow(QMdiArea* area, int itemId) {
  for (QMdiSubWindow* sub : area->subWindowList()) {
    auto* w = qobject_cast<TObjectPageWindow*>(sub->widget());
    if (w == nullptr || w->ItemId() != itemId) continue;
    w->forced_ = true;
    sub->close();
  }
}

void TObjectPageWindow::contextMenuEvent(QContextMenuEvent* event) {
  UpdateMenu();
  menu_->exec(event->globalPos());
}

// A window whose tag matches is used first and ends the search; an untagged window with the same
// item number is used only when no tag matches.
TObjectPageWindow* ShowObjectPageWindow(QMdiArea* area, int itemId, bool edit) {
  const TBaseItem* item = ItemList != nullptr ? ProjectItemWithId(itemId) : nullptr;
  const int tag = item != nullptr ? item->WinNo : 0;
  TObjectPageWindow* window = nullptr;
  for (QMdiSubWindow* sub : area->subWindowList()) {
    auto* w = qobject_cast<TObjectPageWindow*>(sub->widget());
    if (w == nullptr) continue;
    if (tag != 0 && std::abs(w->Tag()) == std::abs(tag)) {
      window = w;
      break;
    }
    if (w->Tag() == 0 && w->ItemId() == itemId) window = w;
  }
  if (window == nullptr) {
    window = new TObjectPageWindow(itemId);
    QMdiSubWindow* sub = area->addSubWindow(window);
    // The sub-window deletes itself on close, as the window inside it does.
    sub->setAttribute(Qt::WA_DeleteOnClose);
  }
  QWidget* frame = window->parentWidget() != nullptr ? window->parentWidget() : window;
  // Stores the tag on the frame, where Tag() reads it.
  if (tag != 0) frame->setProperty(txp::WindowTagProperty, tag);
  // The page's window rectangle, when it is one the window has not taken yet (a new window,
  // or Tile All giving the page its place); a place the user chose since is kept.
  if (item != nullptr) {
    const TRect& r = item->WinRect();
    const QRect place(r.Left, r.Top, r.Width(), r.Height());
    if (place.width() > 0 && place.height() > 0 && place != window->placedAt_) {
      // A maximised or minimised frame is restored to normal first, so that the geometry set next
      // is that of a normal frame.
      if (frame->isMaximized() || frame->isMinimized()) frame->showNormal();
      frame->setGeometry(place);
      window->placedAt_ = place;
    }
  }
  window->Refresh();
  frame->show();
  frame->raise();
  if (auto* sub = qobject_cast<QMdiSubWindow*>(frame)) area->setActiveSubWindow(sub);
  // With edit the object is opened at once, with the same checks and questions as the Open
  // command.
  if (edit) window->OpenObject();
  return window;
}
