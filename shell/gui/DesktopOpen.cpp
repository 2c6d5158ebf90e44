#include "shell/gui/DesktopOpen.h"

#include <algorithm>

#include <QScreen>

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTextBrowser>

#include "core/UserMessages.h"
#include "core/files/Folders.h"
#include "core/gui/HelpKey.h"
#include "sheets/gui/HtmlPageViewer.h"
#include "shell/settings/SettingsVars.h"

namespace {
// The desktop's convention: above 32 is success.
bool DesktopOpened(const std::string& target) { return ShellOpen(target) > 32; }

// The page's title, else its file's name.
QString PageCaption(THtmlPageViewer& v) {
  const QString title = v.Browser()->documentTitle();
  return title.isEmpty() ? QFileInfo(QString::fromStdString(v.FileShown())).fileName() : title;
}

// The dialog the user is in: the modal one (it would block the main window's page window),
// else the dialog that is active or holds the focus (an item editor, which a page window in
// the main window would put behind or close).
QWidget* DialogInUse() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  for (QWidget* w : {QApplication::activeWindow(),
                     QApplication::focusWidget() != nullptr ? QApplication::focusWidget()->window() : nullptr})
    if (w != nullptr && qobject_cast<QDialog*>(w) != nullptr) return w;
  return nullptr;
}

// The tag of a help window beside a dialog (kept apart from the page window in the area).
constexpr int kDialogHelpTag = -ShippedPageTag;

// The frame a window has around its client area: its own once shown, else a title bar's
// and border's allowance.
QMargins FrameAllowance(const QWidget* w) {
  const QRect frame = w->frameGeometry();
  const QRect client = w->geometry();
  if (w->isVisible() && frame != client)
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
  return {8, 32, 8, 8};
}

// Shows file in the help window owned by dialog (one per dialog, reused): a window of its
// own, so that a modal dialog does not block it.
void ShowBesideDialog(QWidget* dialog, const std::string& file) {
  THtmlPageViewer* v = nullptr;
  for (THtmlPageViewer* child : dialog->findChildren<THtmlPageViewer*>(Qt::FindDirectChildrenOnly))
    if (child->Tag() == kDialogHelpTag) v = child;
  if (v == nullptr) {
    v = new THtmlPageViewer(dialog);
    v->setWindowFlags(Qt::Window);
    v->setAttribute(Qt::WA_DeleteOnClose);
    v->SetTag(kDialogHelpTag);
    const QRect room = dialog->screen() != nullptr ? dialog->screen()->availableGeometry() : QRect(0, 0, 800, 600);
    const QSize size(std::min(720, room.width() * 3 / 4), std::min(640, room.height() * 3 / 4));
    v->resize(size);
    // To the right of the dialog when there is room, else over its right half; level with
    // the dialog's top while the whole window (its frame too) stays on the screen.
    // (A window is moved by its frame's corner.)
    const QMargins frame = FrameAllowance(v);
    const QSize outer = size.grownBy(frame);
    const int left = std::min(dialog->frameGeometry().right() + 8, room.right() + 1 - outer.width());
    const int top = std::min(dialog->frameGeometry().top(), room.bottom() + 1 - outer.height());
    v->move(std::max(room.left(), left), std::max(room.top(), top));
    QObject::connect(v->Browser(), &QTextBrowser::sourceChanged, v, [v] { v->setWindowTitle(PageCaption(*v)); });
  }
  v->ShowFile(file);
  v->setWindowTitle(PageCaption(*v));
  v->show();
  v->raise();
  v->activateWindow();
}
}  // namespace

std::string HelpFolder() {
  if (!AppSettings.HelpFile.empty() && QFileInfo(QString::fromStdString(AppSettings.HelpFile)).isDir())
    return AppSettings.HelpFile;
  return ProgramFolder() + "/help";
}

bool OpenOnDesktop(const std::string& target, const std::string& heading, const std::string& text,
                   const std::string& what) {
  if (DesktopOpened(target)) return true;
  WarningBox(heading, text, what + target);
  return false;
}

namespace {
// Shows file in the program's page window in area (one window, reused).
bool ShowInPageWindow(QMdiArea* area, const std::string& file) {
  if (area == nullptr || !QFileInfo(QString::fromStdString(file)).isFile()) {
    WarningBox("File not opened", "The page could not be opened", "File: " + file);
    return false;
  }
  THtmlPageViewer* v = THtmlPageViewer::FindWithTag(ShippedPageTag);
  if (v == nullptr) {
    v = new THtmlPageViewer;
    v->SetTag(ShippedPageTag);
    QMdiSubWindow* sub = v->ShowInArea(area);
    const QSize room = area->viewport()->size();
    sub->setGeometry(20, 20, std::max(300, room.width() * 3 / 4), std::max(200, room.height() - 40));
    // The window's caption follows the page shown, also after a link inside it.
    QObject::connect(v->Browser(), &QTextBrowser::sourceChanged, sub, [v, sub] { sub->setWindowTitle(PageCaption(*v)); });
  }
  v->ShowFile(file);
  QWidget* frame = v->Frame();
  frame->setWindowTitle(PageCaption(*v));
  if (frame->isMinimized()) frame->showNormal();
  frame->show();
  frame->raise();
  if (auto* sub = qobject_cast<QMdiSubWindow*>(frame)) area->setActiveSubWindow(sub);
  return true;
}
}  // namespace

bool OpenShippedPage(QMdiArea* area, const std::string& file) {
  return DesktopOpened(file) || ShowInPageWindow(area, file);
}

void OpenHelpPage(QMdiArea* area, int helpContext) {
  const std::string page =
      HelpFolder() + "/" + (helpContext == HelpContentsTopic ? std::string("contents") : std::to_string(helpContext)) + ".html";
  if (!QFileInfo(QString::fromStdString(page)).isFile()) {
    FlashNotice("Help is not available", "No help page for topic " + std::to_string(helpContext), 0);
    return;
  }
  if (DesktopOpened(page)) return;
  if (QWidget* dialog = DialogInUse()) {
    ShowBesideDialog(dialog, page);
    return;
  }
  ShowInPageWindow(area, page);
}
