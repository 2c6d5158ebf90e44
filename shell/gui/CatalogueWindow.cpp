/*
 * Builds the project-file catalogue window, its options dialog and the command that joins them.
 * RunCatalogue closes any earlier catalogue sub-window and fills in a default mask. It then shows
 * a "Please wait" page, builds the catalogue through BuildCatalogue with an optional option-asking
 * callback, and shows the resulting HTML lines through SetPage. TCatViewer keeps those lines in
 * lines_ for SaveTo, while the browser holds the rendered copy that find, print and copy work on.
 * A link click in TCatalogueBrowser reaches FollowLink, which queues a "$o" command with the
 * link's raw target.
 */
#include "shell/gui/CatalogueWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

#include "core/UserMessages.h"
#include "core/files/UserFileSave.h"
#include "core/gui/DialogHelpers.h"
#include "core/gui/HelpTopics.h"
#include "core/gui/QtConvert.h"
#include "core/queue/LineQueue.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageIds.h"
#include "platform/codec/Win1252.h"
#include "platform/text/TextLines.h"
#include "shell/Catalogue.h"
#include "shell/gui/MdiViewHost.h"
#include "shell/gui/PrintCommands.h"
#include "shell/gui/SheetCommands.h"

namespace {
// The help topic that the options dialog's Help button opens.
constexpr int kOptionsHelp = 100006;

// Ends every line with "\n", the last one too, so {"<a>", "<b>"} gives "<a>\n<b>\n".
QString JoinedPage(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return Q(s);
}


// The folder of the open project's file ('' when it has none).
std::string ProjectFileFolder() {
  std::string name;
  SendMainQuery(wmAskPrjFilePath, 0, name);
  if (name.empty()) return {};
  // absolutePath drops the file name, so a project at "/p/a.prj" gives "/p".
  return QFileInfo(Q(name)).absolutePath().toStdString();
}
}  // namespace

// ---- The page view ----

TCatalogueBrowser::TCatalogueBrowser(QWidget* parent) : QTextBrowser(parent) {
  // With link opening on, a click would make QTextBrowser load the link and replace the page;
  // links are handled in mouseReleaseEvent instead.
  setOpenLinks(false);
  setOpenExternalLinks(false);
}

void TCatalogueBrowser::mouseReleaseEvent(QMouseEvent* event) {
  // The target as written in the page: a URL would take "File mask:" for a scheme.
  const QString target = event->button() == Qt::LeftButton ? anchorAt(event->position().toPoint()) : QString();
  // The base class runs first, so the selection check below sees whatever a drag has just
  // selected; a drag that ends over a link selects text and so follows nothing.
  QTextBrowser::mouseReleaseEvent(event);
  if (!target.isEmpty() && !textCursor().hasSelection()) emit LinkChosen(target);
}

// ---- The window ----

TCatViewer::TCatViewer(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("Project File Catalogue"));
  // Two rows, so that no caption is cut at the window's usual width: finding, then the page.
  auto* panel = new QWidget(this);
  auto* rows = new QVBoxLayout(panel);
  rows->setContentsMargins(4, 4, 4, 4);
  rows->setSpacing(4);
  auto* findRow = new QHBoxLayout;
  auto* pageRow = new QHBoxLayout;
  rows->addLayout(findRow);
  rows->addLayout(pageRow);
  findRow->addWidget(new QLabel(QStringLiteral("Find:"), panel));
  edFind_ = new QLineEdit(panel);
  edFind_->setObjectName(QStringLiteral("edFind"));
  edFind_->setMinimumWidth(120);
  findRow->addWidget(edFind_, 1);
  // Makes a button with an object name, wires its clicked signal to slot and adds it to the given
  // row; the Minimum/Fixed policy keeps each button at its caption's width.
  const auto button = [&](QHBoxLayout* row, const QString& name, const QString& caption, auto slot) {
    auto* b = new QPushButton(caption, panel);
    b->setObjectName(name);
    b->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    connect(b, &QPushButton::clicked, this, slot);
    row->addWidget(b);
    return b;
  };
  button(findRow, QStringLiteral("btFindNext"), QStringLiteral("Find next"), [this] { FindNext(false); });
  button(findRow, QStringLiteral("btFindPrev"), QStringLiteral("Find previous"), [this] { FindNext(true); });
  button(pageRow, QStringLiteral("btPrint"), QStringLiteral("Print"), [this] { PrintTextDocument(*browser_->document(), "Project File Catalogue", this); });
  button(pageRow, QStringLiteral("btSave"), QStringLiteral("Save catalogue as an HTML file"), [this] { SaveAs(); });
  button(pageRow, QStringLiteral("btCopy"), QStringLiteral("Copy catalogue to clipboard"), [this] { CopyAll(); });
  // The stretch holds the page row's buttons at its left end.
  pageRow->addStretch(1);

  browser_ = new TCatalogueBrowser(this);
  browser_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(browser_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { ShowMenu(at); });
  // FollowLink is static, so this lambda needs no capture.
  connect(browser_, &TCatalogueBrowser::LinkChosen, this, [](const QString& t) { FollowLink(t.toStdString()); });
  connect(edFind_, &QLineEdit::returnPressed, this, [this] { FindNext(false); });
  auto* selectAll = new QShortcut(QKeySequence(QStringLiteral("Ctrl+A")), this);
  connect(selectAll, &QShortcut::activated, browser_, &QTextBrowser::selectAll);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(panel);
  // Stretch 1 gives the page all height the panel does not need.
  layout->addWidget(browser_, 1);

  // The default question starts the dialog at folder/proposed, or at proposed alone when folder is
  // empty; "/p" and "cat.htm" give "/p/cat.htm". A cancelled dialog yields an empty name.
  AskSaveName = [this](const std::string& folder, const std::string& filter, const std::string& proposed) {
    const QString dir = Q(folder.empty() ? proposed : folder + "/" + proposed);
    return QFileDialog::getSaveFileName(this, QStringLiteral("Save catalogue"), dir, Q(filter)).toStdString();
  };
}

void TCatViewer::SetPage(const std::vector<std::string>& lines) {
  // The lines are kept as given, so SaveTo writes this source and not the browser's own
  // re-serialised HTML.
  lines_ = lines;
  browser_->setHtml(JoinedPage(lines));
}

bool TCatViewer::FindNext(bool backwards) {
  const QString text = edFind_->text();
  if (text.isEmpty()) return false;
  QTextDocument::FindFlags flags;
  if (backwards) flags |= QTextDocument::FindBackward;
  // Searches from the current cursor, so repeated calls step through the matches.
  if (browser_->find(text, flags)) return true;
  // From the other end once.
  QTextCursor c = browser_->textCursor();
  // Wraps once: forwards restarts at Start, backwards at End. When the text is nowhere in the
  // page, this second search also fails and the cursor is left at that end.
  c.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
  browser_->setTextCursor(c);
  return browser_->find(text, flags);
}

bool TCatViewer::SaveTo(const std::string& fileName) {
  // An empty name (a cancelled dialog) returns false with no message.
  if (fileName.empty()) return false;
  // Joins the kept page lines and encodes them as Windows-1252 before writing.
  const std::string bytes = txp::EncodeWin1252(txp::JoinTextLines(lines_));
  // On failure it returns false and shows no saved notice.
  if (!SaveUserFile(fileName, bytes, {"Catalogue not saved", "Could not write the file"})) return false;
  FlashNotice("This catalogue has been saved as", fileName);
  return true;
}

void TCatViewer::SaveAs() {
  // Proposes CatalogueSaveName in the project file's folder, or on its own when no project file is
  // known.
  const std::string name =
      AskSaveName(ProjectFileFolder(), "Html files (*.htm *.html);;All files (*)", CatalogueSaveName());
  // The result is dropped; SaveTo has already told the user.
  SaveTo(name);
}

void TCatViewer::CopyAll() {
  // selectAll leaves the cursor at the page's end, and clearing the selection keeps it there.
  browser_->selectAll();
  browser_->copy();
  QTextCursor c = browser_->textCursor();
  c.clearSelection();
  browser_->setTextCursor(c);
}

// A target "a.prj" queues "$o a.prj"; the command runs when the queue is processed, not here.
void TCatViewer::FollowLink(const std::string& target) { QueueAdd("$o " + target); }

void TCatViewer::ShowMenu(const QPoint& at) {
  // exec below blocks until an entry is chosen or the menu is dismissed. Its Copy copies only the
  // current selection and then clears it, unlike CopyAll.
  QMenu menu(this);
  menu.addAction(QStringLiteral("Print"), [this] { PrintTextDocument(*browser_->document(), "Project File Catalogue", this); });
  menu.addAction(QStringLiteral("Save as HTML file"), [this] { SaveAs(); });
  menu.addAction(QStringLiteral("Select All"), QKeySequence(QStringLiteral("Ctrl+A")), browser_,
                 &QTextBrowser::selectAll);
  menu.addAction(QStringLiteral("Copy"), QKeySequence(QStringLiteral("Ctrl+C")), [this] {
    browser_->copy();
    QTextCursor c = browser_->textCursor();
    c.clearSelection();
    browser_->setTextCursor(c);
  });
  menu.exec(browser_->mapToGlobal(at));
}

// ---- The options dialog ----

TCatalogueDlg::TCatalogueDlg(const std::string& mask, const std::string& search, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Catalogue Disk Files"));
  SetDefFont(this);
  edMask_ = new QLineEdit(Q(mask), this);
  edMask_->setMinimumWidth(360);
  edSearch_ = new QLineEdit(Q(search), this);
  auto* help = new QPushButton(QStringLiteral("&Help"), this);
  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  ok->setObjectName(QStringLiteral("btOK"));
  auto* cancel = new QPushButton(QStringLiteral("Ca&ncel"), this);
  cancel->setObjectName(QStringLiteral("btCancel"));
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("Catalogue files like:"), this), 0, 0);
  grid->addWidget(edMask_, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("containing the text:"), this), 1, 0);
  grid->addWidget(edSearch_, 1, 1);
  // The hint sits under the search edit in column 1.
  grid->addWidget(new QLabel(QStringLiteral("leave blank to list all files matching mask"), this), 2, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(help);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  // The button row spans both columns, and its stretch pushes the buttons right.
  grid->addLayout(buttons, 3, 0, 1, 2);
  connect(help, &QPushButton::clicked, this, [] { OpenHelpTopic(kOptionsHelp); });
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Enter in either edit accepts the dialog.
  ok->setDefault(true);
  GiveFieldLabelsKeys(this);
  ApplyEnterEscSetting(this);
}

int AskCatalogueOptions(std::string& mask, std::string& search) {
  // Owned by the window the user is in, so that it stays with it.
  TCatalogueDlg dialog(mask, search, QApplication::activeWindow());
  CheckPos(&dialog, QApplication::activeWindow());
  const int result = dialog.exec();
  if (result == QDialog::Accepted) {
    // Only the mask is trimmed; spaces around the search text stay part of it. On Cancel both
    // strings keep their old values.
    mask = dialog.MaskEdit()->text().trimmed().toStdString();
    search = dialog.SearchEdit()->text().toStdString();
  }
  return result;
}

// ---- The command ----

TCatViewer* RunCatalogue(QMdiArea* area, std::string& mask, const std::string& folder, const std::string& ext,
                         bool ask) {
  // Only one catalogue window exists at a time, found by its tag.
  MdiViewHost(area).CloseWindowsWithTag(kCatalogueWindowTag);
  if (mask.empty()) mask = folder + "*." + ext;
  auto* viewer = new TCatViewer;
  viewer->setAttribute(Qt::WA_DeleteOnClose);
  QMdiSubWindow* sub = area->addSubWindow(viewer);
  // Both the viewer and its sub-window delete on close, so closing the window frees the page too.
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->setWindowTitle(QStringLiteral("Project File Catalogue"));
  MdiViewHost::SetTagOf(sub, kCatalogueWindowTag);
  const QSize client = area->viewport()->size();
  // Wide enough for the tool panel's buttons.
  sub->setGeometry(20, 30, std::max({300, client.width() / 2, viewer->minimumSizeHint().width() + 20}),
                   std::max(200, client.height() - 130));
  viewer->SetPage({"<HTML><HEAD></HEAD><BODY><H1>Please wait</H1></BODY></HTML>"});
  sub->show();
  // The repaint paints "Please wait" now, since BuildCatalogue runs before control returns to the
  // event loop.
  sub->repaint();
  TAskCatalogueOptions asker;
  // Without ask, the callback stays empty and BuildCatalogue gets no way to show the dialog.
  if (ask)
    asker = [](std::string& m, std::string& s) { return AskCatalogueOptions(m, s) == QDialog::Accepted; };
  viewer->SetPage(BuildCatalogue("Torvex 7 Project Files", mask, kCatalogueVerChars, asker));
  return viewer;
}
