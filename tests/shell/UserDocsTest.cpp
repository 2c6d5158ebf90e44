// Packing the documents editor's rows into the twenty kept entries.
#include <gtest/gtest.h>

#include "shell/UserDocs.h"

namespace {

TEST(UserDocs, TitledRowsArePackedInOrderAndTheRestCleared) {
  std::array<std::string, UserDocCount> titles;
  std::array<std::string, UserDocCount> files;
  titles.fill("old");
  files.fill("old.pdf");
  // Row 2 has a file but no title: dropped. Row 4 has a title but no file: kept.
  PackUserDocs({{"Loads", "loads.pdf"}, {"", "orphan.pdf"}, {"Site", "http://example.org"}, {"Notes", ""}}, titles,
               files);
  EXPECT_EQ(titles[0], "Loads");
  EXPECT_EQ(files[0], "loads.pdf");
  EXPECT_EQ(titles[1], "Site");
  EXPECT_EQ(files[1], "http://example.org");
  EXPECT_EQ(titles[2], "Notes");
  EXPECT_EQ(files[2], "");
  for (std::size_t i = 3; i < titles.size(); ++i) {
    EXPECT_EQ(titles[i], "") << i;
    EXPECT_EQ(files[i], "") << i;
  }
}

TEST(UserDocs, MoreThanTwentyTitledRowsKeepTheFirstTwenty) {
  std::vector<TUserDocRow> rows;
  for (int i = 1; i <= 25; ++i) rows.push_back({"T" + std::to_string(i), "f" + std::to_string(i)});
  std::array<std::string, UserDocCount> titles, files;
  PackUserDocs(rows, titles, files);
  EXPECT_EQ(titles.front(), "T1");
  EXPECT_EQ(titles.back(), "T20");
  EXPECT_EQ(files.back(), "f20");
}

}  // namespace
