#pragma once
// Reading the analysis table's rows in tests.
#include <string>
#include <vector>

#include "DotNumber.h"

// The numbers of a table row "<!>a<!>b...".
inline std::vector<double> RowNumbers(const std::string& row) {
  std::vector<double> out;
  std::size_t at = 0;
  while ((at = row.find("<!>", at)) != std::string::npos) {
    at += 3;
    out.push_back(txtest::LeadingNumber(std::string_view(row).substr(at)));
  }
  return out;
}
