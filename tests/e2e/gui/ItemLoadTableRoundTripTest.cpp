// The load table of each item kind (beam, column, post) shows an item's loads as its file
// holds them and gives them back as they were: every cell that takes an edit is confirmed
// again with the text it shows (as a user does who opens each cell and leaves it with
// Return), every row is entered and left, Apply, save, and the item's load lines in the
// saved project are the lines it had. Each kind its own case; the load page of each is
// pictured.
#include <QPointer>
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <sstream>

#include "ItemSession.h"
#include "beam/gui/BeamEditDialog.h"
#include "core/gui/EditingGrid.h"
#include "core/gui/ItemEditorDialog.h"
#include "core/gui/LoadTableModel.h"
#include "steel/gui/ColumnEditDialog.h"
#include "timber/gui/PostEditDialog.h"

namespace {

struct RoundTripCase {
  const char* name;
  const char* window;  // the item's sheet window
  int item;
  const char* loadKey;  // the keys of its load lines
  std::function<TItemEditorDialog*()> open;
  std::function<TEditingGrid*(TItemEditorDialog*)> grid;
};

// The load lines of item n in a saved project (those whose key matches loadKey), in order.
std::string LoadLines(const std::string& file, int n, const char* loadKey) {
  const std::string s = txtest::ReadFileBytes(file);
  const std::size_t from = s.find("Item " + std::to_string(n) + "=");
  if (from == std::string::npos) return "no item " + std::to_string(n);
  std::istringstream item(s.substr(from, s.find("{=================", from) - from));
  const std::regex key(loadKey);
  std::string out, line;
  while (std::getline(item, line))
    if (std::regex_search(line, key)) out += line + "\n";
  return out;
}

}  // namespace

class ItemLoadTableRoundTrip : public ItemSession, public ::testing::WithParamInterface<RoundTripCase> {
 protected:
  void Save() {
    Trigger("acFileSave");
    ASSERT_TRUE(txtest::SpinUntil(Idle));
  }
};

TEST_P(ItemLoadTableRoundTrip, EveryCellConfirmedAsShownKeepsTheFileLines) {
  const RoundTripCase& c = GetParam();
  Save();
  const std::string before = LoadLines(SampleFile(), c.item, c.loadKey);
  ASSERT_EQ(before.find("no item"), std::string::npos) << before;
  ASSERT_NE(before, "");
  ASSERT_NE(Sheet(c.window), nullptr);
  Trigger("acEdit");
  QPointer<TItemEditorDialog> dlg = c.open();
  ASSERT_NE(dlg.data(), nullptr);
  TEditingGrid* grid = c.grid(dlg);
  QAbstractItemModel* cells = grid->model();
  ASSERT_NE(qobject_cast<TLoadTableModel*>(cells), nullptr);
  grid->setFocus();
  grid->setCurrentCell(0, 1);
  Picture(dlg, QString("item_load_table_%1").arg(c.name));
  int confirmed = 0;
  for (int r = 0; r < cells->rowCount(); ++r) {
    grid->setCurrentCell(r, 1);
    txtest::Settle();
    for (int col = 1; col < cells->columnCount(); ++col) {
      const QModelIndex at = cells->index(r, col);
      if (!(at.flags() & Qt::ItemIsEditable)) continue;
      ASSERT_TRUE(cells->setData(at, QVariantList{at.data(Qt::EditRole).toString(), QString()},
                                 TLoadTableModel::ConfirmRole));
      ++confirmed;
    }
  }
  grid->setCurrentCell(0, 1);
  txtest::Settle();
  EXPECT_GT(confirmed, cells->rowCount());
  ASSERT_TRUE(dlg->Apply());
  txtest::Settle();
  Save();
  EXPECT_EQ(LoadLines(SampleFile(), c.item, c.loadKey), before);
  if (!dlg.isNull()) dlg->close();
  txtest::Settle();
  EXPECT_EQ(ProgramComplaints(), "");
}

INSTANTIATE_TEST_SUITE_P(
    LoadTables, ItemLoadTableRoundTrip,
    ::testing::Values(RoundTripCase{"beam", "2: STEEL CHECK", 2, "^ld[0-9]",
                                    [] { return static_cast<TItemEditorDialog*>(TLoadEditDlg::Open()); },
                                    [](TItemEditorDialog* d) { return static_cast<TLoadEditDlg*>(d)->Grid(); }},
                      RoundTripCase{"column", "6: COLUMN CHECK", 6, "^al[dlnop] ",
                                    [] { return static_cast<TItemEditorDialog*>(TStanchEditDlg::Open()); },
                                    [](TItemEditorDialog* d) { return static_cast<TStanchEditDlg*>(d)->Grid(); }},
                      RoundTripCase{"post", "7: TIMBER POST", 7, "^tl[dlnop] ",
                                    [] { return static_cast<TItemEditorDialog*>(TPostEditDlg::Open()); },
                                    [](TItemEditorDialog* d) { return static_cast<TPostEditDlg*>(d)->Grid(); }}),
    [](const ::testing::TestParamInfo<RoundTripCase>& i) { return std::string(i.param.name); });
