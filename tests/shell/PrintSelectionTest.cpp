// The choice of sheets for Print Project: what it reads from the items (the offered options
// and their names, the item's line as the print list shows it, its defaults), what ticking,
// clearing and resetting do to it, and what writing it back changes in the project: only
// the changed items, through wmSetPrintOptions, the summary option, the project's saved
// state and the print-project list.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/items/ItemList.h"
#include "core/items/ItemListHooks.h"
#include "core/model/BaseItem.h"
#include "core/model/DesignData.h"
#include "shell/PrintSelection.h"
#include "shell/protocol/ProtocolFixture.h"

namespace {

// An item offering print options as the item kinds do: Offered is its ValidPrtOps, Defaults
// what its ResetPrtOps marks, Names its PrintDesc.
class TChoiceItem : public TBaseItem {
 public:
  TChoiceItem(int id, std::string line, int offered, int defaults, std::map<int, std::string> names)
      : TBaseItem(LoadsOnly, id, 100 + 10 * id, woLoads),
        line_(std::move(line)),
        offered_(offered),
        defaults_(defaults),
        names_(std::move(names)) {
    PrtPrjOps = defaults;
  }
  std::string PrjMgrLine() const override { return line_; }
  int ValidPrtOps() const override { return offered_; }
  void ResetPrtOps() override { PrtPrjOps = defaults_; }
  std::string PrintDesc(int x) const override {
    auto it = names_.find(x);
    return it != names_.end() ? it->second : "N/A";
  }
  void Disp(bool) override {}
  void Refresh() override {}

 private:
  std::string line_;
  int offered_;
  int defaults_;
  std::map<int, std::string> names_;
};

const std::map<int, std::string> kBeamNames = {{1, "Page heading only"},
                                               {2, "Loads only"},
                                               {4, "Loads + steel beam"},
                                               {8, "Steel beam analysis"}};
const std::map<int, std::string> kColumnNames = {{1, "Page heading only"}, {64, "Steel column calculation"}};

class PrintSelectionTest : public ProtocolFixture {
 protected:
  // 1 a loads-only beam (offers 1 and 2, marks 2), 2 a steel beam (1, 2, 4, 8; marks 4),
  // 3 a failing column (1 and 64; marks 64), 4 an item with nothing to print.
  void SetUp() override {
    ProtocolFixture::SetUp();
    ProjectInfo = TPRJInfo{};
    beam_ = Add(1, "1: Beam: Roof beam [4.0 m.]", 3, 2);
    steel_ = Add(2, "2: Beam: Floor beam [4.0 m.] 203 x 133 x 25 UB S275", 15, 4);
    column_ = Add(3, "!!! 3: Column: Grid C3 [4.000 m.] 203x203x46 UC", 65, 64, kColumnNames);
    note_ = Add(4, "ITEM 4", 0, 0, {});
    ItemListHooks().ShowPrtPrjWindow = [this](const TLines& lines) { shown_.push_back(lines); };
  }
  void TearDown() override {
    ItemListHooks().ShowPrtPrjWindow = nullptr;
    ProjectInfo = TPRJInfo{};
    ProtocolFixture::TearDown();
  }
  TChoiceItem* Add(int id, const std::string& line, int offered, int defaults,
                   const std::map<int, std::string>& names = kBeamNames) {
    return static_cast<TChoiceItem*>(
        ItemList->Add(std::make_unique<TChoiceItem>(id, line, offered, defaults, names)));
  }
  // The item numbers wmSetPrintOptions was sent for, with the options, as "n=ops".
  std::vector<std::string> Written() const {
    std::vector<std::string> out;
    for (const auto& m : main.Of(wmSetPrintOptions))
      out.push_back(std::to_string(m.wParam) + "=" + std::to_string(m.lParam));
    return out;
  }

  TChoiceItem* beam_ = nullptr;
  TChoiceItem* steel_ = nullptr;
  TChoiceItem* column_ = nullptr;
  TChoiceItem* note_ = nullptr;
  std::vector<TLines> shown_;
};

TEST_F(PrintSelectionTest, EachItemShowsItsLineTheOptionsItOffersAndWhatIsMarked) {
  steel_->PrtPrjOps = 4 | 8;
  const TPrintSelection choice = ReadPrintSelection(*ItemList, true);
  EXPECT_TRUE(choice.Summary);
  ASSERT_EQ(choice.Items.size(), 4u);

  struct Case {
    std::string line;
    std::vector<std::pair<int, std::string>> options;
    int defaults;
    int marked;
  } cases[] = {
      {"1: Beam: Roof beam [4.0 m.]", {{1, "Page heading only"}, {2, "Loads only"}}, 2, 2},
      {"2: Beam: Floor beam [4.0 m.] 203 x 133 x 25 UB S275",
       {{1, "Page heading only"}, {2, "Loads only"}, {4, "Loads + steel beam"}, {8, "Steel beam analysis"}},
       4,
       12},
      // The failure marks go, as in the print-project list.
      {"3: Column: Grid C3 [4.000 m.] 203x203x46 UC", {{1, "Page heading only"}, {64, "Steel column calculation"}}, 64,
       64},
      {"ITEM 4", {}, 0, 0},
  };
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(cases[i].line);
    const TPrintItemChoice& c = choice.Items[i];
    EXPECT_EQ(c.Item, ItemList->ItemAt(static_cast<int>(i)));
    EXPECT_EQ(c.Line, cases[i].line);
    std::vector<std::pair<int, std::string>> options;
    for (const TPrintOption& o : c.Options) options.emplace_back(o.Bit, o.Name);
    EXPECT_EQ(options, cases[i].options);
    EXPECT_EQ(c.Defaults, cases[i].defaults);
    EXPECT_EQ(c.Original, cases[i].marked);
    EXPECT_EQ(c.Chosen, cases[i].marked);
  }
  // Asking for the defaults leaves the items' options as they were.
  EXPECT_EQ(steel_->PrtPrjOps, 12);
  EXPECT_EQ(column_->PrtPrjOps, 64);
  EXPECT_FALSE(choice.Changed());
  // Summary + Loads only + steel beam and its analysis + column.
  EXPECT_EQ(choice.SheetCount(), 5);
}

// The choice's operations, each from the project as set up, on the options of the four
// items (beam, steel beam, column, nothing to print) and the summary.
TEST_F(PrintSelectionTest, TickingClearingAndResettingChangeOnlyTheOfferedOptions) {
  // The steel beam also carries a bit it does not offer (32, from an old file): the choice
  // never changes it.
  steel_->PrtPrjOps = 4 | 32;
  struct Case {
    const char* what;
    std::function<void(TPrintSelection&)> act;
    std::vector<int> chosen;
    bool summary;
    int sheets;
  } cases[] = {
      {"nothing", [](TPrintSelection&) {}, {2, 36, 64, 0}, false, 4},
      {"tick all", [](TPrintSelection& s) { s.TickAll(); }, {3, 47, 65, 0}, true, 10},
      {"clear all", [](TPrintSelection& s) { s.ClearAll(); }, {0, 32, 0, 0}, false, 1},
      {"clear all, then defaults",
       [](TPrintSelection& s) {
         s.ClearAll();
         s.ResetToDefaults();
       },
       {2, 36, 64, 0},
       false,
       4},
      {"tick all, then defaults keep the summary",
       [](TPrintSelection& s) {
         s.TickAll();
         s.ResetToDefaults();
       },
       {2, 36, 64, 0},
       true,
       5},
      {"one option on, one off, one not offered",
       [](TPrintSelection& s) {
         s.Items[0].Set(1, true);
         s.Items[2].Set(64, false);
         s.Items[1].Set(32, false);
         s.Items[3].Set(1, true);
         s.Summary = true;
       },
       {3, 36, 0, 0},
       true,
       5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TPrintSelection choice = ReadPrintSelection(*ItemList, false);
    c.act(choice);
    std::vector<int> chosen;
    for (const TPrintItemChoice& item : choice.Items) chosen.push_back(item.Chosen);
    EXPECT_EQ(chosen, c.chosen);
    EXPECT_EQ(choice.Summary, c.summary);
    EXPECT_EQ(choice.SheetCount(), c.sheets);
  }
}

TEST_F(PrintSelectionTest, WritingBackChangesOnlyTheChangedItemsAndMarksTheProjectUnsaved) {
  main.Answer(wmFindWindowWithTag, 1);  // the print-project list is open
  TPrintSelection choice = ReadPrintSelection(*ItemList, false);
  choice.Items[0].Set(1, true);   // the beam's page heading too
  choice.Items[2].Set(64, false);  // the column not at all
  choice.Items[1].Set(8, true);
  choice.Items[1].Set(8, false);  // the steel beam as it was
  main.ClearLog();

  EXPECT_EQ(ApplyPrintSelection(choice), 2);
  EXPECT_EQ(Written(), (std::vector<std::string>{"1=3", "3=0"}));
  EXPECT_EQ(beam_->PrtPrjOps, 3);
  EXPECT_EQ(steel_->PrtPrjOps, 4);
  EXPECT_EQ(column_->PrtPrjOps, 0);
  EXPECT_TRUE(ops.PrjNotSaved);
  EXPECT_EQ(main.CountOf(wmProjectChanged), 0) << "the summary option did not change";
  EXPECT_FALSE(ProjectInfo.PrtPrjIncSummary);
  // The list is shown again: 2 sheets of the beam and 1 of the steel beam.
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0], (TLines{"The 3 sheets listed below have been marked for printing:", "",
                               "Press the toolbar Edit button [Alt+E] to add or remove items ",
                               "Press the toolbar Print button [Alt+P] to print these items", "",
                               "1: Beam: Roof beam [4.0 m.]", "    <e>Page heading only", "    <e>Loads only", "",
                               "2: Beam: Floor beam [4.0 m.] 203 x 133 x 25 UB S275", "    <e>Loads + steel beam"}));
}

TEST_F(PrintSelectionTest, TheSummaryOptionIsAProjectChange) {
  struct Case {
    bool before;
    bool after;
    int changes;
  } cases[] = {{false, true, 1}, {true, false, 1}, {true, true, 0}, {false, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.before) + " to " + std::to_string(c.after));
    ProjectInfo.PrtPrjIncSummary = c.before;
    TPrintSelection choice = ReadPrintSelection(*ItemList, c.before);
    choice.Summary = c.after;
    main.ClearLog();
    EXPECT_EQ(ApplyPrintSelection(choice), 0);
    EXPECT_EQ(ProjectInfo.PrtPrjIncSummary, c.after);
    EXPECT_EQ(main.CountOf(wmProjectChanged), c.changes);
    EXPECT_TRUE(Written().empty());
  }
  EXPECT_FALSE(ops.PrjNotSaved) << "no item changed";
  EXPECT_TRUE(shown_.empty()) << "the list is not open";
}

// The project may change under the dialog: an item that went is skipped, one that moved is
// written under its new number.
TEST_F(PrintSelectionTest, ItemsAreFoundWhereverTheyAreWhenTheChoiceIsWritten) {
  TPrintSelection choice = ReadPrintSelection(*ItemList, false);
  choice.TickAll();
  choice.Summary = false;
  ItemList->AtFree(0);  // the beam goes
  ItemList->Renumber();
  ASSERT_EQ(steel_->Id(), 1);
  ASSERT_EQ(column_->Id(), 2);
  main.ClearLog();
  EXPECT_EQ(ApplyPrintSelection(choice), 2);
  EXPECT_EQ(Written(), (std::vector<std::string>{"1=15", "2=65"}));
  EXPECT_EQ(steel_->PrtPrjOps, 15);
  EXPECT_EQ(column_->PrtPrjOps, 65);
}

}  // namespace
