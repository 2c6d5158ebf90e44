// The one table model of the load tables: what a cell shows and how it is drawn follow from
// the rows alone, with one colour rule for every item kind; a confirmed text reaches the
// owner with its row and column; rows added at the end keep the view's current cell.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBrush>
#include <QPalette>
#include <string>
#include <vector>

#include "core/gui/EditingGrid.h"
#include "core/gui/LoadTableModel.h"

namespace {

// Rows of three columns (number, key, load); each cell's look is set by the test, and the
// current row the model passes is recorded.
struct Rows : TLoadTableRows {
  int rows = 3;
  std::vector<TLoadCellLook> looks = std::vector<TLoadCellLook>(3, TLoadCellLook::Plain);
  mutable int seenCurrent = -1;
  int RowCount() const override { return rows; }
  int ColumnCount() const override { return 3; }
  std::string Header(int col) const override { return col == 0 ? "#" : col == 1 ? "Pos" : "Load"; }
  std::string Text(int row, int col) const override {
    return col == 0 ? std::to_string(row) : col == 1 ? "A" : "L" + std::to_string(row);
  }
  TLoadCellLook Look(int row, int col, int currentRow) const override {
    seenCurrent = currentRow;
    return col == 2 ? looks[static_cast<std::size_t>(row - 1) % looks.size()] : TLoadCellLook::Plain;
  }
  bool TakesEdit(int row, int) const override { return row != 2; }
  int MaxLength(int) const override { return 24; }
  int NameColumn() const override { return 2; }
  bool KeyColumn(int col) const override { return col == 1; }
};

// The table's own colour white for the test's figures.
struct WhiteTable {
  QPalette kept = QApplication::palette();
  WhiteTable() {
    QPalette p = kept;
    p.setColor(QPalette::Base, Qt::white);
    QApplication::setPalette(p);
  }
  ~WhiteTable() { QApplication::setPalette(kept); }
};

struct LookCase {
  const char* name;
  TLoadCellLook look;
  bool brush;
  QColor colour;
};

class LoadCellColour : public ::testing::TestWithParam<LookCase> {};

// Worked from the rule: one tenth darker than white is 255 x 0.9 = 229.5, rounded half to
// even 230; magenta lightened by five tenths is 0 + 255 x 0.5 = 127.5 in green, 128.
TEST_P(LoadCellColour, FollowsTheOneRule) {
  WhiteTable white;
  Rows rows;
  rows.looks = {GetParam().look};
  TLoadTableModel model(rows, {}, nullptr);
  const QVariant back = model.index(0, 2).data(Qt::BackgroundRole);
  ASSERT_EQ(back.isValid(), GetParam().brush);
  if (GetParam().brush) {
    EXPECT_EQ(back.value<QBrush>().color(), GetParam().colour);
  }
}

INSTANTIATE_TEST_SUITE_P(LoadTableModel, LoadCellColour,
                         ::testing::Values(LookCase{"plain", TLoadCellLook::Plain, false, QColor()},
                                           LookCase{"not_applicable", TLoadCellLook::NotApplicable, true,
                                                    QColor(230, 230, 230)},
                                           LookCase{"missing", TLoadCellLook::Missing, true, QColor(255, 128, 255)}),
                         [](const ::testing::TestParamInfo<LookCase>& i) { return std::string(i.param.name); });

TEST(LoadTableModel, ShowsTheRowsTextsHeadersAndWhatTakesAnEdit) {
  Rows rows;
  TLoadTableModel model(rows, {}, nullptr);
  ASSERT_EQ(model.rowCount(), 3);
  ASSERT_EQ(model.columnCount(), 3);
  EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Pos");
  EXPECT_EQ(model.headerData(2, Qt::Vertical, Qt::DisplayRole).toInt(), 3);
  EXPECT_EQ(model.index(2, 2).data().toString(), "L3");
  EXPECT_EQ(model.index(0, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignRight | Qt::AlignVCenter);
  EXPECT_EQ(model.index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::Alignment(Qt::AlignCenter));
  // The row numbers are never edited nor selected; a cell the rows refuse is not edited.
  EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
  EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsSelectable);
  EXPECT_TRUE(model.flags(model.index(0, 2)) & Qt::ItemIsEditable);
  EXPECT_FALSE(model.flags(model.index(1, 2)) & Qt::ItemIsEditable);
}

TEST(LoadTableModel, AConfirmedTextReachesTheOwnerWithItsRowFromOne) {
  Rows rows;
  std::vector<std::string> told;
  TLoadTableModel model(rows, [&](int row, int col, const std::string& text, const std::string& picked) {
    told.push_back(std::to_string(row) + "/" + std::to_string(col) + " " + text + " [" + picked + "]");
  }, nullptr);
  EXPECT_TRUE(model.setData(model.index(1, 2), QVariantList{"12.5", ""}, TLoadTableModel::ConfirmRole));
  EXPECT_TRUE(model.setData(model.index(0, 2), QVariantList{"Roof", "Roof|P|D|1.5"}, TLoadTableModel::ConfirmRole));
  EXPECT_TRUE(model.setData(model.index(2, 1), QString("1"), Qt::EditRole));
  EXPECT_EQ(told, (std::vector<std::string>{"2/2 12.5 []", "1/2 Roof [Roof|P|D|1.5]", "3/1 1 []"}));
}

// The current row reaches the rows' look (a missing value is not marked on it), and rows
// added at the end leave the current cell where it was.
TEST(LoadTableModel, TheViewsCurrentRowIsPassedAndRowsGrowUnderIt) {
  Rows rows;
  TLoadTableModel model(rows, {}, nullptr);
  TEditingGrid view;
  view.setModel(&model);
  view.setCurrentCell(1, 2);
  (void)model.index(0, 2).data(Qt::BackgroundRole);
  EXPECT_EQ(rows.seenCurrent, 2);
  rows.rows = 5;
  model.Refresh();
  EXPECT_EQ(view.rowCount(), 5);
  EXPECT_EQ(view.currentRow(), 1);
  EXPECT_EQ(view.currentColumn(), 2);
  EXPECT_EQ(view.CellText(4, 2), "L5");
}

}  // namespace
