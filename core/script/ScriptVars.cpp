/*
 * Keeps the beam's latest script values in one process-wide optional and lists them in
 * ScriptVarNames order. It registers them as floating-point constants and looks them up by name,
 * ignoring ASCII letter case.
 */
#include "core/script/ScriptVars.h"

#include "core/script/ScriptSeam.h"

namespace {

std::optional<TBeamScriptValues>& Stored() {
  static std::optional<TBeamScriptValues> values;
  return values;
}

bool SameNameAnyCase(const std::string& a, const char* b) {
  std::size_t i = 0;
  // Only ASCII letters are folded. For example, "span" matches "Span", but "Spa" fails because
  // b[3] is still 'n' when the loop ends.
  for (; i < a.size() && b[i] != '\0'; ++i) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return i == a.size() && b[i] == '\0';
}

}  // namespace

std::vector<std::pair<std::string, double>> ScriptVarList(const TBeamScriptValues& v) {
  // This order must match ScriptVarNames index by index, because each name is paired with the
  // value at the same index.
  const std::array<double, 16> values = {v.Span,   v.CantLenR1, v.CantLenR2, v.TotLoad,
                                         v.TotLoadu, v.R1,      v.R2,        v.R1u,
                                         v.R2u,    v.MaxBMu,    v.MaxSFu,    v.MaxBM,
                                         v.MaxSF,  v.MaxDefDead, v.MaxDefLive, v.MaxDefTot};
  std::vector<std::pair<std::string, double>> list;
  list.reserve(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) list.emplace_back(ScriptVarNames[i], values[i]);
  return list;
}

const std::optional<TBeamScriptValues>& ScriptVars() { return Stored(); }
void SetScriptVars(const TBeamScriptValues& v) { Stored() = v; }
void ClearScriptVars() { Stored().reset(); }

std::optional<double> ScriptVarValue(const std::string& name) {
  if (!Stored()) return std::nullopt;
  // The list is rebuilt on every call, and the search is linear over 16 pairs.
  for (const auto& [n, value] : ScriptVarList(*Stored()))
    if (SameNameAnyCase(name, n.c_str())) return value;
  return std::nullopt;
}

void RegisterBeamScriptVars(IScriptSeam& engine, const TBeamScriptValues& v) {
  // The values are stored before any registration, so ScriptVars holds v even if an
  // AddFloatConstant call throws partway.
  SetScriptVars(v);
  for (const auto& [name, value] : ScriptVarList(v)) engine.AddFloatConstant(name, value);
}
