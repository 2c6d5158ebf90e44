#pragma once
// One timber species or strength class: grade stresses, moduli, load-sharing factors and
// densities to BS 5268-2:2002.
#include <array>
#include <cstdint>
#include <string>

// The load-sharing modification factor K9 for 1, 2, 3 and 4 members acting together,
// indexed 1..4 as the tables number it; K9 for one member is always 1.0.
class TK9Factors {
 public:
  float& operator[](int members) { return v_.at(static_cast<std::size_t>(members - 1)); }
  float operator[](int members) const { return v_.at(static_cast<std::size_t>(members - 1)); }

 private:
  std::array<float, 4> v_{1.0f, 1.0f, 1.0f, 1.0f};
};

class TSpecies {
 public:
  // The arguments come in this order everywhere (built-in table, data file reader).
  TSpecies(const std::string& sp, float b, float pc, float ac, float s, std::int32_t min, std::int32_t mean,
           float k92, float k93, float k94, std::int32_t CDens, std::int32_t MDens);

  // Characteristic and mean density, kg/m3. A species that carries none (0) gets one by
  // its name, stored for later calls; an unknown name gets 600 and a warning once.
  std::int32_t GetCharDensity();
  std::int32_t GetMeanDensity();

  // The species' line of the timber data file.
  std::string SpecLine();

  std::string Spec;             // name as shown to users and stored in projects
  float ps = 0;                 // grade shear stress parallel to grain, N/mm2
  float pb = 0;                 // grade bending stress parallel to grain, N/mm2
  float Pcomp = 0;              // grade compression stress perpendicular to grain, N/mm2
  float Acomp = 0;              // grade compression stress parallel to grain, N/mm2
  std::int32_t Emin = 0;        // minimum modulus of elasticity, N/mm2
  std::int32_t Emean = 0;       // mean modulus of elasticity, N/mm2
  std::int32_t FCharDensity = 0;  // kg/m3, 0 when the species carries none
  std::int32_t FMeanDensity = 0;  // kg/m3, 0 when the species carries none
  TK9Factors K9fact;
};
