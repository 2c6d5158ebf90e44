// Beams of the sample given a span or a load beyond what a beam is analysed with, through
// the edit dialog and Apply as the user does: the program goes on running, says why the
// beam is not analysed, shows no design on the steel or timber sheet (no stress, no "OK",
// the caption marked "!!!"), and the dialog keeps the beam's design kind as it was ticked.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "core/gui/EditingGrid.h"
#include "ItemSession.h"
#include "beam/LoadTable.h"
#include "beam/gui/BeamEditDialog.h"
#include "support/EachRow.h"

namespace {

struct OutOfRange {
  const char* window;  // part of the design sheet's caption
  const char* name;    // the picture's name
  const char* span;    // typed in the span field ("" keeps it)
  const char* load;    // typed as the first load's value ("" keeps it)
  bool steel, timber;  // the design kind ticked
  const char* reason;  // what the beam's sheet says
};

// The longest span analysed is 100 m. (A load beyond the largest number a member is worked
// with is refused as it is applied: see the test below.)
const OutOfRange kCases[] = {
    {"2: STEEL CHECK", "beam2_span_150", "150", "", true, false, "is beyond the longest span analysed (100 m.)"},
    {"2: STEEL CHECK", "beam2_span_999999", "999999", "", true, false, "is beyond the longest span analysed"},
    {"3: TIMBER DESIGN", "beam3_span_150", "150", "", false, true, "is beyond the longest span analysed (100 m.)"},
};

}  // namespace

class ItemBeamOutOfRange : public ItemSession {};

TEST_F(ItemBeamOutOfRange, ABeamBeyondTheAnalysisIsNotDesignedAndTheProgramGoesOn) {
  txtest::EachRow(kCases, [&](const OutOfRange& c) {
    SCOPED_TRACE(c.name);
    Forget();
    ASSERT_NE(Sheet(c.window), nullptr);
    Trigger("acEdit");
    TLoadEditDlg* dlg = TLoadEditDlg::Open();
    ASSERT_NE(dlg, nullptr);
    if (*c.span != '\0') TypeInto(dlg->SpanEdit(), c.span);
    if (*c.load != '\0') TypeInCell(dlg, 1, lcW1, c.load);
    ASSERT_TRUE(dlg->ApplyButton()->isEnabled());
    dlg->ApplyButton()->click();
    ASSERT_TRUE(txtest::SpinUntil(Idle));
    txtest::Settle();
    // Read back after Apply, the dialog still shows the design the user ticked.
    EXPECT_EQ(dlg->SteelBox()->isChecked(), c.steel);
    EXPECT_EQ(dlg->TimberBox()->isChecked(), c.timber);
    Picture(dlg, QString("item_") + c.name + "_applied");
    const std::string complaints = ProgramComplaints();
    EXPECT_NE(complaints.find("beam not analysed"), std::string::npos) << complaints;
    EXPECT_NE(complaints.find(c.reason), std::string::npos) << complaints;
    EXPECT_EQ(complaints.find("calculation error"), std::string::npos) << complaints;
    dlg->CloseButton()->click();
    ASSERT_TRUE(txtest::SpinUntil([] { return TLoadEditDlg::Open() == nullptr || !TLoadEditDlg::Open()->isVisible(); }));
    ASSERT_TRUE(txtest::SpinUntil(Idle));
    txtest::Settle();

    // The design sheet: the beam's reason, the member failing as not designed, no figure.
    TViewer* v = Sheet(c.window);
    ASSERT_NE(v, nullptr);
    QMdiSubWindow* sub = Window(c.window);
    EXPECT_TRUE(sub->windowTitle().startsWith("!!! ")) << sub->windowTitle().toStdString();
    const std::string sheet = Text(v);
    EXPECT_NE(sheet.find("NOT ANALYSED"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find(c.reason), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("Member not designed: the beam is not analysed"), std::string::npos) << sheet;
    for (const char* figure : {"N/mm", " OK", "deflection", "Use ", "flitch", "cantilever"})
      EXPECT_EQ(sheet.find(figure), std::string::npos) << figure << " on\n" << sheet;
    Picture(v, QString("item_") + c.name + "_sheet");

    // Opened again, the dialog still offers the beam's design.
    Trigger("acEdit");
    dlg = TLoadEditDlg::Open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->SteelBox()->isChecked(), c.steel);
    EXPECT_EQ(dlg->TimberBox()->isChecked(), c.timber);
    // Put right again, the beam is designed as before.
    dlg->UndoButton()->click();
    dlg->CloseButton()->click();
    ASSERT_TRUE(txtest::SpinUntil([] { return TLoadEditDlg::Open() == nullptr || !TLoadEditDlg::Open()->isVisible(); }));
    ASSERT_TRUE(txtest::SpinUntil(Idle));
    txtest::Settle();
  });
}

// A load of 1e39 (beyond the largest number a member is worked with) is refused as the loads
// are applied, the cell named: the beam keeps the loads it had and goes on being designed.
TEST_F(ItemBeamOutOfRange, ALoadBeyondAnyNumberIsRefusedAtApplyAndTheBeamKeepsItsLoads) {
  Forget();
  ASSERT_NE(Sheet("2: STEEL CHECK"), nullptr);
  const std::string before = Text(Sheet("2: STEEL CHECK"));
  Trigger("acEdit");
  TLoadEditDlg* dlg = TLoadEditDlg::Open();
  ASSERT_NE(dlg, nullptr);
  TypeInCell(dlg, 1, lcW1, "1e39");
  dlg->ApplyButton()->click();
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  txtest::Settle();
  const std::string complaints = ProgramComplaints();
  EXPECT_NE(complaints.find("Loads not applied"), std::string::npos) << complaints;
  EXPECT_NE(complaints.find("W1 \"1e39\" cannot be read"), std::string::npos) << complaints;
  EXPECT_EQ(complaints.find("calculation error"), std::string::npos) << complaints;
  Picture(dlg, "item_beam2_load_1e39_refused");
  // Put back and closed: the sheet is the one it was.
  dlg->UndoButton()->click();
  dlg->CloseButton()->click();
  ASSERT_TRUE(txtest::SpinUntil([] { return TLoadEditDlg::Open() == nullptr || !TLoadEditDlg::Open()->isVisible(); }));
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  txtest::Settle();
  EXPECT_EQ(Text(Sheet("2: STEEL CHECK")), before);
}
