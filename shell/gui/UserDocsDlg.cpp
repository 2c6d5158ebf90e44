/*
 * Edits a private copy of the user-documents list. FillGrid puts titles_ and files_ into the grid.
 * Edits and row moves set changed_, except for the item changes FillGrid makes itself, which
 * filling_ screens out. TakeBack reads the rows in their shown order and passes them to
 * PackUserDocs. EditUserDocs copies AppSettings in and writes back only after OK. A one-second
 * timer keeps "Paste URL" in step with the clipboard.
 */
#include "shell/gui/UserDocsDlg.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/UserMessages.h"
#include "core/gui/DialogHelpers.h"
#include "core/gui/HelpTopics.h"
#include "shell/UserDocs.h"
#include "shell/settings/SettingsVars.h"

namespace {
constexpr int kTitleCol = 0;
constexpr int kFileCol = 1;
constexpr int kHelpContext = 100061;
}  // namespace

TUserDocsDlg::TUserDocsDlg(QWidget* parent, const std::array<std::string, 20>& titles,
                           const std::array<std::string, 20>& files)
    : QDialog(parent), titles_(titles), files_(files) {
  setObjectName(QStringLiteral("WebDocDlg"));
  setWindowTitle(QStringLiteral("User Documents"));
  SetDefFont(this);
  setMinimumWidth(550);
  setMaximumWidth(900);
  resize(700, 560);
  auto* layout = new QVBoxLayout(this);
  // FillGrid and TakeBack index the 20-entry arrays by row, so UserDocCount must not be more than
  // 20.
  grid_ = new QTableWidget(UserDocCount, 2, this);
  grid_->setObjectName(QStringLiteral("Grid1"));
  grid_->setFont(GetDialogFont());
  grid_->setHorizontalHeaderLabels({QStringLiteral("Title"), QStringLiteral("URL or File")});
  QStringList numbers;
  for (int r = 1; r <= UserDocCount; ++r) numbers << QString::number(r);
  grid_->setVerticalHeaderLabels(numbers);
  QFont fixed = GetDialogFont();
  fixed.setPointSizeF(std::max(1.0, fixed.pointSizeF() - 1));
  fixed.setBold(true);
  grid_->horizontalHeader()->setFont(fixed);
  grid_->verticalHeader()->setFont(fixed);
  grid_->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
  grid_->verticalHeader()->setSectionsMovable(true);
  grid_->setAlternatingRowColors(true);
  grid_->horizontalHeader()->setSectionResizeMode(kTitleCol, QHeaderView::Interactive);
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->setColumnWidth(kTitleCol, 220);
  layout->addWidget(grid_, 1);
  // filling_ stops FillGrid's own setItem calls from counting as user edits.
  connect(grid_, &QTableWidget::itemChanged, this, [this] {
    if (!filling_) changed_ = true;
  });
  // A moved row is a change, because TakeBack follows the shown order.
  connect(grid_->verticalHeader(), &QHeaderView::sectionMoved, this, [this] { changed_ = true; });

  auto* bar = new QHBoxLayout;
  const auto add = [&](const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    bar->addWidget(b);
    return b;
  };
  auto* help = add("btHelp", QStringLiteral("&Help"));
  connect(help, &QPushButton::clicked, this, [] { OpenHelpTopic(kHelpContext); });
  auto* undo = add("btUndo", QStringLiteral("&Undo changes"));
  // titles_ and files_ are never modified after construction, so Undo always goes back to the list
  // the dialog opened with.
  connect(undo, &QPushButton::clicked, this, &TUserDocsDlg::FillGrid);
  auto* browse = add("btBrowse", QStringLiteral("&Browse"));
  connect(browse, &QPushButton::clicked, this, &TUserDocsDlg::Browse);
  auto* paste = add("btPasteURL", QStringLiteral("&Paste URL"));
  connect(paste, &QPushButton::clicked, this, &TUserDocsDlg::PasteUrl);
  bar->addStretch(1);
  auto* ok = add("btOK", QStringLiteral("&OK"));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* cancel = add("btCancel", QStringLiteral("Ca&ncel"));
  // Cancel goes through the reject override, as Esc and closing the window do, so all three ask
  // before dropping changes.
  connect(cancel, &QPushButton::clicked, this, &TUserDocsDlg::reject);
  layout->addLayout(bar);
  ApplyEnterEscSetting(this);

  // Browse and Paste URL only act on the file column, so they are enabled only while it is
  // current.
  connect(grid_, &QTableWidget::currentCellChanged, this, [this] {
    Button(QStringLiteral("btBrowse"))->setEnabled(grid_->currentColumn() == kFileCol);
    UpdatePasteUrl();
  });
  // The clipboard is looked at now and then; it changes outside the program.
  auto* timer = new QTimer(this);
  connect(timer, &QTimer::timeout, this, &TUserDocsDlg::UpdatePasteUrl);
  timer->start(1000);
  FillGrid();
  grid_->setCurrentCell(0, kTitleCol);
  // Set again explicitly in case making cell (0, 0) current did not emit currentCellChanged.
  Button(QStringLiteral("btBrowse"))->setEnabled(false);
  UpdatePasteUrl();
}

QPushButton* TUserDocsDlg::Button(const QString& name) const { return findChild<QPushButton*>(name); }

void TUserDocsDlg::FillGrid() {
  filling_ = true;
  // Rows moved by the user go back to their places.
  QHeaderView* rows = grid_->verticalHeader();
  // Takes the logical rows in turn and moves each to the position of its own number. Rows already
  // placed stay put. For example, a shown order [2,0,1] becomes [0,2,1] and then [0,1,2].
  for (int visual = 0; visual < UserDocCount; ++visual) {
    const int from = rows->visualIndex(visual);
    if (from != visual) rows->moveSection(from, visual);
  }
  for (int r = 0; r < UserDocCount; ++r) {
    // setItem replaces the cell's earlier item, which the table deletes.
    grid_->setItem(r, kTitleCol, new QTableWidgetItem(QString::fromStdString(titles_[static_cast<std::size_t>(r)])));
    grid_->setItem(r, kFileCol, new QTableWidgetItem(QString::fromStdString(files_[static_cast<std::size_t>(r)])));
  }
  filling_ = false;
  changed_ = false;
}

void TUserDocsDlg::TakeBack(std::array<std::string, 20>& titles, std::array<std::string, 20>& files) const {
  std::vector<TUserDocRow> rows;
  const QHeaderView* header = grid_->verticalHeader();
  for (int visual = 0; visual < UserDocCount; ++visual) {
    // The row the user sees at this position, which after moves is not the row of that number.
    const int r = header->logicalIndex(visual);
    const auto text = [&](int col) {
      const QTableWidgetItem* item = grid_->item(r, col);
      // A missing item reads as an empty string; text is trimmed at both ends.
      return item ? item->text().trimmed().toStdString() : std::string();
    };
    rows.push_back({text(kTitleCol), text(kFileCol)});
  }
  PackUserDocs(rows, titles, files);
}

void TUserDocsDlg::UpdatePasteUrl() {
  // Both http and https addresses pass; the test is case-sensitive.
  const bool web = QApplication::clipboard()->text().startsWith(QStringLiteral("http"));
  Button(QStringLiteral("btPasteURL"))->setEnabled(web && grid_->currentColumn() == kFileCol);
}

void TUserDocsDlg::PasteUrl() {
  // With no current row (-1), row 0 is used.
  const int row = std::max(grid_->currentRow(), 0);
  grid_->item(row, kFileCol)->setText(QApplication::clipboard()->text().trimmed());
  // Moving to the title column disables Browse and Paste URL through currentCellChanged.
  grid_->setCurrentCell(row, kTitleCol);
}

void TUserDocsDlg::Browse() {
  const int row = std::max(grid_->currentRow(), 0);
  const QString chosen = QFileDialog::getOpenFileName(
      this, QStringLiteral("Find document file"), grid_->item(row, kFileCol)->text(),
      QStringLiteral("All files (*);;HTML pages (*.htm *.html);;Acrobat documents (*.pdf)"));
  // A cancelled file dialog leaves the cell as it was.
  if (chosen.isEmpty()) return;
  grid_->item(row, kFileCol)->setText(chosen);
  grid_->setCurrentCell(row, kTitleCol);
}

void TUserDocsDlg::reject() {
  // Asks only when something changed; any answer but Yes keeps the dialog open.
  if (changed_ && QuestionBox("Lose changes", "The changes to the documents list will be lost") != mrYes)
    return;
  QDialog::reject();
}

bool EditUserDocs(QWidget* parent) {
  // The dialog works on copies; AppSettings changes only when OK was pressed.
  TUserDocsDlg dlg(parent, AppSettings.DocTitles, AppSettings.DocFiles);
  if (dlg.exec() != QDialog::Accepted) return false;
  dlg.TakeBack(AppSettings.DocTitles, AppSettings.DocFiles);
  return true;
}
