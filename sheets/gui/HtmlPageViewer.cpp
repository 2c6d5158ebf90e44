/*
 * Shows an HTML page in a QTextBrowser whose document is a THtmlPageDocument, filled either from
 * the project's lines (SetPageLines) or from a file on disk (ShowFile). The browser opens no links
 * itself: a clicked link goes to FollowLink, which opens another page of the shown file's folder
 * in this window and hands anything else to OpenLink, which acts on LinkActionFor's answer. Every
 * viewer enters a shared list when built and leaves it when destroyed, and FindWithTag searches
 * that list. An event filter on the viewport and on the MDI subwindow turns a double click into an
 * edit request to the main window and a close into storing the window's place in the project item.
 */
#include "sheets/gui/HtmlPageViewer.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "core/UserMessages.h"
#include "core/gui/QtShellServices.h"
#include "core/files/Backup.h"
#include "core/files/UserFileSave.h"
#include "core/items/ItemList.h"
#include "core/model/BaseItem.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageIds.h"
#include "platform/files/ReadNamedFile.h"
#include "platform/text/TextEncoding.h"
#include "sheets/gui/HtmlPageDocument.h"
#include "sheets/print/HtmlPageLimits.h"
#include "sheets/pages/LinkTargets.h"

namespace {
// Command number sent with wmViewerMenuCommand when the page is double-clicked (see eventFilter).
constexpr int kEditActiveItem = 2079;
// Viewers in the order they were built, each removed by its destroyed signal; FindWithTag takes
// the first one whose tag matches.
std::vector<THtmlPageViewer*>& OpenViewers() {
  static std::vector<THtmlPageViewer*> all;
  return all;
}

// The item of the project behind the window, or nullptr when it has gone.
TBaseItem* ProjectItem(const void* obj) {
  // The pointer is only compared with the addresses in the item list, never dereferenced, so a
  // window whose item was deleted finds nothing instead of touching freed memory.
  if (obj == nullptr || ItemList == nullptr) return nullptr;
  for (const auto& item : ItemList->Items())
    if (item.get() == obj) return item.get();
  return nullptr;
}
}  // namespace

THtmlPageViewer::THtmlPageViewer(QWidget* parent)
    : QWidget(parent),
      browser_(new QTextBrowser(this)),
      menuBar_(new QMenuBar(this)),
      pageMenu_(new QMenu(QStringLiteral("P&age"), this)),
      popup_(new QMenu(this)) {
  setObjectName("HTMLPageViewer");
  setWindowTitle(QStringLiteral("Project File Catalogue"));
  browser_->setObjectName("HTMLViewer1");
  // With both off, a click only emits anchorClicked, which FollowLink handles; the browser never
  // navigates or opens anything itself.
  browser_->setOpenLinks(false);
  browser_->setOpenExternalLinks(false);
  QPalette pal = browser_->palette();
  pal.setColor(QPalette::Base, Qt::white);
  browser_->setPalette(pal);
  // The browser's own document would read any file a page names: the page document does not.
  document_ = new THtmlPageDocument(browser_);
  SetUpHtmlPageDocument(*document_);
  browser_->setDocument(document_);
  // The filter catches double clicks on the page (see eventFilter).
  browser_->viewport()->installEventFilter(this);

  // The Page menu: its keys work while the window or its page has the focus.
  auto pageLine = [this](const QString& caption, const QKeySequence& key, auto fn) {
    QAction* a = pageMenu_->addAction(caption);
    a->setShortcut(key);
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(a);
    connect(a, &QAction::triggered, this, fn);
  };
  pageLine(QStringLiteral("Expand"), QKeySequence(Qt::Key_F8), [this] { Expand(); });
  // The Page menu's Copy copies the whole page (CopyAll); the popup's Copy with the same key
  // copies only the selection.
  pageLine(QStringLiteral("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), [this] { CopyAll(); });
  menuBar_->addMenu(pageMenu_);
  // Escape closes a help page's window, as it closes a dialog; a page of the project stays
  // (the key is taken only once a help file is shown).
  auto* escape = new QAction(this);
  escape->setObjectName(QStringLiteral("acCloseHelpPage"));
  escape->setShortcut(QKeySequence(Qt::Key_Escape));
  escape->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  // ShowFile enables it, finding it by this object name.
  escape->setEnabled(false);
  addAction(escape);
  // Frame() is the MDI subwindow when there is one, so closing it closes the whole child window.
  connect(escape, &QAction::triggered, this, [this] { Frame()->close(); });

  // The popup: its keys are shown as a reminder; the Page menu carries them.
  auto popupLine = [this](const QString& caption, const QKeySequence& key, auto fn) {
    QAction* a = popup_->addAction(caption);
    if (!key.isEmpty()) a->setShortcut(key);
    // Shortcut keys of popup actions work only while the popup itself has focus, since these
    // actions are not added to the viewer.
    a->setShortcutContext(Qt::WidgetShortcut);
    connect(a, &QAction::triggered, this, fn);
  };
  // The window's tag goes with the command so the main window knows which viewer to print.
  popupLine(QStringLiteral("Print"), QKeySequence(),
            [this] { PostToMain(wmViewerMenuCommand, static_cast<int>(wmPrintActiveWindow), tag_); });
  popupLine(QStringLiteral("Save as HTML file"), QKeySequence(), [this] { SaveAsHtml(); });
  popupLine(QStringLiteral("Select All"), QKeySequence(Qt::CTRL | Qt::Key_A), [this] { browser_->selectAll(); });
  popupLine(QStringLiteral("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), [this] { browser_->copy(); });
  popupLine(QStringLiteral("Expand"), QKeySequence(Qt::Key_F8), [this] { Expand(); });
  browser_->setContextMenuPolicy(Qt::CustomContextMenu);
  // The requested position is relative to the viewport, so it is mapped through the viewport to
  // screen coordinates.
  connect(browser_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { popup_->popup(browser_->viewport()->mapToGlobal(at)); });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(menuBar_);
  layout->addWidget(browser_);
  connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { FollowLink(url); });
  OpenViewers().push_back(this);
  // Once destroyed, the viewer is gone from the list, so FindWithTag never returns a deleted
  // window.
  connect(this, &QObject::destroyed, [this] { std::erase(OpenViewers(), this); });
}

// lines_ keeps the lines for Print and Save as HTML file; clearing file_ makes FollowLink treat
// every link as external.
void THtmlPageViewer::SetPageLines(const std::vector<std::string>& lines) {
  lines_ = lines;
  // Only the page's own markup: nothing is fetched or run.
  file_.clear();
  document_->AllowFilesIn(QString());
  SetHtmlPageLines(*document_, lines);
}

void THtmlPageViewer::ShowFile(const std::string& path) {
  const QFileInfo info(QString::fromStdString(path));
  // An absolute path, so FollowLink can compare folders.
  file_ = info.absoluteFilePath().toStdString();
  if (auto* escape = findChild<QAction*>(QStringLiteral("acCloseHelpPage"))) escape->setEnabled(true);
  // The page's lines are what Print and Save as HTML file take.
  lines_.clear();
  // Read through the one reader: an ordinary file of at most the markup a page may hold,
  // its size looked at first. A file refused is not handed to the browser either, which
  // would read it whole.
  const txp::TNamedFileRead read = txp::ReadNamedFile(file_, THtmlPageLimits{}.maxBytes);
  // A refused file shows a one-line notice instead; lines_ stays empty, so Save as HTML file
  // writes nothing for it.
  if (!read.ok) {
    document_->AllowFilesIn(QString());
    SetHtmlPageLines(*document_, {"<p>The page " + file_ + " is not shown: " + read.why + ".</p>"});
    return;
  }
  QString all = QString::fromUtf8(read.bytes);
  // Carriage returns go, so a CRLF file splits cleanly: "a\r\nb" gives the lines "a" and "b".
  all.remove(QLatin1Char('\r'));
  for (const QString& line : all.split(QLatin1Char('\n'))) lines_.push_back(line.toStdString());
  // Pictures and style sheets resolve against the file's folder, and the document may read only
  // from there.
  browser_->setSearchPaths({info.absolutePath()});
  document_->AllowFilesIn(info.absolutePath());
  browser_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
}

void THtmlPageViewer::FollowLink(const QUrl& url) {
  // A relative link is resolved against the shown file's folder. Only an existing .htm or .html
  // file in that same folder opens here, in any letter case; e.g. "next.HTML#top" shows next.HTML
  // and scrolls to "top".
  if (!file_.empty() && (url.isRelative() || url.isLocalFile())) {
    const QFileInfo shown(QString::fromStdString(file_));
    const QString local = url.isRelative() ? shown.absolutePath() + "/" + url.path() : url.toLocalFile();
    const QFileInfo target(local);
    const QString suffix = target.suffix().toLower();
    if (target.absolutePath() == shown.absolutePath() && target.isFile() && (suffix == "htm" || suffix == "html")) {
      ShowFile(target.absoluteFilePath().toStdString());
      if (url.hasFragment()) browser_->scrollToAnchor(url.fragment());
      return;
    }
  }
  // A link such as "#part" resolves to the folder itself above, which is no file, so it lands here
  // and only scrolls. On a project page (file_ empty) it goes to OpenLink.
  if (!file_.empty() && url.isRelative() && url.path().isEmpty() && url.hasFragment()) {
    browser_->scrollToAnchor(url.fragment());
    return;
  }
  OpenLink(url);
}

// Tags default to 0, so several windows can share a tag; the earliest built one wins.
THtmlPageViewer* THtmlPageViewer::FindWithTag(int tag) {
  for (THtmlPageViewer* v : OpenViewers())
    if (v->tag_ == tag) return v;
  return nullptr;
}

QMdiSubWindow* THtmlPageViewer::ShowInArea(QMdiArea* area) {
  QMdiSubWindow* sub = area->addSubWindow(this);
  // Closing the subwindow deletes it and this viewer with it; sub_ is a QPointer and becomes null
  // then.
  sub->setAttribute(Qt::WA_DeleteOnClose);
  // The filter sees the subwindow's Close event, so KeepPlace runs before the window is deleted.
  sub->installEventFilter(this);
  sub_ = sub;
  sub->show();
  return sub;
}

QWidget* THtmlPageViewer::Frame() { return sub_ ? static_cast<QWidget*>(sub_.data()) : this; }

void THtmlPageViewer::AddPopupLine(const std::string& caption, int tagNo, int imageIndex) {
  (void)imageIndex;  // no image list on this platform
  if (caption == "-") {
    popup_->addSeparator();
    return;
  }
  // A tag of 0 or below adds a line that does nothing when clicked.
  QAction* a = popup_->addAction(QString::fromStdString(caption));
  if (tagNo > 0) connect(a, &QAction::triggered, this, [this, tagNo] { PostToMain(wmViewerMenuCommand, tagNo, tag_); });
}

void THtmlPageViewer::Expand() {
  QWidget* frame = Frame();
  // Restored first, so the new geometry applies to the normal state.
  if (frame->isMaximized()) frame->showNormal();
  const int w = static_cast<int>(SendToMain(wmItemAreaWidth));
  const int h = static_cast<int>(SendToMain(wmItemAreaHeight));
  // Width and height come from the main window; 0 or below means there is no item area.
  if (w <= 0 || h <= 0) return;  // no item area to fill
  frame->setGeometry(0, 0, w, h);
}

void THtmlPageViewer::CopyAll() {
  browser_->selectAll();
  browser_->copy();
  // The selection is cleared after copying so the page shows no highlight; the cursor stays where
  // selectAll put it.
  QTextCursor c = browser_->textCursor();
  c.clearSelection();
  browser_->setTextCursor(c);
}

std::function<std::string(QWidget*)>& THtmlPageViewer::HtmlSaveAsker() {
  static std::function<std::string(QWidget*)> ask = [](QWidget* parent) {
    QFileDialog dlg(parent, QStringLiteral("Save as HTML file"), QString(),
                    QStringLiteral("Html files (*.htm *.html);;All files (*)"));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(QStringLiteral("htm"));
    // Overwrite is not confirmed here because SaveAsHtml asks through OkToOverwrite.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::string();
    return dlg.selectedFiles().first().toStdString();
  };
  return ask;
}

void THtmlPageViewer::SaveAsHtml() {
  const std::string file = HtmlSaveAsker()(this);
  if (file.empty() || !OkToOverwrite(file)) return;
  // lines_ is written as stored, encoded as Ansi text.
  SaveUserFile(file, txp::EncodeTextLines(lines_, txp::TTextEncoding::Ansi),
               {"File write error", "The page could not be written to the file below"});
}

void THtmlPageViewer::KeepPlace() {
  QWidget* frame = Frame();
  // A maximised window is restored first so the geometry stored is the normal one; a minimised one
  // stores nothing.
  if (frame->isMaximized()) frame->showNormal();
  if (frame->isMinimized()) return;
  // Only an item still in the project list takes the place.
  if (TBaseItem* item = ProjectItem(assocObj_)) {
    const QRect g = frame->geometry();
    item->SetWinRect(TRect::FromBounds(g.x(), g.y(), g.width(), g.height()));
  }
}

std::function<void(const QUrl&)>& THtmlPageViewer::UrlOpener() {
  static std::function<void(const QUrl&)> opener = [](const QUrl& url) { OpenUrlOnDesktop(url); };
  return opener;
}

void THtmlPageViewer::OpenLink(const QUrl& url) {
  const std::string target = url.toString().toStdString();
  // Three outcomes: open at once, open after the user answers Yes, or refuse with a warning.
  switch (LinkActionFor(target)) {
    case TLinkAction::OpenDirectly:
      UrlOpener()(url);
      return;
    case TLinkAction::AskFirst:
      if (QuestionBox("Open file", "This page links to a file on the computer. Open it?", target) == mrYes)
        UrlOpener()(url);
      return;
    case TLinkAction::Refuse:
      WarningBox("Link access error", "Link: " + target + " could not be accessed",
                 "Error: only web, mail and file links are opened from a page");
      return;
  }
}

bool THtmlPageViewer::eventFilter(QObject* watched, QEvent* event) {
  // The double click is consumed (true), so the browser does not also select a word.
  if (watched == browser_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    SendToMain(wmViewerMenuCommand, kEditActiveItem, 0);
    return true;
  }
  // The Close event is not consumed; it goes on to the subwindow, which then closes.
  if (watched == sub_ && event->type() == QEvent::Close) KeepPlace();
  return QWidget::eventFilter(watched, event);
}
