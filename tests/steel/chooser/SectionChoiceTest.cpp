// The rules of the section chooser on the shipped catalogue: which families it offers, which
// row it selects on opening and after the user's clicks, and which section a choice hands
// over: the item's own section for an unchanged choice (Advance designations on and off),
// nothing without a selected row or without a catalogue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "steel/SectionChoice.h"
#include "steel/SectionFamilies.h"
#include "steel/SteelCatalogue.h"
#include "steel/SteelFileReader.h"
#include "steel/SteelSettings.h"
#include "steel/StlSection.h"
#include "support/EachRow.h"

namespace {

const std::string kShipped = TX_SOURCE_DIR "/data/UKSteel.dta";

class SectionChoiceTest : public testing::Test {
 protected:
  void SetUp() override {
    // A fresh catalogue for every test: names are cached with the settings of their first use.
    ResetSteelCatalogue();
    SteelSettingVars = TSteelSettingVars();
    std::string name = kShipped;
    ASSERT_TRUE(ReadSteelFile(name));
    SelSecTypes = "BC";
  }
  void TearDown() override {
    ResetSteelCatalogue();
    SteelSettingVars = TSteelSettingVars();
    SelSecTypes.clear();
  }

  static TStlSection* Find(char code, const std::string& d, const std::string& w, const std::string& wt) {
    for (TStlSection* s = FirstSection[soWeight]; s != nullptr; s = s->Next[soWeight])
      if (s->SecCode() == code && s->NomD == d && s->NomW == w && s->NomWt == wt) return s;
    ADD_FAILURE() << "no section " << code << " " << d << "x" << w << "x" << wt;
    return nullptr;
  }
  static std::string Caption(const TSectionChoice& c) {
    return c.Row() < 0 ? std::string("none") : c.Rows()[static_cast<std::size_t>(c.Row())].Caption;
  }
};

// Opening on the item's own section, then an unchanged " x 1": the same section comes back,
// whatever the designation setting, whether the section is an Advance size (its caption
// ends in " #") and whether the names were first built with the other setting.
TEST_F(SectionChoiceTest, AnUnchangedChoiceGivesTheItemsOwnSection) {
  struct Case {
    const char* what;
    bool advanceFirst;  // setting when the captions are first built
    bool advanceNow;    // setting when the chooser opens
    char code;
    const char *d, *w, *wt;
    const char* caption;
  };
  const std::vector<Case> cases = {
      {"plain UB", false, false, 'B', "406", "178", "74", "406 x 178 x 74 UB"},
      {"Advance UB, captions with #", false, false, 'B', "406", "178", "85", "406 x 178 x 85 UB #"},
      {"Advance designations on", true, true, 'B', "305", "165", "40", "305 x 165 x 40 UKB"},
      {"Advance UC with designations on", true, true, 'C', "152", "152", "44", "152 x 152 x 44 UKC #"},
      {"setting changed after the captions were built", false, true, 'B', "406", "178", "85", "406 x 178 x 85 UB #"},
      {"column section outside the chosen families", false, false, 'R', "200", "100", "28.1", "200 x 100 x 6.3 RHS"},
  };
  txtest::EachRow(cases, [&](const Case& c) {
    SCOPED_TRACE(c.what);
    SetUp();
    SteelSettingVars.Advance = c.advanceFirst;
    for (TStlSection* s = FirstSection[soWeight]; s != nullptr; s = s->Next[soWeight]) (void)s->CheckListName();
    SteelSettingVars.Advance = c.advanceNow;
    ZapSectionNames();
    TStlSection* own = Find(c.code, c.d, c.w, c.wt);
    ASSERT_NE(own, nullptr);
    for (bool beam : {true, false}) {
      TSectionChoice choice(beam, soWeight);
      choice.Open(own);
      EXPECT_EQ(choice.Family(), c.code);
      EXPECT_NE(choice.Families().find(c.code), std::string::npos);
      EXPECT_EQ(Caption(choice), c.caption);
      EXPECT_TRUE(choice.CanChoose());
      EXPECT_EQ(choice.Choose(), own);
    }
  });
}

// Without a selected row nothing is handed over, never a section of another family; an
// empty catalogue offers nothing.
TEST_F(SectionChoiceTest, NoSelectedRowOrNoCatalogueChoosesNothing) {
  // An item without a section: the first family, no row selected.
  TSectionChoice none(true, soWeight);
  none.Open(nullptr);
  EXPECT_EQ(none.Family(), 'B');
  EXPECT_EQ(none.Row(), -1);
  EXPECT_FALSE(none.CanChoose());
  EXPECT_FALSE(none.ApplyEnabled());
  EXPECT_EQ(none.Choose(), nullptr);
  // Clicking the family enables Apply, but with still no row there is nothing to hand over.
  none.ClickFamily(1);
  EXPECT_EQ(none.Family(), 'C');
  EXPECT_FALSE(none.ApplyEnabled());
  EXPECT_EQ(none.Choose(), nullptr);

  ResetSteelCatalogue();
  EXPECT_FALSE(CatalogueHasSections());
  for (bool beam : {true, false}) {
    TSectionChoice empty(beam, soTable);
    empty.Open(nullptr);
    EXPECT_TRUE(empty.Families().empty());
    EXPECT_EQ(empty.Family(), '\0');
    EXPECT_TRUE(empty.Rows().empty());
    empty.ClickFamily(0);
    empty.ClickRow(0);
    empty.SetOrder(soDepth);
    empty.ToggleShowAll();
    EXPECT_FALSE(empty.CanChoose());
    EXPECT_EQ(empty.Choose(), nullptr);
  }
}

// The rows of a family: the check-list name split into caption, B and D, in the order
// asked; the lightest UB is 127 x 76 x 13 (16.5 cm2), the deepest 1016 x 305 x 584 (1056 mm).
TEST_F(SectionChoiceTest, RowsOfAFamilyInEachOrder) {
  const auto byWeight = SectionRows('B', soWeight);
  ASSERT_EQ(byWeight.size(), 107u);
  EXPECT_EQ(byWeight.front().Caption, "127 x 76 x 13 UB");
  EXPECT_EQ(byWeight.front().B, "76.0 ");
  EXPECT_EQ(byWeight.front().D, "127.0 ");
  EXPECT_EQ(SectionRows('B', soDepth).back().Caption, "1016 x 305 x 584 UB");
  EXPECT_EQ(SectionRows('B', soCheck).front().Section, byWeight.front().Section);
  EXPECT_TRUE(SectionRows('Q', soWeight).empty());
  EXPECT_EQ(FamilyLine('B'), "    UB");
  EXPECT_EQ(FamilyLine('Y'), "  RHS*");
}

// The user's clicks: the selected section stays selected when the order changes, each
// family remembers its last selection, "Show all" lists every family of the file.
TEST_F(SectionChoiceTest, ClicksKeepTheSelectedSection) {
  TSectionChoice c(true, soWeight);
  c.Open(nullptr);
  c.ClickRow(0);  // the lightest UB
  TStlSection* lightest = c.Rows()[0].Section;
  EXPECT_TRUE(c.ApplyEnabled());
  c.SetOrder(soDepth);
  EXPECT_EQ(c.Rows()[static_cast<std::size_t>(c.Row())].Section, lightest);
  c.SetOrder(soTable);
  EXPECT_EQ(c.Rows()[static_cast<std::size_t>(c.Row())].Section, lightest);
  c.SetOrder(soWeight);
  EXPECT_EQ(c.Row(), 0);

  // An Advance row shows the note; a plain one clears it.
  const auto rows = c.Rows();
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].Section == Find('B', "406", "178", "85")) c.ClickRow(static_cast<int>(i));
  EXPECT_EQ(c.AdvanceText(), kAdvanceNote);
  TStlSection* advance = c.Choose();
  EXPECT_EQ(advance, Find('B', "406", "178", "85"));
  EXPECT_FALSE(c.ApplyEnabled()) << "a choice disables Apply until the next selection";
  c.ClickRow(0);
  EXPECT_EQ(c.AdvanceText(), "");
  c.ClickRow(3);

  // Another family and back: the UB selected last is selected again.
  TStlSection* fourth = c.Rows()[3].Section;
  c.ClickFamily(1);
  EXPECT_EQ(c.Family(), 'C');
  c.ClickRow(2);
  c.ClickFamily(0);
  EXPECT_EQ(c.Rows()[static_cast<std::size_t>(c.Row())].Section, fourth);

  // Show all and back.
  c.ToggleShowAll();
  EXPECT_TRUE(c.ShowingAll());
  EXPECT_EQ(c.Families(), SecTypesInFile);
  EXPECT_EQ(c.Family(), 'B');
  c.ClickFamily(static_cast<int>(SecTypesInFile.find('T')));
  EXPECT_EQ(c.Family(), 'T');
  c.ToggleShowAll();
  EXPECT_EQ(c.Families(), "BC");
  EXPECT_EQ(c.Family(), 'B') << "the family shown is not among the chosen ones: the first is taken";
  EXPECT_EQ(c.Rows()[static_cast<std::size_t>(c.Row())].Section, fourth);
}

// The chosen families are brought into line with the catalogue: codes the file lacks go,
// and with none left every family of the file is offered.
TEST_F(SectionChoiceTest, ChosenFamiliesFollowTheCatalogue) {
  struct Case {
    const char* chosen;
    const char* offered;
  };
  for (const Case& c : {Case{"BC", "BC"}, Case{"XBQ", "B"}, Case{"", "BCJPTSR"}, Case{"EH", "BCJPTSR"}}) {
    SCOPED_TRACE(c.chosen);
    SelSecTypes = c.chosen;
    TSectionChoice choice(false, soWeight);
    EXPECT_EQ(choice.Families(), c.offered);
    EXPECT_EQ(SelSecTypes, c.offered);
  }
}

}  // namespace
