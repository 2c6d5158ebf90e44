// Add item(s) from another project over the sample, from a copy of the sample: the column
// (item 6) is ticked alone, and it takes the roof beam's reaction (item 1). Asked whether to
// add the beam as well, the user answers No: the column comes in on its own, its reference
// to the beam marked refused ("#?R"), never pointing at an item of the open project, and it
// is saved so. The box closed without an answer adds nothing.
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>

#include "SampleSession.h"
#include "shell/gui/ImportDialog.h"
#include "steel/column/Stanchion.h"

namespace fs = std::filesystem;

TEST_F(SampleSession, AddingAnItemWithoutTheItemItTakesLoadsFromMarksTheReferenceRefused) {
  const fs::path other = fs::path(SampleFile()).parent_path() / "Other";
  fs::create_directories(other);
  fs::copy_file(SampleFile(), other / "Job.txv");

  TImportDialog dialog(other.string(), "TXV", &Win());
  dialog.show();
  dialog.LoadFile((other / "Job.txv").string());
  ASSERT_EQ(dialog.ItemsList()->count(), 9);
  Forget();

  // The question closed without an answer: nothing is added and the tick stays.
  dialog.ItemsList()->item(5)->setCheckState(Qt::Checked);
  Messages().QueueAnswers({mrCancel});
  dialog.AddButton()->click();
  txtest::SpinUntil(Idle);
  EXPECT_TRUE(Messages().Contains("loads or links from item 1 of that project, which is not chosen"));
  EXPECT_EQ(ItemCount(), 9);
  EXPECT_EQ(dialog.ItemsList()->item(5)->checkState(), Qt::Checked);

  // No: the column is added alone.
  Messages().QueueAnswers({mrNo});
  dialog.AddButton()->click();
  ASSERT_TRUE(txtest::SpinUntil([] { return Idle() && ItemCount() == 10; })) << ItemCount();
  Picture(&dialog, "menu_import_refused");
  dialog.close();
  txtest::Settle();
  auto* column = dynamic_cast<TBaseStanchion*>(ItemList->ItemAt(9));
  ASSERT_NE(column, nullptr);
  ASSERT_FALSE(column->Data->LoadList.empty());
  bool refused = false;
  for (const auto& load : column->Data->LoadList)
    if (load->fData.LdName == "roof beam") {
      refused = load->fData.DeadXP.find("#?R2D") != std::string::npos;
      EXPECT_FLOAT_EQ(load->Dead, 0.0f) << load->fData.DeadXP;
    }
  EXPECT_TRUE(refused) << "the reference to the beam left behind is not marked refused";

  Trigger("acFileSave");
  const std::string saved = txtest::ReadFileBytes(SampleFile());
  const std::size_t item10 = saved.find("Item 10=");
  ASSERT_NE(item10, std::string::npos) << saved;
  EXPECT_NE(saved.find("#?R2D", item10), std::string::npos) << saved.substr(item10);
}
