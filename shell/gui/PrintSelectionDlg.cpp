/*
 * Shows a TPrintSelection as a tree of ticks and edits its own copy of it. The tree has the
 * summary first, then one top-level row per item in list order, each with a child row per print
 * option carrying its bit. Ticks the user changes reach TakeTick through itemChanged and are
 * written into the choice. The buttons change the choice itself, and ShowChoice then sets every
 * tick from it, with showing_ raised so those changes are not read back. EditPrintSelection builds
 * the choice from the open project, runs the dialog and, on OK, hands the choice to
 * ApplyPrintSelection.
 */
#include "shell/gui/PrintSelectionDlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "core/UserMessages.h"
#include "core/gui/DialogHelpers.h"
#include "core/gui/QtConvert.h"
#include "core/items/ItemList.h"
#include "core/model/DesignData.h"

namespace {

// The topic of the project summary and the print-project list.
constexpr int kHelpContext = 100014;
// Each row keeps the index of its item (-1 for the summary) and its option bit (0 on an
// item's own row).
constexpr int kIndexRole = Qt::UserRole;
// Bit 0 marks a row that is not an option (the summary or an item's own row), so TakeTick writes
// no option bit for it.
constexpr int kBitRole = Qt::UserRole + 1;

Qt::CheckState Tick(bool on) { return on ? Qt::Checked : Qt::Unchecked; }

}  // namespace

TPrintSelectionDlg::TPrintSelectionDlg(TPrintSelection choice, QWidget* parent)
    : QDialog(parent), choice_(std::move(choice)) {
  setObjectName(QStringLiteral("PrintSelectionDlg"));
  setWindowTitle(QStringLiteral("PRINT PROJECT: ITEMS TO PRINT"));
  SetDefFont(this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Tick the sheets to print with the project:"), this));

  tree_ = new QTreeWidget(this);
  tree_->setObjectName(QStringLiteral("tvItems"));
  tree_->setHeaderHidden(true);
  tree_->setColumnCount(1);
  tree_->setRootIsDecorated(true);
  tree_->setUniformRowHeights(true);
  // The summary is top-level row 0, which puts item i at top-level row i + 1; ItemRow relies on
  // that offset.
  summaryRow_ = new QTreeWidgetItem(tree_, {QStringLiteral("Project Summary")});
  summaryRow_->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
  summaryRow_->setData(0, kIndexRole, -1);
  summaryRow_->setData(0, kBitRole, 0);
  for (std::size_t i = 0; i < choice_.Items.size(); ++i) {
    const TPrintItemChoice& item = choice_.Items[i];
    auto* row = new QTreeWidgetItem(tree_, {Q(item.Line)});
    row->setData(0, kIndexRole, static_cast<int>(i));
    row->setData(0, kBitRole, 0);
    if (item.Options.empty()) {
      // Nothing of this item can be printed: shown, greyed, without a tick.
      row->setFlags(Qt::ItemIsSelectable);
      row->setToolTip(0, QStringLiteral("This item has no sheets to print"));
      continue;
    }
    // With auto-tristate the item's own tick follows its options (all, none or some). Ticking it
    // sets every option, and each of those changes reaches TakeTick by itself.
    row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
    for (const TPrintOption& option : item.Options) {
      auto* sub = new QTreeWidgetItem(row, {Q(option.Name)});
      sub->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
      sub->setData(0, kIndexRole, static_cast<int>(i));
      sub->setData(0, kBitRole, option.Bit);
      sub->setCheckState(0, Tick(item.IsOn(option.Bit)));
    }
  }
  summaryRow_->setCheckState(0, Tick(choice_.Summary));
  tree_->expandAll();
  layout->addWidget(tree_, 1);

  auto* row = new QHBoxLayout;
  btTickAll_ = new QPushButton(QStringLiteral("Tick &all"), this);
  btClearAll_ = new QPushButton(QStringLiteral("&Clear all"), this);
  btDefaults_ = new QPushButton(QStringLiteral("&Defaults"), this);
  btDefaults_->setToolTip(QStringLiteral("Each item's sheets as a new item of its kind marks them"));
  row->addWidget(btTickAll_);
  row->addWidget(btClearAll_);
  row->addWidget(btDefaults_);
  row->addStretch(1);
  lbCount_ = new QLabel(this);
  lbCount_->setObjectName(QStringLiteral("lbCount"));
  row->addWidget(lbCount_);
  layout->addLayout(row);
  layout->addLayout(HelpOkCancelRow(this, kHelpContext));

  connect(btTickAll_, &QPushButton::clicked, this, [this] {
    choice_.TickAll();
    ShowChoice();
  });
  connect(btClearAll_, &QPushButton::clicked, this, [this] {
    choice_.ClearAll();
    ShowChoice();
  });
  connect(btDefaults_, &QPushButton::clicked, this, [this] {
    choice_.ResetToDefaults();
    ShowChoice();
  });
  // Connected only after every initial tick is set, so building the tree writes nothing back into
  // choice_.
  connect(tree_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* r, int) { TakeTick(r); });
  ApplyEnterEscSetting(this);
  ShowCount();

  // Wide enough for the longest line, tall enough for the rows up to most of the screen.
  tree_->resizeColumnToContents(0);
  // One row for the summary, one per item and one per option; for example, two items with 3 and 0
  // options give 1 + 2 + 3 = 6 rows.
  const int rows = 1 + static_cast<int>(choice_.Items.size()) + [this] {
    int n = 0;
    for (const TPrintItemChoice& item : choice_.Items) n += static_cast<int>(item.Options.size());
    return n;
  }();
  // sizeHintForRow gives no positive height when it cannot measure a row; the font height plus 4
  // stands in then.
  const int rowHeight = tree_->sizeHintForRow(0) > 0 ? tree_->sizeHintForRow(0) : fontMetrics().height() + 4;
  // For example, a column 500 wide gives 560, inside 420..900; 6 rows of 20 give 260, which the
  // clamp raises to 300.
  resize(std::clamp(tree_->columnWidth(0) + 60, 420, 900), std::clamp(rows * rowHeight + 140, 300, 700));
}

QTreeWidgetItem* TPrintSelectionDlg::ItemRow(int index) const {
  // With 3 items there are 4 top-level rows: index 2 gives row 3, while index 3 or -1 gives
  // nullptr.
  if (index < 0 || index + 1 >= tree_->topLevelItemCount()) return nullptr;
  return tree_->topLevelItem(index + 1);
}

QTreeWidgetItem* TPrintSelectionDlg::OptionRow(int index, int bit) const {
  QTreeWidgetItem* row = ItemRow(index);
  if (row == nullptr) return nullptr;
  // The first option row whose bit matches is returned.
  for (int i = 0; i < row->childCount(); ++i)
    if (row->child(i)->data(0, kBitRole).toInt() == bit) return row->child(i);
  return nullptr;
}

void TPrintSelectionDlg::ShowChoice() {
  // Setting ticks fires itemChanged for each one; showing_ makes TakeTick skip them, since they
  // already match the choice.
  showing_ = true;
  summaryRow_->setCheckState(0, Tick(choice_.Summary));
  for (std::size_t i = 0; i < choice_.Items.size(); ++i) {
    QTreeWidgetItem* row = ItemRow(static_cast<int>(i));
    for (int k = 0; row != nullptr && k < row->childCount(); ++k) {
      QTreeWidgetItem* sub = row->child(k);
      sub->setCheckState(0, Tick(choice_.Items[i].IsOn(sub->data(0, kBitRole).toInt())));
    }
  }
  showing_ = false;
  ShowCount();
}

// A tick the user changed (an item's own row ticks or clears its options, which come here
// one by one).
void TPrintSelectionDlg::TakeTick(QTreeWidgetItem* row) {
  if (showing_ || row == nullptr) return;
  const int index = row->data(0, kIndexRole).toInt();
  const int bit = row->data(0, kBitRole).toInt();
  const bool on = row->checkState(0) == Qt::Checked;
  // A partly ticked row counts as off here, but only item rows can be partly ticked, and their bit
  // 0 keeps them out of the choice.
  if (index < 0)
    choice_.Summary = on;
  else if (bit != 0 && index < static_cast<int>(choice_.Items.size()))
    choice_.Items[static_cast<std::size_t>(index)].Set(bit, on);
  ShowCount();
}

void TPrintSelectionDlg::ShowCount() {
  const int n = choice_.SheetCount();
  lbCount_->setText(n == 0   ? QStringLiteral("Nothing ticked")
                    : n == 1 ? QStringLiteral("1 sheet ticked")
                             : QStringLiteral("%1 sheets ticked").arg(n));
}

bool EditPrintSelection(QWidget* parent, const std::function<int(TPrintSelectionDlg&)>& run) {
  // With no project open the dialog is not shown, and the result is false.
  if (ItemList == nullptr) return false;
  try {
    TPrintSelectionDlg dlg(ReadPrintSelection(*ItemList, ProjectInfo.PrtPrjIncSummary), parent);
    // run, when set, answers the dialog in place of exec; any result but Accepted leaves the
    // project unchanged.
    if ((run ? run(dlg) : dlg.exec()) != QDialog::Accepted) return false;
    ApplyPrintSelection(dlg.Choice());
    return true;
  } catch (const std::exception& e) {
    // An exception from reading or applying the choice ends in this warning and false, so the
    // caller sees no change.
    WarningBox("Print Error", "Error encountered while choosing the items to print", e.what());
    return false;
  }
}
