// The combined bending and shear check of a steel beam after the user moves a point load
// between the check's evenly spaced stations in the beam edit dialog and presses Apply: the
// sheet gives the value at the load, not the smaller one of the nearest station.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "ItemSession.h"
#include "beam/LoadTable.h"
#include "beam/gui/BeamEditDialog.h"
#include "beam/gui/SteelDesignPage.h"

class ItemBeamCombinedCheck : public ItemSession {
 protected:
  // Apply pressed, and what it queued worked out.
  static void Apply(TLoadEditDlg* dlg) {
    ASSERT_TRUE(dlg->ApplyButton()->isEnabled());
    dlg->ApplyButton()->click();
    ASSERT_TRUE(txtest::SpinUntil(Idle));
    txtest::Settle();
  }
  // Close pressed, and the dialog gone.
  static void Close(TLoadEditDlg* dlg) {
    dlg->CloseButton()->click();
    ASSERT_TRUE(txtest::SpinUntil([] { return TLoadEditDlg::Open() == nullptr || !TLoadEditDlg::Open()->isVisible(); }));
    ASSERT_TRUE(txtest::SpinUntil(Idle));
    txtest::Settle();
  }
};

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
  ASSERT_NO_FATAL_FAILURE(Apply(dlg));
  ASSERT_NO_FATAL_FAILURE(Close(dlg));

  TViewer* v = Sheet("2: STEEL CHECK");
  ASSERT_NE(v, nullptr);
  const std::string sheet = Text(v);
  EXPECT_NE(sheet.find("= 0.819 at 0.24 m. (<=1.25 OK)"), std::string::npos) << sheet;
  EXPECT_EQ(sheet.find("0.698"), std::string::npos) << sheet;
  Picture(v, "item_beam2_point_load_combined_check");
}

// The sample's floor beam (dead + live, S275, span Le 0, cantilever Le 2.5L) made the beam
// whose live load on the span alone governs: span 3 m, dead 1 kN/m over 0-3.6 m (which makes
// a 0.6 m right cantilever), live 95 kN at 0.22 m and live 30 kN at the tip.
//   Live on the span only: R1 = 1 x 3.6 x 1.2/3 + 95 x 2.78/3 = 89.473 kN; at 0.22 m M =
//   89.473 x 0.22 - 0.22^2/2 = 19.660 kNm with the shear just left of the load 89.253 kN.
//   Live everywhere takes 30 x 0.6/3 = 6 kN off R1: M = 18.340 kNm, V = 83.253 kN.
//   203x133x25 UB checked: capacities 41.4 kNm and 127.406 kN: span only (19.660/41.4)^2 +
//   (89.253/127.406)^2 = 0.226 + 0.491 = 0.716 (everywhere only 0.197 + 0.427 = 0.623).
//   Designed by weight: 152x89x16 fails in bending (19.66 x 1000/109 = 180.4 > 180);
//   178x102x19 (27.54 kNm, 93.878 kN) in the combined check, (19.660/27.54)^2 +
//   (89.253/93.878)^2 = 0.510 + 0.904 = 1.41 > 1.25; 254x102x22 (40.32 kNm, 159.258 kN)
//   passes: 0.238 + 0.314 = 0.552.
TEST_F(ItemBeamCombinedCheck, TheLiveLoadOnTheSpanAloneIsCheckedAndSelectedFor) {
  ASSERT_NE(Sheet("2: STEEL CHECK"), nullptr);
  Trigger("acEdit");
  TLoadEditDlg* dlg = TLoadEditDlg::Open();
  ASSERT_NE(dlg, nullptr);
  TypeInto(dlg->SpanEdit(), "3");
  TypeLetter(dlg, 1, lcType, 'R');
  TypeInCell(dlg, 1, lcW1, "1");
  TypeInCell(dlg, 1, lcStart, "0");
  TypeInCell(dlg, 1, lcEnd, "3.6");
  TypeLetter(dlg, 2, lcType, 'P');
  TypeInCell(dlg, 2, lcW1, "95");
  TypeInCell(dlg, 2, lcStart, "0.22");
  TypeLetter(dlg, 3, lcType, 'P');
  TypeLetter(dlg, 3, lcDur, 'L');
  TypeInCell(dlg, 3, lcW1, "30");
  TypeInCell(dlg, 3, lcStart, "3.6");
  ASSERT_NO_FATAL_FAILURE(Apply(dlg));
  {
    TViewer* v = Sheet("2: STEEL CHECK");
    ASSERT_NE(v, nullptr);
    const std::string sheet = Text(v);
    EXPECT_NE(sheet.find("= 0.716 at 0.22 m. (LL on span only) (<=1.25 OK)"), std::string::npos) << sheet;
    EXPECT_EQ(sheet.find("0.623"), std::string::npos) << sheet;
  }

  dlg = TLoadEditDlg::Open();
  ASSERT_NE(dlg, nullptr);
  dlg->ShowPage(TLoadEditDlg::pgSteel);
  txtest::Settle();
  dlg->SteelPage()->WeightMode()->click();
  txtest::Settle();
  ASSERT_NO_FATAL_FAILURE(Apply(dlg));
  ASSERT_NO_FATAL_FAILURE(Close(dlg));

  TViewer* v = Sheet("2: STEEL DESIGN");
  ASSERT_NE(v, nullptr);
  const std::string sheet = Text(v);
  EXPECT_NE(sheet.find("SECTION SIZE<-> : <s>254 x 102 x 22 UB<-> S275"), std::string::npos) << sheet;
  EXPECT_NE(sheet.find("= 0.552 at 0.22 m. (LL on span only) (<=1.25 OK)"), std::string::npos) << sheet;
  Picture(v, "item_beam2_span_only_combined_check");
}
