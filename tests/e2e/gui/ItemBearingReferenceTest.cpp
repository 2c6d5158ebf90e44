// A steel beam whose first bearing carries another item's reaction as its additional load
// ("#1R1D" / "#1R1L", as the bearing's B/F button makes them) uses that item as a load of
// its own does: Apply on the item used works the beam out again, Cut of the item used is
// refused naming the beam, the beam cannot move above it, and changing the project's load
// entry keeps the load. Each through the main window's commands, checked on the sheets and
// in the saved file opened again.
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ItemSession.h"
#include "beam/LoadTable.h"
#include "beam/gui/BeamEditDialog.h"
#include "core/items/ItemList.h"
#include "shell/gui/ProjectDetailsDlg.h"
#include "shell/gui/ProjectManager.h"

namespace fs = std::filesystem;

namespace {

void ReplaceOnce(std::string& s, const std::string& from, const std::string& to) {
  const std::size_t at = s.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  s.replace(at, from.size(), to);
}

// The sample's roof beam (item 1: 4 m, 3 kN/m dead + 1.5 kN/m live) and floor beam (item 2,
// a steel beam), the floor beam's first bearing carrying the roof beam's first reaction:
// dead and live halves (deadLive) or the total reaction in a project of total loads.
std::string TwoBeams(const std::string& sample, bool deadLive) {
  const std::size_t third = sample.find("Item 3=");
  const std::size_t cut = sample.rfind("{==================", third);
  std::string text = sample.substr(0, cut) + sample.substr(sample.rfind("{Torvex 7 structural"));
  const std::string add = deadLive ? "bb1+ [add desc]=roof beam\r\nbb1+dead [add dead]=#1R1D\r\nbb1+live [add live]=#1R1L\r\n"
                                   : "bb1+ [add desc]=roof beam\r\nbb1+dead [add dead]=0\r\nbb1+live [add live]=#1R1\r\n";
  ReplaceOnce(text, "bb1t [bearing type]=2 [padstone]\r\n", "bb1t [bearing type]=2 [padstone]\r\n" + add);
  if (!deadLive) ReplaceOnce(text, "jl [load entry]=dead/live", "jl [load entry]=total");
  return text;
}

// The line of text that starts with head ("" when none does).
std::string LineWith(const std::string& text, const std::string& head) {
  const std::size_t at = text.find(head);
  if (at == std::string::npos) return {};
  return text.substr(at, text.find('\n', at) - at);
}

// The total of "Total factored load on bearing = a + b = total kN".
double TotalOf(const std::string& line) {
  const std::size_t eq = line.rfind('=');
  return eq == std::string::npos ? -1 : std::stod(line.substr(eq + 1));
}

}  // namespace

class ItemBearingReference : public ItemSession {
 protected:
  void OpenTwoBeams(bool deadLive) {
    file_ = fs::path(SampleFile()).parent_path() / "Bearing.txv";
    txtest::WriteFileBytes(file_, TwoBeams(txtest::ReadFileBytes(SampleFile()), deadLive));
    if (Win().PrjNotSaved()) Messages().QueueAnswer(mrNo);
    Win().OpenFile(file_.string());
    ASSERT_TRUE(txtest::SpinUntil([] { return Idle() && ItemCount() == 2; })) << ItemCount();
    txtest::Settle();
    Forget();
  }

  std::string FloorSheet() { return Text(Sheet("2: STEEL CHECK")); }

  // The project saved, opened again from its file: the floor beam's sheet then.
  std::string SavedAndOpenedAgain() {
    Trigger("acFileSave");
    EXPECT_FALSE(Win().PrjNotSaved());
    Win().OpenFile(file_.string());
    EXPECT_TRUE(txtest::SpinUntil([] { return Idle() && ItemCount() == 2; }));
    txtest::Settle();
    return FloorSheet();
  }

  std::string AllMessages() {
    std::string out;
    for (const RecordedMessage& m : Messages().Log()) out += m.AllText() + "\n";
    return out;
  }

  fs::path file_;
};

// Item 1's reaction R1 = w L / 2: dead 3 x 4 / 2 = 6.00 kN, live 1.5 x 4 / 2 = 3.00 kN;
// factored onto the bearing 1.4 x 6.00 + 1.6 x 3.00 = 8.40 + 4.80 = 13.20 kN.
// Item 1's dead load made 30 kN/m: dead R1 = 30 x 4 / 2 = 60.00 kN, factored
// 1.4 x 60.00 + 1.6 x 3.00 = 84.00 + 4.80 = 88.80 kN, so the bearing's total grows by
// 88.80 - 13.20 = 75.60 kN (the floor beam's own reaction stays as it was).
TEST_F(ItemBearingReference, ApplyOnTheItemUsedWorksTheBearingOutAgainAndTheFileAgrees) {
  ASSERT_NO_FATAL_FAILURE(OpenTwoBeams(true));
  const std::string before = LineWith(FloorSheet(), "Total factored load on bearing");
  ASSERT_NE(before.find("+ 13.20 ="), std::string::npos) << before;

  ASSERT_NE(Sheet("1: BEAM LOADS"), nullptr);
  Trigger("acEdit");
  TLoadEditDlg* dlg = TLoadEditDlg::Open();
  ASSERT_NE(dlg, nullptr);
  ASSERT_EQ(dlg->ItemId(), 1);
  TypeInCell(dlg, 1, lcW1, "30");
  ASSERT_TRUE(dlg->ApplyButton()->isEnabled());
  dlg->ApplyButton()->click();
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  dlg->CloseButton()->click();
  ASSERT_TRUE(txtest::SpinUntil([] { return TLoadEditDlg::Open() == nullptr || !TLoadEditDlg::Open()->isVisible(); }));
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  txtest::Settle();

  const std::string sheet = FloorSheet();
  const std::string after = LineWith(sheet, "Total factored load on bearing");
  EXPECT_NE(after.find("+ 88.80 ="), std::string::npos) << after;
  EXPECT_NEAR(TotalOf(after) - TotalOf(before), 75.60, 0.011) << before << "\n" << after;
  Picture(Sheet("2: STEEL CHECK"), "item_bearing_reference_applied");
  // What the window shows is what the file gives.
  EXPECT_EQ(SavedAndOpenedAgain(), sheet);
  EXPECT_EQ(ProgramComplaints(), "");
}

// Cut of item 1 is refused naming item 2; moving item 2 above item 1 is refused; both
// leave the items, their order and the bearing's reference as they were.
TEST_F(ItemBearingReference, TheItemUsedCannotBeCutAndTheUserCannotMoveAboveIt) {
  ASSERT_NO_FATAL_FAILURE(OpenTwoBeams(true));
  const std::string sheet = FloorSheet();
  Trigger("mnbPrjManager");
  TProjectManager* manager = Win().PrjManagerIfAny();
  ASSERT_NE(manager, nullptr);
  QListWidget* list = manager->List();
  ASSERT_TRUE(txtest::SpinUntil([&] { return list->count() == 2; }));

  list->setCurrentRow(0);
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  Messages().QueueAnswers({mrNo});  // were "Delete item 1?" asked, nothing is cut
  manager->CutButton()->click();
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  txtest::Settle();
  EXPECT_TRUE(Messages().Contains("Cannot cut item 1")) << AllMessages();
  EXPECT_NE(AllMessages().find("referenced by item(s) 2 (B/F loads)"), std::string::npos) << AllMessages();
  EXPECT_FALSE(Messages().Contains("Delete item 1?")) << AllMessages();
  ASSERT_EQ(ItemCount(), 2);
  Forget();

  list->setCurrentRow(1);
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  manager->MoveUpButton()->click();
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  txtest::Settle();
  EXPECT_NE(AllMessages().find("Item 2 uses data from item 1 so cannot be moved above it"), std::string::npos)
      << AllMessages();
  ASSERT_EQ(ItemCount(), 2);
  EXPECT_NE(ItemList->ItemAt(0)->PrjMgrLine().find("Roof beam"), std::string::npos);
  EXPECT_EQ(FloorSheet(), sheet);
  EXPECT_EQ(SavedAndOpenedAgain(), sheet);
  const std::string saved = txtest::ReadFileBytes(file_);
  EXPECT_NE(saved.find("bb1+dead [add dead]=#1R1D\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("bb1+live [add live]=#1R1L\r\n"), std::string::npos) << saved;
}

// A project of total loads turned to separate dead and live loads in Project Details: the
// bearing's total reaction "#1R1" becomes "#1R1D" and "#1R1L", worked out without a
// correction dialog; and back to totals.
//   Totals: item 1's R1 = (3 + 1.5) x 4 / 2 = 9.00 kN, factored 9.00 x 1.55 = 13.95 kN.
//   Dead + live: the roof beam's total loads count as live once converted, so #1R1D is 0 and
//   #1R1L is 9.00 kN: factored 1.4 x 0 + 1.6 x 9.00 = 14.40 kN.
TEST_F(ItemBearingReference, ChangingTheLoadEntryKeepsTheBearingsBroughtForwardLoad) {
  ASSERT_NO_FATAL_FAILURE(OpenTwoBeams(false));
  ASSERT_NE(LineWith(FloorSheet(), "Total factored load on bearing").find("+ 13.95 ="), std::string::npos)
      << FloorSheet();
  struct Step {
    bool deadLive;
    const char* total;
    const char* deadLine;
    const char* liveLine;
  };
  for (const Step& s : {Step{true, "+ 14.40 =", "bb1+dead [add dead]=#1R1D\r\n", "bb1+live [add live]=#1R1L\r\n"},
                        Step{false, "+ 13.95 =", "bb1+dead [add dead]=0\r\n", "bb1+live [add live]=#1R1\r\n"}}) {
    SCOPED_TRACE(s.deadLive ? "to dead + live" : "back to totals");
    Forget();
    Win().Options().PrjDetailsAnswer = [&s](TPrjDetailsDlg& dlg) {
      for (QRadioButton* b : dlg.findChildren<QRadioButton*>())
        if (b->text().contains(s.deadLive ? QStringLiteral("Separate dead") : QStringLiteral("Total"))) b->setChecked(true);
      return static_cast<int>(QDialog::Accepted);
    };
    Messages().QueueAnswers({mrYes});  // "... CONTINUE?"
    Trigger("acPrjInfo");
    ASSERT_TRUE(txtest::SpinUntil(Idle));
    txtest::Settle();
    for (QWidget* w : QApplication::topLevelWidgets())
      EXPECT_FALSE(qobject_cast<QDialog*>(w) != nullptr && w->isVisible()) << "a dialog stayed open: "
                                                                            << w->windowTitle().toStdString();
    const std::string sheet = FloorSheet();
    EXPECT_NE(LineWith(sheet, "Total factored load on bearing").find(s.total), std::string::npos) << sheet;
    EXPECT_FALSE(Messages().Contains("B/F load error")) << AllMessages();
    EXPECT_EQ(SavedAndOpenedAgain(), sheet);
    const std::string saved = txtest::ReadFileBytes(file_);
    EXPECT_NE(saved.find(s.deadLine), std::string::npos) << saved;
    EXPECT_NE(saved.find(s.liveLine), std::string::npos) << saved;
  }
  Win().Options().PrjDetailsAnswer = {};
}

// A bearing naming an item that does not come before it ("#3R1D", the project has two
// items): the reference is refused with a message and marked, no correction dialog comes up
// (a refused reference is no expression to correct), and the live load it names is still
// brought forward.
TEST_F(ItemBearingReference, ARefusedReferenceIsSaidWithoutACorrectionDialog) {
  file_ = fs::path(SampleFile()).parent_path() / "Bearing.txv";
  std::string text = TwoBeams(txtest::ReadFileBytes(SampleFile()), true);
  const std::size_t at = text.find("=#1R1D");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 6, "=#3R1D");
  txtest::WriteFileBytes(file_, text);
  int dialogs = 0;
  std::string titles;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&dialogs, &titles] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      ++dialogs;
      titles += d->windowTitle().toStdString() + "; ";
      d->reject();
    }
  });
  closer.start(50);
  if (Win().PrjNotSaved()) Messages().QueueAnswer(mrNo);
  Win().OpenFile(file_.string());
  txtest::SpinUntil([&dialogs] { return (Idle() && ItemCount() == 2) || dialogs > 5; });
  txtest::Settle();
  closer.stop();
  EXPECT_EQ(dialogs, 0) << titles;
  EXPECT_TRUE(Messages().Contains("Invalid load expression #3R1D")) << AllMessages();
  // Only the refused dead load is left out: the live load, 1.6 x 3.00 = 4.80 kN, is still brought forward.
  EXPECT_NE(LineWith(FloorSheet(), "Total factored load on bearing").find("+ 4.80 ="), std::string::npos)
      << FloorSheet();
}
