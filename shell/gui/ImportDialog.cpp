/*
 * Lets the user pick another project file, shows its description and lists its items with tick
 * boxes, then queues the ticked items into the open project. ChooseFile leads to LoadFile, which
 * builds the description, reads the file and creates a TImportSession whose items fill the list.
 * Ticking a row updates Add. AddSelected checks that the load entries match, offers the missing
 * source items, copies object pages, queues the items and clears the ticks. The session and the
 * file's DeadLive flag are the state LoadFile leaves for AddSelected.
 */
#include "shell/gui/ImportDialog.h"

#include <QFileDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <map>

#include "core/UserMessages.h"
#include "core/gui/DialogHelpers.h"
#include "core/gui/HelpTopics.h"
#include "core/gui/QtConvert.h"
#include "core/model/DesignData.h"
#include "platform/channel/MainChannel.h"
#include "sheets/pages/ObjectImport.h"
#include "shell/Catalogue.h"
#include "shell/ProjectNames.h"

namespace {
constexpr int kHelpContext = 100013;
// The fixed width of the right-hand panel, and the width the prompt label is shrunk to fit.
constexpr int kRightPanelWidth = 260;

// "Project files (*.TXV *.txv *.PRJ *.prj);;All files (*)" from "TXV;PRJ".
QString ProjectFilter(const std::string& extensions) {
  // Empty parts are skipped, and each extension is listed in upper and lower case.
  // removeDuplicates drops repeats, for example from "txv;TXV".
  QStringList patterns;
  for (const QString& ext : Q(extensions).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    patterns << QStringLiteral("*.") + ext.trimmed().toUpper() << QStringLiteral("*.") + ext.trimmed().toLower();
  }
  patterns.removeDuplicates();
  return QStringLiteral("Project files (") + patterns.join(QLatin1Char(' ')) + QStringLiteral(");;All files (*)");
}

void ShrinkFontToFit(QWidget* w, int width) {
  QFont f = w->font();
  const QString text = w->property("text").toString();
  while (f.pointSize() > 8 && QFontMetrics(f).horizontalAdvance(text) > width) f.setPointSize(f.pointSize() - 1);
  w->setFont(f);
}
}  // namespace

TImportDialog::TImportDialog(std::string folder, std::string extensions, QWidget* parent)
    : QDialog(parent), folder_(std::move(folder)), extensions_(std::move(extensions)) {
  setWindowTitle(QStringLiteral("Add item(s) from another project"));
  SetDefFont(this);
  checkList_ = new QListWidget(this);
  description_ = new QListWidget(this);
  // The description is shown only; its rows cannot be selected.
  description_->setSelectionMode(QAbstractItemView::NoSelection);
  description_->setWordWrap(true);
  lNowSelect_ = new QLabel(QStringLiteral("<-  Now select the required items from this list"), this);
  btOpen_ = new QPushButton(QStringLiteral("&Choose file"), this);
  btAdd_ = new QPushButton(QStringLiteral("&Add selected items to current project"), this);
  // Stays disabled until a file has been loaded and at least one item is ticked.
  btAdd_->setEnabled(false);
  btHelp_ = new QPushButton(QStringLiteral("Help"), this);
  btClose_ = new QPushButton(QStringLiteral("Close"), this);

  auto* right = new QWidget(this);
  right->setFixedWidth(kRightPanelWidth);
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  rightLayout->addWidget(lNowSelect_);
  rightLayout->addWidget(new QLabel(QStringLiteral("File description:"), right));
  rightLayout->addWidget(description_, 1);
  rightLayout->addWidget(btOpen_);
  rightLayout->addWidget(btAdd_);
  auto* lower = new QHBoxLayout;
  lower->addWidget(btHelp_);
  lower->addWidget(btClose_);
  rightLayout->addLayout(lower);

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(checkList_, 1);
  layout->addWidget(right);
  resize(640, 400);

  connect(btOpen_, &QPushButton::clicked, this, [this] { ChooseFile(); });
  connect(btAdd_, &QPushButton::clicked, this, [this] { AddSelected(); });
  connect(btHelp_, &QPushButton::clicked, this, [] { OpenHelpTopic(kHelpContext); });
  connect(btClose_, &QPushButton::clicked, this, &QDialog::accept);
  // itemChanged fires when a tick box changes, which keeps Add in step with the ticks.
  connect(checkList_, &QListWidget::itemChanged, this, [this] { UpdateAdd(); });
  // Refitted on every resize too, because the Add button's width changes with the layout.
  FitCaptions();
}

TImportDialog::~TImportDialog() = default;

void TImportDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  FitCaptions();
}

void TImportDialog::FitCaptions() {
  ShrinkFontToFit(lNowSelect_, kRightPanelWidth);
  ShrinkFontToFit(btAdd_, btAdd_->width() - btAdd_->height());
}

void TImportDialog::ChooseFile() {
  const QString name = QFileDialog::getOpenFileName(this, QStringLiteral("Select file to copy items from"),
                                                    Q(folder_), ProjectFilter(extensions_));
  if (name.isEmpty()) return;
  LoadFile(name.toStdString());
}

void TImportDialog::LoadFile(const std::string& fileName) {
  // Everything is cleared first, so a file that fails to load leaves an empty list, no session and
  // Add disabled.
  fileName_ = fileName;
  btAdd_->setEnabled(false);
  description_->clear();
  checkList_->clear();
  session_.reset();

  // The file's own description, whatever search text the catalogue was last built with.
  std::string mask = fileName;
  // The saved search text is cleared so the catalogue is built without a filter. It is restored
  // below even when BuildCatalogue throws, because that exception is caught.
  const std::string search = CatalogueSearchText();
  CatalogueSearchText().clear();
  std::vector<std::string> html;
  try {
    html = BuildCatalogue("Torvex 7", mask, kImportVerChars, {});
  } catch (const std::exception&) {
    html.clear();  // no description; the items are still read below
  }
  CatalogueSearchText() = search;
  // On any state other than Ok the warning is shown and session_ stays null, so Add cannot be
  // enabled.
  const TImportFile file = ReadImportFile(fileName);
  if (file.State != TImportFileState::Ok) {
    WarningDlg(file.Problem);
    return;
  }
  for (const std::string& line : ImportDescription(html, fileName)) description_->addItem(Q(line));
  // Kept for AddSelected's check against the open project's load entry.
  fileDeadLive_ = file.DeadLive;
  session_ = std::make_unique<TImportSession>(file.Items, fileName);
  {
    // Adding rows would emit itemChanged once per row; the blocker holds those signals back while
    // the list is filled.
    const QSignalBlocker quiet(checkList_);
    for (const TImportItem& item : session_->Items()) {
      auto* row = new QListWidgetItem(Q(item.Entry), checkList_);
      row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
      row->setCheckState(Qt::Unchecked);
    }
  }
  // Only a file with items moves the dialog on: the title becomes the file name, Choose file is
  // hidden and the prompt is highlighted in yellow.
  if (checkList_->count() > 0) {
    setWindowTitle(Q(fileName));
    btOpen_->hide();
    lNowSelect_->setAutoFillBackground(true);
    QPalette p = lNowSelect_->palette();
    p.setColor(QPalette::Window, Qt::yellow);
    p.setColor(QPalette::WindowText, Qt::black);
    lNowSelect_->setPalette(p);
  }
}

// Numbers are 1-based row positions; for example, ticks on rows 0 and 2 give {1, 3}.
std::vector<int> TImportDialog::Ticked() const {
  std::vector<int> ticked;
  for (int i = 0; i < checkList_->count(); ++i)
    if (checkList_->item(i)->checkState() == Qt::Checked) ticked.push_back(i + 1);
  return ticked;
}

void TImportDialog::UpdateAdd() { btAdd_->setEnabled(session_ != nullptr && !Ticked().empty()); }

void TImportDialog::AddSelected() {
  if (!session_ || !btAdd_->isEnabled()) return;
  try {
    // A mismatch between the file's DeadLive flag and the open project's load entry stops the
    // whole add, and the ticks stay.
    const std::string mismatch = LoadEntryMismatchText(fileDeadLive_, ProjectInfo.LoadEntry == leDeadLive);
    if (!mismatch.empty()) {
      WarningDlg(mismatch);
      return;
    }
    std::vector<int> chosen = Ticked();
    // The items the chosen ones draw on that are not themselves chosen.
    const std::vector<int> missing = session_->MissingSources(chosen);
    if (!missing.empty()) {
      // Yes appends the missing items to the chosen ones.
      const int answer = QuestionBox("Items taken from", MissingSourcesText(chosen, missing), "", "", 0, cbYes | cbNo);
      if (answer == mrYes)
        chosen.insert(chosen.end(), missing.begin(), missing.end());
      else if (answer != mrNo)
        return;  // the box closed without an answer: nothing is added, the ticks stay
      // No: the chosen items come in alone; their loads and links from the items left out
      // are marked refused ("#?R"), never pointing at an item of the open project.
    }
    // Object pages bring their objects: copied into the open project's data file first.
    std::map<int, std::vector<std::string>> replaced;
    if (const auto objects = ObjectPagesAmong(*session_, chosen); !objects.empty()) {
      std::string open;
      // The open project's path is asked of the main window; an empty path is passed on when the
      // project still needs Save As.
      SendMainQuery(wmAskPrjFilePath, 0, open);
      TObjectPagesCopied copied = CopyObjectPages(objects, fileName_, NeedsSaveAs(open) ? std::string() : open);
      if (!copied.refused.empty()) {
        WarningDlg(ObjectPagesRefusedText(copied.refused));
        // Refused object pages are removed from the chosen items after the warning.
        for (const auto& [n, why] : copied.refused) std::erase(chosen, n);
      }
      // The lines to use in place of the originals, keyed by item number, for QueueImportedItems.
      replaced = std::move(copied.lines);
    }
    // Nothing is queued when every chosen item was refused.
    if (!chosen.empty()) QueueImportedItems(*session_, chosen, replaced);
    // All ticks are cleared without calling UpdateAdd once per row; Add is then disabled directly.
    const QSignalBlocker quiet(checkList_);
    for (int i = 0; i < checkList_->count(); ++i) checkList_->item(i)->setCheckState(Qt::Unchecked);
    btAdd_->setEnabled(false);
  } catch (const std::exception& e) {
    // Any standard exception from the steps above is reported. Because the ticks are cleared
    // inside the try, they stay when an error occurs.
    WarningBox("Error", std::string("Error adding import item: ") + e.what());
  }
}

void ImportItemsDialog(const std::string& folder, const std::string& extensions, QWidget* parent) {
  TImportDialog dialog(folder, extensions, parent);
  // The dialog's result is not used; items are queued from within it.
  dialog.exec();
}
