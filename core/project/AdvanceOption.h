#pragma once
// What the project's Advance-section option (0 use, 1 flag, 2 skip) does to a design by
// weight or by depth, as the design choices' hints say it.
#include <string>

inline std::string AdvanceOptionHint(int option) {
  switch (option) {
    case 0: return "Additional Advance sections will be included";
    case 1: return "Additional Advance section will be shown as an alternative where suitable";
    case 2: return "Additional Advance sections will be skipped";
    default: return {};
  }
}
