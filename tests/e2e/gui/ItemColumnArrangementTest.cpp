// A column whose live load on one face alone governs, opened in the main window: its check
// fails under that arrangement and names it; designed by weight through its dialog's Apply,
// it takes the heavier section that the arrangement needs.
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ItemSession.h"
#include "steel/StlSection.h"
#include "steel/column/Stanchion.h"
#include "steel/gui/ColumnEditDialog.h"

namespace fs = std::filesystem;

namespace {

// The sample's heading and closing lines around one column (item 1): 152x152x23 UC S275
// checked, 3.0 m, Le = 1.0L, face 1 "Beam A" 30 + 100 kN and face 2 "Beam B" 30 + 80 kN, both
// 150 mm off the flange.
std::string ColumnProject(const std::string& sample) {
  const std::string head = sample.substr(0, sample.find("{=================="));
  return head +
         "Item 1=A column: Grid E5\r\naz\r\na# [Unique ID]=1001\r\naj [location]=Grid E5\r\n"
         "au [use section types]=C\r\nag [steel grade]=43\r\n"
         "{Load 1}\r\naln [load name]=Beam A\r\nald [dead]=30\r\nall [live]=100\r\nalo [offset]=150\r\n"
         "alp [position]=1\r\n"
         "{Load 2}\r\naln [load name]=Beam B\r\nald [dead]=30\r\nall [live]=80\r\nalo [offset]=150\r\n"
         "alp [position]=2\r\n{------}\r\n"
         "alb [length]=3.000\r\naex [eff length x]=1.0L\r\naey [eff length y]=1.0L\r\n"
         "amj [additional moment desc]=\r\namx [additional moments]=0.000\r\namy [additional moments]=0.000\r\n"
         "aq [show details]=Y\r\nao [check]=0\r\nan [user size]=152x152x23 UC\r\nap [printops]=64\r\nab [base]=0\r\n"
         "a/=\r\na? [flag %]=99\r\nac [recalc now]\r\n\r\n" + sample.substr(sample.rfind("{=================="));
}

}  // namespace

// 152x152x23 UC (worked in ColumnArrangementTest): every live load present 0.931, Beam B
// with its dead load only 0.508 + 0.845 = 1.353: FAIL.
// Designed by weight, the lightest UC that passes under every arrangement:
// 152x152x30 UC (A = 38.3 cm2, ry = 3.83 cm, Zx = 222 cm3, D = 157.6, T = 9.4 mm):
//   lambda_y = 300/3.83 = 78.33: pc = 112 - 0.33 = 111.67; Pc = 38.3 x 111.67/10 = 427.7 kN.
//   pbc,x (Table 4a) at L/ry 78.33, D/T 16.77: L/ry 75: D/T 15 175, 20 170; L/ry 80: 172,
//   166; at 78.33: 173.00 and 167.34; D/T 16.77: 173.00 - 5.66 x 0.353 = 171.00.
//   Beam B dead only: F = 160 kN, Mx = 100 x (78.8 + 150)/1000 = 22.88 kNm:
//   160/427.7 = 0.374; 22880/222 = 103.1 N/mm2, 103.1/171.0 = 0.603; sum 0.977 OK
//   (every live load present 0.561 + 0.121 = 0.682; Beam A dead only 0.327 + 0.482 = 0.809).
TEST_F(ItemSession, AColumnWithTheLiveLoadOnOneFaceAloneGoverningIsCheckedAndDesignedForIt) {
  const fs::path file = fs::path(SampleFile()).parent_path() / "OneFace.txv";
  {
    std::ofstream out(file, std::ios::binary);
    out << ColumnProject(txtest::ReadFileBytes(SampleFile()));
  }
  if (Win().PrjNotSaved()) Messages().QueueAnswer(mrNo);  // the sample's changes are not kept
  Win().OpenFile(file.string());
  ASSERT_TRUE(txtest::SpinUntil([] { return Idle() && ItemCount() == 1; })) << ItemCount();
  txtest::Settle();
  TViewer* v = Sheet("1: COLUMN CHECK");
  ASSERT_NE(v, nullptr);
  std::string sheet = Text(v);
  EXPECT_NE(sheet.find("1.353"), std::string::npos) << sheet;
  EXPECT_NE(sheet.find("(dead load only on face 2)"), std::string::npos) << sheet;
  EXPECT_NE(sheet.find("FAIL"), std::string::npos) << sheet;
  Picture(v, "item_column_one_face_governs");

  Trigger("acEdit");
  TStanchEditDlg* dlg = TStanchEditDlg::Open();
  ASSERT_NE(dlg, nullptr);
  dlg->WeightButton()->click();
  txtest::Settle();
  ASSERT_TRUE(dlg->ApplyButton()->isEnabled());
  dlg->ApplyButton()->click();
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  txtest::Settle();
  auto* column = dynamic_cast<TStanchion*>(ItemList->ItemAt(0));
  ASSERT_NE(column, nullptr);
  ASSERT_NE(column->Data->Sect, nullptr);
  EXPECT_EQ(column->Data->Sect->Name(), "152x152x30 UC");
  EXPECT_NEAR(column->SumStress, 0.977, 0.0005);
  EXPECT_EQ(column->GovNote, "(dead load only on face 2)");
  QPointer<TStanchEditDlg> guard(dlg);
  dlg->close();
  ASSERT_TRUE(txtest::SpinUntil([guard] { return guard.isNull() || !guard->isVisible(); }));
  v = Sheet("1: COLUMN DESIGN");
  ASSERT_NE(v, nullptr);
  sheet = Text(v);
  EXPECT_NE(sheet.find("0.977"), std::string::npos) << sheet;
  EXPECT_NE(sheet.find("OK  (dead load only on face 2)"), std::string::npos) << sheet;
  Picture(v, "item_column_one_face_designed");
  EXPECT_EQ(ProgramComplaints(), "");
}
