#pragma once
// The routines a script declares, in the order written, for a source explorer.

#include <string>
#include <vector>

#include "platform/pascal/PasAst.h"

namespace pas {

struct RoutineInfo {
  std::string name;  // as written
  bool isFunction = false;
  int line = 0;
  int column = 0;
  int level = 0;     // 0 for a routine of the program, 1 for one nested in it, ...
};

std::vector<RoutineInfo> ListRoutines(const Program& program);

}  // namespace pas
