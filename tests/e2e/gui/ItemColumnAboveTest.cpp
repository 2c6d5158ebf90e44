// A column that continues above, whose only eccentric load is a reaction brought forward
// from a beam not loaded yet (0 kN now), opened in the main window, looked at in its dialog
// and saved: "continues above" and its length stay as entered, in the dialog and in the
// file.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ItemSession.h"
#include "steel/column/Stanchion.h"
#include "steel/gui/ColumnEditDialog.h"

namespace fs = std::filesystem;

namespace {

// The sample's heading and closing lines around a loads-only beam with no loads (item 1) and
// a column (item 2) that carries its first reaction 100 mm off the face of a flange (key 1).
std::string ColumnProject(const std::string& sample) {
  const std::string head = sample.substr(0, sample.find("{=================="));
  return head +
         "Item 1=Loads only beam: Beam B1\r\nlz\r\nl# [Unique ID]=1001\r\nlj [location]=Beam B1\r\n"
         "L: [span]=4.000\r\nlg [options]=\r\nlp [print ops]=2\r\nlv [recalculate]\r\n\r\n"
         "Item 2=A column: Grid D4\r\naz\r\na# [Unique ID]=1002\r\naj [location]=Grid D4\r\n"
         "au [use section types]=C\r\nag [steel grade]=43\r\n"
         "{Load 1}\r\naln [load name]=beam B1\r\nald [dead]=#1R1D\r\nall [live]=#1R1L\r\nalo [offset]=100\r\n"
         "alp [position]=1\r\n"
         "{Load 2}\r\naln [load name]=floor\r\nald [dead]=100\r\nall [live]=50\r\nalo [offset]=N/A\r\n"
         "alp [position]=A\r\n{------}\r\n"
         "alb [length]=4.000\r\nala [length above]=3.000\r\naex [eff length x]=1.0L\r\naey [eff length y]=1.0L\r\n"
         "amj [additional moment desc]=\r\namx [additional moments]=0.000\r\namy [additional moments]=0.000\r\n"
         "aq [show details]=Y\r\nao [check]=0\r\nan [user size]=203x203x46 UC\r\nap [printops]=64\r\nab [base]=0\r\n"
         "a/=\r\na? [flag %]=99\r\nac [recalc now]\r\n\r\n" + sample.substr(sample.rfind("{=================="));
}

}  // namespace

TEST_F(ItemSession, AColumnKeepsContinuesAboveWhileItsEccentricReactionIsZero) {
  const fs::path file = fs::path(SampleFile()).parent_path() / "Above.txv";
  {
    std::ofstream out(file, std::ios::binary);
    out << ColumnProject(txtest::ReadFileBytes(SampleFile()));
  }
  if (Win().PrjNotSaved()) Messages().QueueAnswer(mrNo);  // the sample's changes are not kept
  Win().OpenFile(file.string());
  ASSERT_TRUE(txtest::SpinUntil([] { return Idle() && ItemCount() == 2; })) << ItemCount();
  txtest::Settle();
  auto* column = dynamic_cast<TStanchion*>(ItemList->ItemAt(1));
  ASSERT_NE(column, nullptr);
  ASSERT_NE(column->Data, nullptr);
  // The beam carries nothing: its reaction, the column's only eccentric load, is 0 now, so
  // the check shares no moment with the length above.
  EXPECT_FLOAT_EQ(column->LenAbove, 0.0f);
  EXPECT_TRUE(column->Data->ExtendsAbove) << "the calculation switched \"continues above\" off";
  EXPECT_FLOAT_EQ(column->Data->LengthAbove, 3.0f);

  // The dialog shows what the user entered, and closes unchanged.
  TViewer* v = Sheet("2: COLUMN CHECK");
  ASSERT_NE(v, nullptr);
  Trigger("acEdit");
  TStanchEditDlg* dlg = TStanchEditDlg::Open();
  ASSERT_NE(dlg, nullptr);
  dlg->Pages()->setCurrentIndex(0);
  txtest::Settle();
  Picture(dlg, "item_column_above_loads");
  EXPECT_TRUE(dlg->AboveBox()->isChecked());
  EXPECT_EQ(dlg->LengthAboveEdit()->text().toStdString().substr(0, 3), "3.0");
  EXPECT_FALSE(dlg->ApplyButton()->isEnabled());
  QPointer<TStanchEditDlg> guard(dlg);
  dlg->close();
  ASSERT_TRUE(txtest::SpinUntil([guard] { return guard.isNull() || !guard->isVisible(); }));

  // Saved: the file keeps the length above.
  Trigger("acFileSave");
  const std::string saved = txtest::ReadFileBytes(file);
  EXPECT_NE(saved.find("ala [length above]=3.000"), std::string::npos) << saved;
  EXPECT_EQ(ProgramComplaints(), "");
}
