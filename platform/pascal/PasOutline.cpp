/*
 * Flattens a parsed program's routine tree into a list in source order. Each scope's routines are
 * sorted by line, then column. Each routine is followed at once by its nested routines one level
 * deeper, giving a depth-first outline.
 */
#include "platform/pascal/PasOutline.h"

#include <algorithm>

namespace pas {

namespace {

void Collect(const Scope& s, int level, std::vector<RoutineInfo>& out) {
  std::vector<const Routine*> rs;
  for (const auto& [name, r] : s.routines) rs.push_back(r.get());
  std::sort(rs.begin(), rs.end(), [](const Routine* a, const Routine* b) {
    return a->line != b->line ? a->line < b->line : a->column < b->column;
  });
  for (const Routine* r : rs) {
    out.push_back(RoutineInfo{r->name, r->isFunction, r->line, r->column, level});
    Collect(r->scope, level + 1, out);
  }
}

}  // namespace

std::vector<RoutineInfo> ListRoutines(const Program& program) {
  std::vector<RoutineInfo> out;
  Collect(program.scope, 0, out);
  return out;
}

}  // namespace pas
