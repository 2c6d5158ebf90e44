#pragma once
// The list that the "before" messages fill (wmFillLoadItemsBefore and its kin): one line per
// item, its project-manager line and its item number. lParam of those messages points to a
// TItemLines, which the handler clears and fills.
#include <string>
#include <vector>

struct TItemLine {
  std::string Text;
  int Id = 0;
};
using TItemLines = std::vector<TItemLine>;
