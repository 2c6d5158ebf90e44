#include "sheets/gui/HtmlPageViewer.h"

#include <QDesktopServices>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "core/UserMessages.h"
#include "platform/channel/MainChannel.h"
#include "sheets/pages/LinkTargets.h"

namespace {
constexpr int kEditActiveItem = 2079;
std::vector<THtmlPageViewer*>& OpenViewers() {
  static std::vector<THtmlPageViewer*> all;
  return all;
}
}  // namespace

THtmlPageViewer::THtmlPageViewer(QWidget* parent) : QWidget(parent), browser_(new QTextBrowser(this)) {
  setObjectName("HTMLPageViewer");
  setWindowTitle(QStringLiteral("Project File Catalogue"));
  browser_->setObjectName("HTMLViewer1");
  browser_->setOpenLinks(false);
  browser_->setOpenExternalLinks(false);
  QPalette pal = browser_->palette();
  pal.setColor(QPalette::Base, Qt::white);
  browser_->setPalette(pal);
  QFont f(QStringLiteral("Times New Roman"));
  browser_->document()->setDefaultFont(f);
  browser_->viewport()->installEventFilter(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  connect(browser_, &QTextBrowser::anchorClicked, this, [](const QUrl& url) { OpenLink(url); });
  OpenViewers().push_back(this);
  connect(this, &QObject::destroyed, [this] { std::erase(OpenViewers(), this); });
}

void THtmlPageViewer::SetPageLines(const std::vector<std::string>& lines) {
  std::string html;
  for (const std::string& line : lines) html += line + "\n";
  // Only the page's own markup: nothing is fetched or run.
  browser_->setHtml(QString::fromStdString(html));
}

THtmlPageViewer* THtmlPageViewer::FindWithTag(int tag) {
  for (THtmlPageViewer* v : OpenViewers())
    if (v->tag_ == tag) return v;
  return nullptr;
}

QMdiSubWindow* THtmlPageViewer::ShowInArea(QMdiArea* area) {
  QMdiSubWindow* sub = area->addSubWindow(this);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->show();
  return sub;
}

std::function<void(const QUrl&)>& THtmlPageViewer::UrlOpener() {
  static std::function<void(const QUrl&)> opener = [](const QUrl& url) { QDesktopServices::openUrl(url); };
  return opener;
}

void THtmlPageViewer::OpenLink(const QUrl& url) {
  const std::string target = url.toString().toStdString();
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
  if (watched == browser_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    SendToMain(wmViewerMenuCommand, kEditActiveItem, 0);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}
