// The masonry strength dialog: what the controls build, what comes back on OK and Cancel,
// and an offscreen picture of it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "core/gui/ModalHelper.h"
#include "beam/gui/MasonryStrengthDialog.h"
#include "core/UserMessages.h"

namespace {

QString OutputFolder() {
  QDir dir(QCoreApplication::applicationDirPath());
  dir.cdUp();
  dir.mkpath("beam-dialogs");
  return dir.filePath("beam-dialogs");
}

class MasonryDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = LastMasonryRef; }
  void TearDown() override { LastMasonryRef = saved_; }
  std::string saved_;
};

}  // namespace

TEST_F(MasonryDialogTest, ControlsBuildTheReferenceAndTheStrength) {
  TBrickDialog dlg;
  // Starts as mortar (i), brick, 7.0, normal: (i) brick 7 = 2.5 + 0.4 x 1.5 = 3.1; /3.5.
  EXPECT_EQ(dlg.BuiltRef(), "00000_7.00_100");
  EXPECT_EQ(dlg.Result()->text(), "0.886");
  EXPECT_FALSE(dlg.BlockThk()->isEnabled());
  EXPECT_EQ(dlg.UnitStrength()->count(), 8);

  // A solid block 140 thick of 7.3, mortar (iii), Class 1, special construction:
  // 5.3388 x 1.25 / 2.8 = 2.383.
  dlg.MortarButton(2)->click();
  dlg.TypeButton(2)->click();
  EXPECT_TRUE(dlg.BlockThk()->isEnabled());
  EXPECT_EQ(dlg.UnitStrength()->count(), 9);  // the block strengths
  EXPECT_EQ(dlg.UnitStrength()->currentText(), "7.0");  // the typed strength stays
  dlg.BlockThk()->setCurrentText("140");
  dlg.UnitStrength()->setEditText("7.3");
  dlg.EnhancementButton(1)->click();
  dlg.ConstButton(true)->click();
  EXPECT_EQ(dlg.BuiltRef(), "22110_7.30_140");
  EXPECT_EQ(dlg.Result()->text(), "2.383");
  EXPECT_TRUE(dlg.Warning()->text().isEmpty());

  // A weak unit: the reference keeps its 14 characters, the dialog warns and shows the 0.7
  // N/mm2 the bearings will design with, not the table's nothing.
  dlg.UnitStrength()->setEditText("0.5");
  EXPECT_EQ(dlg.BuiltRef(), "22110_0.50_140");
  EXPECT_EQ(dlg.Result()->text(), "0.700");
  EXPECT_FALSE(dlg.Warning()->text().isEmpty());
}

// A unit strength that cannot be read ("12,5" on a desktop writing a decimal point was read as
// 125 N/mm2, a unit off the table's top) gives no result: the dialog names the field and OK
// waits for a strength that can be read. 7.0 reads again: (i) brick 7 = 3.1, / 3.5 = 0.886,
// and OK is back.
TEST_F(MasonryDialogTest, AUnitStrengthThatCannotBeReadGivesNoResult) {
  TBrickDialog dlg;
  for (const char* typed : {"12,5", "2x", "5W", "-5"}) {
    dlg.UnitStrength()->setEditText(typed);
    EXPECT_FALSE(dlg.OKButton()->isEnabled()) << typed;
    EXPECT_TRUE(dlg.Result()->text().isEmpty()) << typed;
    EXPECT_TRUE(dlg.Warning()->text().startsWith(QString("The compressive strength of unit \"") + typed + "\" cannot be read"))
        << dlg.Warning()->text().toStdString();
  }
  dlg.UnitStrength()->setEditText("7.0");
  EXPECT_TRUE(dlg.OKButton()->isEnabled());
  EXPECT_EQ(dlg.Result()->text(), "0.886");  // as at the start: 3.1/3.5
  EXPECT_TRUE(dlg.Warning()->text().isEmpty());
}

TEST_F(MasonryDialogTest, SetFromAReference) {
  TBrickDialog dlg;
  dlg.SetFromRef("31201_10.4_190");
  EXPECT_TRUE(dlg.MortarButton(3)->isChecked());
  EXPECT_TRUE(dlg.TypeButton(1)->isChecked());
  EXPECT_TRUE(dlg.EnhancementButton(2)->isChecked());
  EXPECT_TRUE(dlg.ConstButton(false)->isChecked());
  EXPECT_TRUE(dlg.MfrButton(true)->isChecked());
  EXPECT_EQ(dlg.UnitStrength()->currentText(), "10.4");
  EXPECT_EQ(dlg.BlockThk()->currentText(), "190");
  EXPECT_EQ(dlg.BuiltRef(), "31201_10.4_190");
}

TEST_F(MasonryDialogTest, OkAndCancel) {
  LastMasonryRef = "20000_7.00_000";
  // Cancel: LastMasonryRef stays, the reference comes back as the dialog built it.
  std::string ref = "10000_20.0_000";
  OnModal([](QWidget* w) { static_cast<TBrickDialog*>(w)->CancelButton()->click(); });
  EXPECT_EQ(MasonryStrengthDialog(ref), mrCancel);
  EXPECT_EQ(ref, "10000_20.0_100");
  EXPECT_EQ(LastMasonryRef, "20000_7.00_000");

  // An empty reference starts from the last one; OK keeps the choice as the last one.
  ref.clear();
  OnModal([](QWidget* w) {
    auto* dlg = static_cast<TBrickDialog*>(w);
    dlg->MortarButton(1)->click();
    dlg->OKButton()->click();
  });
  EXPECT_EQ(MasonryStrengthDialog(ref), mrOk);
  EXPECT_EQ(ref, "10000_7.00_100");
  EXPECT_EQ(LastMasonryRef, "10000_7.00_100");
}

TEST_F(MasonryDialogTest, RendersToAPng) {
  TBrickDialog dlg;
  dlg.SetFromRef("22110_7.30_140");
  dlg.show();
  QApplication::processEvents();
  const QString file = OutputFolder() + "/masonry_strength_dialog.png";
  ASSERT_TRUE(dlg.grab().toImage().save(file));
  dlg.SetFromRef("21000_2.50_100");
  QApplication::processEvents();
  ASSERT_TRUE(dlg.grab().toImage().save(OutputFolder() + "/masonry_strength_dialog_weak_unit.png"));
  dlg.hide();
}
