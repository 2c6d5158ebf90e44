#include "shell/gui/DesktopOpen.h"

#include <algorithm>

#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTextBrowser>

#include "core/UserMessages.h"
#include "core/files/Folders.h"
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

bool OpenShippedPage(QMdiArea* area, const std::string& file) {
  if (DesktopOpened(file)) return true;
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
