// The parameters of heading cells.
#include <gtest/gtest.h>

#include "sheets/print/HeadingText.h"

namespace {

// %1 to %4 take fields[0] to fields[3]; F, I, N, A, D and T take the file name, initials, page,
// allocation, date and time. Any other % sequence, such as %5 or a lone %, is left as written.
TEST(HeadingTextTest, ParametersTakeTheirValues) {
  THeadingValues v;
  v.fields = {"12 High St", "New office", "Mrs Jones", "J2026/14"};
  v.fileName = "Office.txv";
  v.allocation = "Client copy";
  v.date = "14 Dec 2026";
  v.time = "16:20";
  v.initials = "ABC";
  v.page = 12;
  const struct {
    const char* text;
    const char* expanded;
  } cases[] = {
      {"Site: %1", "Site: 12 High St"},
      {"Job: %2 for %3", "Job: New office for Mrs Jones"},
      {"Job number: %4", "Job number: J2026/14"},
      {"%F", "Office.txv"},
      {"Made by %I", "Made by ABC"},
      {"Page %N", "Page 12"},
      {"%A", "Client copy"},
      {"Printed %D %T", "Printed 14 Dec 2026 16:20"},
      {"100% sure %", "100% sure %"},  // other "%" stay
      {"%5%x", "%5%x"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExpandHeadingText(c.text, v), c.expanded) << c.text;
}

// Expansion is a single pass: a value that itself holds %N is copied as it stands.
TEST(HeadingTextTest, ValuesAreNotExpandedAgain) {
  THeadingValues v;
  v.fields[0] = "Unit %N";
  v.page = 3;
  EXPECT_EQ(ExpandHeadingText("%1 page %N", v), "Unit %N page 3");
}

}  // namespace
