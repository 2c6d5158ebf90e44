// Runs a check on every row of a table of cases. A failed ASSERT in the check ends that row
// only, so one run names every row that fails; each failure carries the row's number.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace txtest {

template <typename Rows, typename Check>
void EachRow(const Rows& rows, Check&& check) {
  std::size_t n = 0;
  for (const auto& row : rows) {
    ++n;
    SCOPED_TRACE("row " + std::to_string(n) + " of the table");
    check(row);
  }
}

}  // namespace txtest
