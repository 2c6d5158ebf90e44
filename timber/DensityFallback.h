#pragma once
// Densities of timber named without them: looked up by the name of the species.
#include <cstdint>
#include <optional>
#include <string>

struct TDensityPair {
  std::int32_t Characteristic;  // kg/m3
  std::int32_t Mean;            // kg/m3
};

// The densities for a species name: exact names first, then parts of the name
// (case-sensitive), the first hit deciding; nothing when no entry fits.
std::optional<TDensityPair> DensityByName(const std::string& name);

// The density given to a species whose name has no entry.
inline constexpr std::int32_t UnknownTimberDensity = 600;
