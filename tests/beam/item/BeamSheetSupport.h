#pragma once
// Set-up shared by the tests of the beam's sheet and file lines: the project's load
// entry and number format, beams built from typed loads, and small text helpers.
#include <memory>
#include <string>
#include <vector>

#include "beam/item/Beam.h"
#include "core/model/DesignData.h"
#include "core/text/NumberFormat.h"

namespace beamsheet {

struct Typed {
  char type;
  char dur;
  std::string name, w1, x1, w2, x2;
};

inline void SetMode(bool deadLive) {
  ProjectInfo = TPRJInfo{};
  ProjectInfo.LoadEntry = deadLive ? leDeadLive : leTotal;
  SetUserNumberFormat('.', ',');
}

// A beam with the typed loads, not analysed.
inline std::unique_ptr<TBeam> NewBeam(int id, const std::string& location, float span, const std::vector<Typed>& loads,
                                      TItemTypes kind = LoadsOnly) {
  auto beam = std::make_unique<TBeam>(kind, id, 100 + 10 * id, woLoads);
  beam->IsNew = false;
  beam->Location = location;
  beam->SetSpan(span);
  beam->PrintLoadDiagram = false;
  beam->PrintBMSFDiagram = false;
  beam->AutoOW = false;
  for (std::size_t i = 0; i < loads.size(); ++i) {
    BmDataRec d;
    d.TypChar = loads[i].type;
    d.DurChar = loads[i].dur;
    d.LdName = loads[i].name;
    d.Ld1XP = loads[i].w1;
    d.FromXP = loads[i].x1;
    d.Ld2XP = loads[i].w2;
    d.ThruXP = loads[i].x2;
    beam->GetLoad(static_cast<int>(i))->SetData(d);
  }
  return beam;
}

// The same, analysed.
inline std::unique_ptr<TBeam> Analysed(int id, const std::string& location, float span,
                                       const std::vector<Typed>& loads, TItemTypes kind = LoadsOnly) {
  auto beam = NewBeam(id, location, span, loads, kind);
  beam->RedoAll();
  return beam;
}

inline std::string Joined(const TLines& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// The value of "key=value" in QA lines; "<missing>" when the key is absent.
inline std::string QAValue(const TLines& qa, const std::string& key) {
  for (const std::string& l : qa)
    if (l.rfind(key + "=", 0) == 0) return l.substr(key.size() + 1);
  return "<missing>";
}

// The keys of QA lines, in order.
inline std::vector<std::string> QAKeys(const TLines& qa) {
  std::vector<std::string> keys;
  for (const std::string& l : qa) keys.push_back(l.substr(0, l.find('=')));
  return keys;
}

// Significant figures written in a plain decimal text ("47.43" -> 4, "0.000" -> 4 places).
inline int Figures(const std::string& s) {
  int n = 0;
  bool lead = true;
  for (char c : s) {
    if (c < '0' || c > '9') continue;
    if (lead && c == '0') continue;
    lead = false;
    ++n;
  }
  return n;
}

}  // namespace beamsheet
