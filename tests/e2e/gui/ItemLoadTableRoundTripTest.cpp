// The load table of each item kind (beam, column, post) shows an item's loads as its file
// holds them and gives them back as they were: every cell that takes an edit is confirmed
// again with the text it shows (as a user does who opens each cell and leaves it with
// Return), every row is entered and left, Apply, save, and the item's load lines in the
// saved project are the lines it had. Typed by keys, every cell takes typing the same way
// (replaced on typing, edited after F2), and Down from the beam's last load goes to the first
// free row. Each kind its own case; the load page of each is pictured.
#include <QPointer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <sstream>

#include "ItemSession.h"
#include "beam/LoadTable.h"
#include "beam/gui/BeamEditDialog.h"
#include "core/gui/EditingGrid.h"
#include "core/gui/ItemEditorDialog.h"
#include "core/gui/LoadTableModel.h"
#include "core/model/ItemLoadGrid.h"
#include "steel/gui/ColumnEditDialog.h"
#include "timber/gui/PostEditDialog.h"

namespace {

struct RoundTripCase {
  const char* name;
  const char* window;  // the item's sheet window
  int item;
  const char* loadKey;  // the keys of its load lines
  int nameCol, valueCol;  // its description column and its first load column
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
  // Keys to what has the keyboard (the table, or the cell editor they opened).
  static void Keys(const QString& text) {
    for (QChar ch : text) {
      QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
      txtest::Settle();
    }
  }
  static void Key(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
    txtest::Settle();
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

// The first row's description and load, each typed over by keys on the cell, then one more
// character added to the load after F2: the cells hold what was typed, and so does the file.
TEST_P(ItemLoadTableRoundTrip, KeysTypedOnAnyCellReplaceItsTextAndF2EditsIt) {
  const RoundTripCase& c = GetParam();
  ASSERT_NE(Sheet(c.window), nullptr);
  Trigger("acEdit");
  QPointer<TItemEditorDialog> dlg = c.open();
  ASSERT_NE(dlg.data(), nullptr);
  TEditingGrid* grid = c.grid(dlg);
  grid->setFocus();
  txtest::Settle();
  struct Typed {
    int col;
    const char* keys;
    const char* holds;
  };
  for (const Typed& t : {Typed{c.nameCol, "balcony edge", "balcony edge"}, Typed{c.valueCol, "2.5", "2.5"}}) {
    SCOPED_TRACE(t.keys);
    ASSERT_FALSE(grid->CellText(0, t.col).isEmpty()) << "the sample's first load has a text there";
    grid->setCurrentCell(0, t.col);
    txtest::Settle();
    ASSERT_EQ(grid->currentColumn(), t.col);
    Keys(QString::fromLatin1(t.keys));
    Key(Qt::Key_Return);
    EXPECT_EQ(grid->CellText(0, t.col).toStdString(), t.holds);
    // The caret may have gone on (a description leads to the load): back to the cell.
  }
  grid->setCurrentCell(0, c.valueCol);
  txtest::Settle();
  Key(Qt::Key_F2);
  Keys("5");
  Key(Qt::Key_Return);
  EXPECT_EQ(grid->CellText(0, c.valueCol).toStdString(), "2.55") << "F2 edits the text, the caret at its end";
  Picture(dlg, QString("typing_%1").arg(c.name));
  ASSERT_TRUE(dlg->Apply());
  txtest::Settle();
  Save();
  const std::string lines = LoadLines(SampleFile(), c.item, c.loadKey);
  EXPECT_NE(lines.find("balcony edge"), std::string::npos) << lines;
  EXPECT_NE(lines.find("2.55"), std::string::npos) << lines;
  if (!dlg.isNull()) dlg->close();
  txtest::Settle();
  EXPECT_EQ(ProgramComplaints(), "");
}

INSTANTIATE_TEST_SUITE_P(
    LoadTables, ItemLoadTableRoundTrip,
    ::testing::Values(RoundTripCase{"beam", "2: STEEL CHECK", 2, "^ld[0-9]", lcName, lcW1,
                                    [] { return static_cast<TItemEditorDialog*>(TLoadEditDlg::Open()); },
                                    [](TItemEditorDialog* d) { return static_cast<TLoadEditDlg*>(d)->Grid(); }},
                      RoundTripCase{"column", "6: COLUMN CHECK", 6, "^al[dlnop] ", lgName, lgDead,
                                    [] { return static_cast<TItemEditorDialog*>(TStanchEditDlg::Open()); },
                                    [](TItemEditorDialog* d) { return static_cast<TStanchEditDlg*>(d)->Grid(); }},
                      RoundTripCase{"post", "7: TIMBER POST", 7, "^tl[dlnop] ", lgName, lgDead,
                                    [] { return static_cast<TItemEditorDialog*>(TPostEditDlg::Open()); },
                                    [](TItemEditorDialog* d) { return static_cast<TPostEditDlg*>(d)->Grid(); }}),
    [](const ::testing::TestParamInfo<RoundTripCase>& i) { return std::string(i.param.name); });

// Down from each cell of the beam's last load goes to the first free row's first cell: the keys that
// follow make a point load there, and the last load stays as it was, in the table and in the
// saved file.
TEST_F(ItemSession, BeamTableDownFromTheLastLoadGoesToTheFirstFreeRow) {
  ASSERT_NE(Sheet("2: STEEL CHECK"), nullptr);
  Trigger("acEdit");
  QPointer<TLoadEditDlg> dlg = TLoadEditDlg::Open();
  ASSERT_NE(dlg.data(), nullptr);
  TEditingGrid* grid = dlg->Grid();
  const TLoadTable& table = dlg->Table();
  int last = 0;
  for (int r = 1; r <= table.RowCount(); ++r)
    if (TLoadTable::HoldsLoad(table.Row(r))) last = r;
  ASSERT_GT(last, 0);
  ASSERT_LT(last, table.RowCount());
  const BmDataRec kept = table.Row(last);
  for (int col : {int(lcType), int(lcName), int(lcW1), int(lcStart), int(lcW2), int(lcEnd)}) {
    SCOPED_TRACE(col);
    grid->setFocus();
    grid->setCurrentCell(last - 1, col);
    txtest::Settle();
    if (grid->currentRow() != last - 1) continue;  // a cell the load does not use: never reached
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    txtest::Settle();
    EXPECT_EQ(grid->currentRow(), last) << "Down from the last load does not reach the first free row";
    EXPECT_EQ(grid->currentColumn(), int(lcType)) << "Down from the last load does not reach the free row's first cell";
    EXPECT_TRUE(grid->model()->index(grid->currentRow(), grid->currentColumn()).flags() & Qt::ItemIsEditable)
        << "the caret landed on a cell that takes no typing";
  }
  // The keys that follow start a load in the free row.
  grid->setCurrentCell(last - 1, lcType);
  txtest::Settle();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  txtest::Settle();
  for (const char* k : {"P", "D"}) {
    QTest::keyClick(QApplication::focusWidget(), k[0]);
    txtest::Settle();
  }
  EXPECT_EQ(table.Row(last + 1).TypChar, 'P');
  EXPECT_EQ(table.Row(last).TypChar, kept.TypChar);
  EXPECT_EQ(table.Row(last).DurChar, kept.DurChar);
  EXPECT_EQ(table.Row(last).LdName, kept.LdName);
  Picture(dlg, "typing_down_to_free_row");
  if (!dlg.isNull()) {
    dlg->Undo();
    dlg->close();
  }
  txtest::Settle();
}
