// The section families a column may be designed from ("au [use section types]") are the
// user's choice, kept whatever check order is chosen: the sample's column (item 6, checked as
// a 203x203x46 UC) read with three families chosen, edited in its dialog with "Check->" or a
// design order chosen and applied, and the project saved; the file on disk names the same
// families, and the dialog shows them ticked (greyed out while the column is checked).
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ItemSession.h"
#include "steel/SteelCatalogue.h"
#include "steel/column/ColumnPage.h"
#include "steel/gui/ColumnEditDialog.h"
#include "support/EachRow.h"

namespace fs = std::filesystem;

namespace {

// The line of text that starts with head ("" when none does).
std::string LineWith(const std::string& text, const std::string& head) {
  const std::size_t at = text.find(head);
  if (at == std::string::npos) return {};
  return text.substr(at, text.find('\r', at) - at);
}

struct TOrderCase {
  const char* name;
  const char* fileOrder;  // the "ao" line the file holds
  bool check;             // the order chosen in the dialog: "Check->" or the lightest section
  const char* savedOrder;
};

}  // namespace

class ItemColumnFamilies : public ItemSession {
 protected:
  void OpenWithFamilies(const std::string& families, const std::string& order) {
    std::string text = txtest::ReadFileBytes(SampleFile());
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"au [use section types]=C\r\n",
                                                                       "au [use section types]=" + families + "\r\n"},
                                   {"ao [check]=0\r\n", order + "\r\n"}}) {
      const std::size_t at = text.find(from);
      ASSERT_NE(at, std::string::npos) << from;
      text.replace(at, from.size(), to);
    }
    file_ = fs::path(SampleFile()).parent_path() / "Families.txv";
    txtest::WriteFileBytes(file_, text);
    if (Win().PrjNotSaved()) Messages().QueueAnswer(mrNo);
    Win().OpenFile(file_.string());
    ASSERT_TRUE(txtest::SpinUntil([] { return Idle() && ItemCount() >= 6; }));
    txtest::Settle();
  }

  // The families ticked in the dialog, by code.
  static std::string Ticked(TStanchEditDlg* dlg) {
    const std::string shown = ColumnFamilyCodes(SelSecTypes);
    std::string out;
    for (std::size_t i = 0; i < dlg->FamilyBoxes().size() && i < shown.size(); ++i)
      if (dlg->FamilyBoxes()[i]->isChecked()) out += shown[i];
    return out;
  }

  fs::path file_;
};

// Three families chosen in the file; the column's location changed in the
// dialog and applied with the order of each row, then saved.
TEST_F(ItemColumnFamilies, ApplyKeepsTheFamiliesReadFromTheFileWhateverTheOrder) {
  const std::string shown = ColumnFamilyCodes(SelSecTypes);
  ASSERT_NE(shown.find('C'), std::string::npos) << shown;
  // UB, UC and PFC (open sections: no advice on hollow sections in S275), in the dialog's order.
  std::string families;
  for (char c : shown)
    if (c == 'B' || c == 'C' || c == 'P') families += c;
  ASSERT_EQ(families.size(), 3u) << shown;
  const TOrderCase rows[] = {
      {"checked, applied checked", "ao [check]=0", true, "ao [check]=0"},
      {"designed, applied checked", "ao [sel min weight]=1", true, "ao [check]=0"},
      {"checked, applied designed", "ao [check]=0", false, "ao [sel min weight]=1"},
  };
  txtest::EachRow(rows, [&](const TOrderCase& row) {
    SCOPED_TRACE(row.name);
    ASSERT_NO_FATAL_FAILURE(OpenWithFamilies(families, row.fileOrder));
    ASSERT_NE(Sheet("6: COLUMN"), nullptr);
    Trigger("acEdit");
    TStanchEditDlg* dlg = TStanchEditDlg::Open();
    ASSERT_NE(dlg, nullptr);
    dlg->Pages()->setCurrentIndex(1);
    txtest::Settle();
    // The choice read is shown ticked, greyed out while the column is checked.
    EXPECT_EQ(Ticked(dlg), families);
    (row.check ? dlg->CheckButton() : dlg->WeightButton())->click();
    for (QCheckBox* box : dlg->FamilyBoxes()) EXPECT_EQ(box->isEnabled(), !row.check && !box->text().isEmpty());
    EXPECT_EQ(Ticked(dlg), families);
    Picture(dlg, QString("item_column_families_%1").arg(row.check ? "check" : "design"));
    txtest::TypeInto(dlg->LocationEdit(), "Grid C4");
    ASSERT_TRUE(dlg->ApplyButton()->isEnabled());
    dlg->ApplyButton()->click();
    ASSERT_TRUE(txtest::SpinUntil(Idle));
    txtest::Settle();
    EXPECT_EQ(Ticked(dlg), families) << "after Apply";
    dlg->CloseButton()->click();
    ASSERT_TRUE(txtest::SpinUntil([] { return TStanchEditDlg::Open() == nullptr || !TStanchEditDlg::Open()->isVisible(); }));
    Trigger("acFileSave");
    ASSERT_FALSE(Win().PrjNotSaved());
    const std::string saved = txtest::ReadFileBytes(file_);
    EXPECT_EQ(LineWith(saved, "aj [location]=Grid C"), "aj [location]=Grid C4");
    EXPECT_EQ(LineWith(saved, "au [use section types]="), "au [use section types]=" + families);
    EXPECT_EQ(LineWith(saved, "ao ["), row.savedOrder);
  });
  EXPECT_EQ(ProgramComplaints(), "");
}
