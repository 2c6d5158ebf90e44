/*
 * Sets up the project's load-entry mode and number format, and builds beams from typed loads,
 * analysed once all loads are set, for the sheet tests; Joined turns line lists into one
 * comparable text.
 */
#include "BeamTestSupport.h"

#include "core/text/NumberFormat.h"

namespace beamtest {

// Replacing ProjectInfo whole first keeps no setting from an earlier test.
void SetProjectMode(bool deadLive) {
  ProjectInfo = TPRJInfo{};
  ProjectInfo.LoadEntry = deadLive ? leDeadLive : leTotal;
  SetUserNumberFormat('.', ',');
}

std::unique_ptr<TBeam> MakeBeam(int id, const std::string& location, float span, const std::vector<TypedLoad>& loads,
                                TItemTypes kind) {
  auto beam = std::make_unique<TBeam>(kind, id, 100 + 10 * id, woLoads);
  beam->IsNew = false;
  beam->Location = location;
  beam->SetSpan(span);
  for (std::size_t i = 0; i < loads.size(); ++i) {
    const TypedLoad& t = loads[i];
    BmDataRec d;
    d.TypChar = t.type;
    d.DurChar = t.dur;
    d.LdName = t.name;
    d.Ld1XP = t.w1;
    d.FromXP = t.x1;
    d.Ld2XP = t.w2;
    d.ThruXP = t.x2;
    beam->GetLoad(static_cast<int>(i))->SetData(d);
  }
  // Analysing after every load is set makes DispLines, PrintLines and QALines cover them all.
  beam->RedoAll();
  return beam;
}

std::string Joined(const TLines& lines) {
  std::string s;
  // Every line, the last included, ends in "\n"; an empty list gives "".
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

}  // namespace beamtest
