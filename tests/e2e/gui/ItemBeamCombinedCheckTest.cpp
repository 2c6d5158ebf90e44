// The combined bending and shear check of a steel beam after the user moves a point load
// between the check's evenly spaced stations in the beam edit dialog and presses Apply: the
// sheet gives the value at the load, not the smaller one of the nearest station.
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "ItemSession.h"
#include "beam/LoadTable.h"
#include "beam/gui/BeamEditDialog.h"

class ItemBeamCombinedCheck : public ItemSession {};

// The sample's floor beam (203x133x25 UB S275 checked, Le 0, 6 kN/m live over the span),
// its span typed as 3 m and its first load made 92.4 kN dead at 0.239 m.
//   Capacities: 180 x 230/1000 = 41.4 kNm; 110 x 203.2 x 5.7/1000 = 127.406 kN.
//   R1 = 92.4 x 2.761/3 + 6 x 3/2 = 85.039 + 9 = 94.039 kN.
//   At the load: M = 94.039 x 0.239 - 6 x 0.239^2/2 = 22.304 kNm, shear just left of it
//   94.039 - 6 x 0.239 = 92.605 kN: (22.304/41.4)^2 + (92.605/127.406)^2 = 0.290 + 0.528 =
//   0.819. The nearest stations (3 m/50 = 0.06 m apart) give at most 0.698 at 0.18 m.
TEST_F(ItemBeamCombinedCheck, APointLoadBetweenStationsIsCheckedWhereItActs) {
  ASSERT_NE(Sheet("2: STEEL CHECK"), nullptr);
  Trigger("acEdit");
  TLoadEditDlg* dlg = TLoadEditDlg::Open();
  ASSERT_NE(dlg, nullptr);
  TypeInto(dlg->SpanEdit(), "3");
  TypeLetter(dlg, 1, lcType, 'P');
  TypeInCell(dlg, 1, lcW1, "92.4");
  TypeInCell(dlg, 1, lcStart, "0.239");
  ASSERT_TRUE(dlg->ApplyButton()->isEnabled());
  dlg->ApplyButton()->click();
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  txtest::Settle();
  dlg->CloseButton()->click();
  ASSERT_TRUE(txtest::SpinUntil([] { return TLoadEditDlg::Open() == nullptr || !TLoadEditDlg::Open()->isVisible(); }));
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  txtest::Settle();

  TViewer* v = Sheet("2: STEEL CHECK");
  ASSERT_NE(v, nullptr);
  const std::string sheet = Text(v);
  EXPECT_NE(sheet.find("= 0.819 at 0.24 m. (<=1.25 OK)"), std::string::npos) << sheet;
  EXPECT_EQ(sheet.find("0.698"), std::string::npos) << sheet;
  Picture(v, "item_beam2_point_load_combined_check");
}
