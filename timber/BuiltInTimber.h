#pragma once
// The strength classes and species of BS 5268-2:2002 the program knows without a data
// file, in list order: "C16" is grade number 0 and "C24" grade number 1.
#include <cstdint>
#include <memory>
#include <span>

class TSpecies;

struct TBuiltInSpecies {
  const char* Name;
  float pb, ps, Pcomp, Acomp;  // N/mm2
  std::int32_t Emin, Emean;    // N/mm2
  float K92, K93, K94;         // K9 for 2, 3 and 4 members
  std::int32_t CharDensity, MeanDensity;  // kg/m3
};

// All 37 rows of the built-in table.
std::span<const TBuiltInSpecies> BuiltInTimberTable();

// The glulam grades a data file must hold; those it lacks are added from the built-in table.
std::span<const char* const> GlulamGradeSpecies();

// The row of the built-in table with that exact name; nullptr when there is none.
const TBuiltInSpecies* FindBuiltInSpecies(const char* name);

std::unique_ptr<TSpecies> MakeSpecies(const TBuiltInSpecies& row);
