#pragma once
// The values scripts see: the beam fills them before its script runs and registers them as
// floating-point constants; the script editor shows them. Process-wide, empty at start.
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class IScriptSeam;

// The value of the script constant ProductCode.
inline constexpr const char* ScriptProductCode = "TX";

// The beam's values (reactions are of all loads, unfactored).
struct TBeamScriptValues {
  double Span = 0;
  double CantLenR1 = 0, CantLenR2 = 0;
  double TotLoad = 0, TotLoadu = 0;
  double R1 = 0, R2 = 0, R1u = 0, R2u = 0;
  double MaxBMu = 0, MaxSFu = 0, MaxBM = 0, MaxSF = 0;
  double MaxDefDead = 0, MaxDefLive = 0, MaxDefTot = 0;
};

// The names under which scripts see the values, in this order.
inline constexpr std::array<const char*, 16> ScriptVarNames = {
    "Span", "CantLenR1", "CantLenR2", "TotLoad", "TotLoadu", "R1", "R2", "R1u",
    "R2u", "MaxBMu", "MaxSFu", "MaxBM", "MaxSF", "MaxDefDead", "MaxDefLive", "MaxDefTot"};

// Name and value pairs in the order of ScriptVarNames.
std::vector<std::pair<std::string, double>> ScriptVarList(const TBeamScriptValues& v);

// The stored values; empty until a beam sets them and after ClearScriptVars.
const std::optional<TBeamScriptValues>& ScriptVars();
void SetScriptVars(const TBeamScriptValues& v);
void ClearScriptVars();
// The stored value of one name (any letter case, as scripts name them); nothing when the
// values are empty or the name is unknown.
std::optional<double> ScriptVarValue(const std::string& name);

// Stores v and registers every value as a floating-point constant with the engine.
void RegisterBeamScriptVars(IScriptSeam& engine, const TBeamScriptValues& v);
