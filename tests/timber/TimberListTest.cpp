// The timber list: look-ups by name and position, E values by number of members and the
// global list's routines.
#include <gtest/gtest.h>

#include "timber/TimberList.h"

namespace {

std::unique_ptr<TSpecies> Sp(const std::string& name, int emin, int emean) {
  return std::make_unique<TSpecies>(name, 7.5f, 2.4f, 7.9f, 0.71f, emin, emean, 1.14f, 1.21f, 1.24f, 350, 420);
}

// Makes the global list for one test and frees it afterwards.
struct GlobalList {
  GlobalList() { CreateTimberList(); }
  ~GlobalList() { FreeTimberList(); }
};

}  // namespace

// Blanks or tabs around a name (a damaged or hand-edited file) are no part of it: "C24 "
// is C24, not the first class in the list.
TEST(TimberList, IndexOfIsCaseSensitiveAndIgnoresBlanksAroundTheName) {
  TTimberList list;
  EXPECT_EQ(list.IndexOf("C16"), 0);
  EXPECT_EQ(list.IndexOf("C24"), 1);
  EXPECT_EQ(list.IndexOf("GL32h"), 36);
  EXPECT_EQ(list.IndexOf("c24"), -1);
  EXPECT_EQ(list.IndexOf("C24 "), 1);
  EXPECT_EQ(list.IndexOf(" C24"), 1);
  EXPECT_EQ(list.IndexOf("C24\t"), 1);
  EXPECT_EQ(list.IndexOf("C2 4"), -1);
  EXPECT_EQ(list.IndexOf(""), -1);
}

TEST(TimberList, RepeatedNameFindsTheLastOne) {
  TTimberList list;
  list.Clear();
  list.Add(Sp("C24", 7200, 10800));
  list.Add(Sp("C16", 5800, 8800));
  list.Add(Sp("C24", 9999, 11111));
  EXPECT_EQ(list.IndexOf("C24"), 2);
}

TEST(TimberList, ListToAppendsNamesInOrder) {
  TTimberList list;
  std::vector<std::string> names{"already there"};
  list.ListTo(names);
  ASSERT_EQ(names.size(), 38u);
  EXPECT_EQ(names[0], "already there");
  EXPECT_EQ(names[1], "C16");
  EXPECT_EQ(names[37], "GL32h");
}

TEST(TimberList, EValueByNumberOfMembers) {
  // Worked by hand from the table: Emin x K9 rounded to the nearest N/mm2.
  //   C24 (pos 1): Emin 7200, Emean 10800; 7200 x 1.14 = 8208, x 1.21 = 8712, x 1.24 = 8928.
  //   C16 (pos 0): 5800 x 1.14 = 6612, x 1.21 = 7018, x 1.24 = 7192.
  //   D30 (pos 9): Emin 6000, hardwood K9 1.06 / 1.08 / 1.10: 6360, 6480, 6600.
  //   D50 (pos 12): 12600 x 1.06 = 13356, x 1.08 = 13608, x 1.1 = 13860.
  struct Case { int pos, members, e; };
  const Case cases[] = {
      {1, 1, 7200},  {1, 2, 8208},   {1, 3, 8712},   {1, 4, 8928},  {1, 0, 10800}, {1, 5, 10800},
      {1, -1, 10800}, {0, 2, 6612},  {0, 3, 7018},   {0, 4, 7192},  {9, 2, 6360},  {9, 3, 6480},
      {9, 4, 6600},  {12, 2, 13356}, {12, 3, 13608}, {12, 4, 13860}, {36, 1, 9000}, {36, 0, 13400},
  };
  TTimberList list;
  for (const auto& c : cases) EXPECT_EQ(list.GetEvalue(c.pos, c.members), c.e) << c.pos << " x" << c.members;
}

TEST(TimberList, EValueOutsideTheListIsOne) {
  TTimberList list;
  EXPECT_EQ(list.GetEvalue(37, 1), 1);
  EXPECT_EQ(list.GetEvalue(-1, 2), 1);
  list.Clear();
  EXPECT_EQ(list.GetEvalue(0, 0), 1);
}

TEST(TimberList, EValueRoundsHalvesUp) {
  // 1001 x 1.5 = 1501.5 exactly: halves go up (1502), not to the even neighbour.
  // 1003 x 1.5 = 1504.5 gives 1505.
  TTimberList list;
  list.Clear();
  list.Add(std::make_unique<TSpecies>("X", 5, 2, 6, 0.6f, 1001, 2000, 1.5f, 1.5f, 1.5f, 0, 0));
  list.Add(std::make_unique<TSpecies>("Y", 5, 2, 6, 0.6f, 1003, 2000, 1.5f, 1.5f, 1.5f, 0, 0));
  EXPECT_EQ(list.GetEvalue(0, 2), 1502);
  EXPECT_EQ(list.GetEvalue(1, 4), 1505);
}

TEST(GlobalTimberList, NeutralWhileThereIsNoList) {
  FreeTimberList();
  ASSERT_EQ(TimberList, nullptr);
  EXPECT_EQ(TimberEValue(1, 2), 0);
  EXPECT_EQ(TimberSpeciesCount(), 0);
  std::vector<std::string> names;
  ListTimberGrades(names);
  EXPECT_TRUE(names.empty());
  EXPECT_EQ(SpeciesByName("C24"), nullptr);
  std::string file = "/nonexistent/file.dta";
  ReadTimberFile(file);
  EXPECT_EQ(file, "/nonexistent/file.dta");
  EXPECT_FALSE(SaveTimberFile("/tmp/never-written.dta"));
}

TEST(GlobalTimberList, CreatedWithTheBuiltInTable) {
  GlobalList g;
  ASSERT_NE(TimberList, nullptr);
  EXPECT_EQ(TimberSpeciesCount(), 37);
  EXPECT_EQ(TimberEValue(1, 2), 8208);
  EXPECT_EQ(TimberEValue(37, 1), 1);
  std::vector<std::string> names;
  ListTimberGrades(names);
  EXPECT_EQ(names.size(), 37u);
}

TEST(GlobalTimberList, SpeciesByNameTakesTheLastMatchElseTheFirstSpecies) {
  GlobalList g;
  EXPECT_EQ(SpeciesByName("C24"), TimberList->Items(1));
  EXPECT_EQ(SpeciesByName("no such grade"), TimberList->Items(0));
  EXPECT_EQ(SpeciesByName("c24"), TimberList->Items(0));
  TimberList->Add(Sp("C24", 1, 2));
  EXPECT_EQ(SpeciesByName("C24"), TimberList->Items(37));
  EXPECT_EQ(SpeciesByName("C24")->Emin, 1);
}

TEST(GlobalTimberList, FreeingLeavesNoList) {
  CreateTimberList();
  FreeTimberList();
  EXPECT_EQ(TimberList, nullptr);
  FreeTimberList();  // harmless a second time
  EXPECT_EQ(TimberList, nullptr);
}
