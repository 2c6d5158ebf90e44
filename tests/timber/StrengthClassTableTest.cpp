// The built-in strength-class table against an independent transcription of the table of
// BS 5268-2:2002 values (tests/timber/data/StrengthClasses.csv), row by row; and the
// densities given by name to species that carry none (DensityFallbacks.csv).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/DotNumber.h"
#include "support/fakes/RecordingUserMessages.h"
#include "timber/TimberList.h"
#include "support/EachRow.h"

namespace {

std::vector<std::vector<std::string>> ReadFixture(const std::string& name) {
  std::ifstream in(std::string(TX_TEST_DATA_DIR) + "/" + name);
  EXPECT_TRUE(in.is_open()) << name;
  std::vector<std::vector<std::string>> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cells;
    std::stringstream ss(line);
    std::string cell;
    while (std::getline(ss, cell, ';')) cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

// The value a table entry is stored as: the float nearest the decimal text.
float F(const std::string& s) { return txtest::LeadingNumber<float>(s); }
int I(const std::string& s) { return std::atoi(s.c_str()); }

TSpecies Named(const std::string& name) { return TSpecies(name, 5, 2, 6, 0.6f, 5000, 8000, 1.1f, 1.2f, 1.3f, 0, 0); }

}  // namespace

TEST(StrengthClassTable, EveryRowMatchesTheStandardsTable) {
  const auto rows = ReadFixture("StrengthClasses.csv");
  ASSERT_EQ(rows.size(), 37u);
  TTimberList list;
  ASSERT_EQ(list.Count(), 37);
  txtest::EachRow(rows, [&](const auto& r) {
    ASSERT_EQ(r.size(), 13u);
    const int pos = I(r[0]) - 1;  // the table counts from 1, grade numbers from 0
    SCOPED_TRACE(r[1]);
    const TSpecies& s = *list[pos];
    EXPECT_EQ(s.Spec, r[1]);
    EXPECT_EQ(s.pb, F(r[2]));
    EXPECT_EQ(s.ps, F(r[3]));
    EXPECT_EQ(s.Pcomp, F(r[4]));
    EXPECT_EQ(s.Acomp, F(r[5]));
    EXPECT_EQ(s.Emin, I(r[6]));
    EXPECT_EQ(s.Emean, I(r[7]));
    EXPECT_EQ(s.K9fact[1], 1.0f);
    EXPECT_EQ(s.K9fact[2], F(r[8]));
    EXPECT_EQ(s.K9fact[3], F(r[9]));
    EXPECT_EQ(s.K9fact[4], F(r[10]));
    EXPECT_EQ(s.FCharDensity, I(r[11]));
    EXPECT_EQ(s.FMeanDensity, I(r[12]));
  });
}

TEST(StrengthClassTable, DefaultsReplacesWhateverTheListHeld) {
  TTimberList list;
  list.Clear();
  list.Add(std::make_unique<TSpecies>(Named("Mine")));
  list.Defaults();
  ASSERT_EQ(list.Count(), 37);
  EXPECT_EQ(list[0]->Spec, "C16");
  EXPECT_EQ(list[1]->Spec, "C24");
  EXPECT_EQ(list.IndexOf("Mine"), -1);
}

TEST(DensityFallback, EveryEntryOfTheTableGivesItsDensities) {
  // Each name is tried on a species without densities. Exact entries are tried by their
  // own name; part-of-name entries inside a longer name. The expected pair is the first
  // entry of the transcribed table that fits the name (exact names before parts).
  const auto rows = ReadFixture("DensityFallbacks.csv");
  ASSERT_EQ(rows.size(), 28u);
  RecordingUserMessages messages;
  for (const auto& r : rows) {
    const std::string name = r[0] == "equals" ? r[1] : "Grade " + r[1] + " sawn";
    int expChar = 0, expMean = 0;
    for (const auto& e : rows)
      if (e[0] == "equals" && e[1] == name) { expChar = I(e[2]); expMean = I(e[3]); break; }
    if (expChar == 0)
      for (const auto& e : rows)
        if (e[0] == "contains" && name.find(e[1]) != std::string::npos) { expChar = I(e[2]); expMean = I(e[3]); break; }
    SCOPED_TRACE(name);
    TSpecies s = Named(name);
    EXPECT_EQ(s.GetCharDensity(), expChar);
    EXPECT_EQ(s.GetMeanDensity(), expMean);
    EXPECT_EQ(s.FCharDensity, expChar);  // stored for later calls
    EXPECT_EQ(s.FMeanDensity, expMean);
  }
  EXPECT_EQ(messages.BoxCount(), 0u);
}

TEST(DensityFallback, ExactNamesAreNotMatchedAsParts) {
  RecordingUserMessages messages;
  TSpecies s = Named("C24 special");  // not exactly "C24", and no part matches
  EXPECT_EQ(s.GetCharDensity(), 600);
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
}

TEST(DensityFallback, PartsOfNamesAreCaseSensitive) {
  RecordingUserMessages messages;
  TSpecies s = Named("oak th1");
  EXPECT_EQ(s.GetMeanDensity(), 600);
  EXPECT_EQ(messages.TaskBoxes().size(), 1u);
}

TEST(DensityFallback, UnknownNameGets600AndOneWarningPerDensity) {
  RecordingUserMessages messages;
  TSpecies s = Named("TR20");
  EXPECT_EQ(s.GetCharDensity(), 600);
  EXPECT_EQ(s.GetCharDensity(), 600);  // stored: no second box
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  const TaskBoxRequest box = messages.TaskBoxes()[0];
  EXPECT_EQ(box.instruction, "Error");
  EXPECT_EQ(box.content,
            "The characteristic density of the timber species below is unknown A default value of 600kg/m3 will "
            "be used");
  EXPECT_EQ(box.footer, "TR20");
  EXPECT_EQ(box.icon, TTaskDialogIcon::tiWarning);

  EXPECT_EQ(s.GetMeanDensity(), 600);
  ASSERT_EQ(messages.TaskBoxes().size(), 2u);
  EXPECT_EQ(messages.TaskBoxes()[1].content,
            "The mean density of the timber species below is unknown A default value of 600kg/m3 will be used");
}

TEST(DensityFallback, TrailingBlanksLeaveTheNameOnFirstRequest) {
  RecordingUserMessages messages;
  TSpecies s = Named("C16  ");
  EXPECT_EQ(s.Spec, "C16  ");
  EXPECT_EQ(s.GetCharDensity(), 310);
  EXPECT_EQ(s.Spec, "C16");
  EXPECT_EQ(s.GetMeanDensity(), 370);
  EXPECT_EQ(messages.BoxCount(), 0u);
}

TEST(DensityFallback, StoredDensitiesAreReturnedWithoutLookUp) {
  RecordingUserMessages messages;
  TSpecies s("TR20  ", 5, 2, 6, 0.6f, 5000, 8000, 1.1f, 1.2f, 1.3f, 300, 400);
  EXPECT_EQ(s.GetCharDensity(), 300);
  EXPECT_EQ(s.GetMeanDensity(), 400);
  EXPECT_EQ(s.Spec, "TR20  ");  // the name is left alone when no look-up is needed
  EXPECT_EQ(messages.BoxCount(), 0u);
}
