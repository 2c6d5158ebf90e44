#pragma once
// The flitch beam check: timber members bolted to a steel flitch plate, the load shared in
// proportion to the EI of timber and plate (TRADA GD9), the bolts designed in double shear
// to BS 5268-2:2002 Annex G and the creep deflection after Annex K.
//
// Files: FlitchCheck.cpp (the order of the sections, their guards, load sharing, bolt
// holes, bending and shear), FlitchDeflection.cpp (bearing lengths, span and cantilever
// deflections, creep), FlitchPlateBolting.cpp (plate stress, bolting and the routines
// below).
#include <string>

// The values one run of the check carries from section to section.
struct TFlitchWork {
  bool WriteLines = false;
  bool CheckOK = true;
  bool Stopped = false;         // a silent run that has failed ends here
  float TimberShareMean = 0;    // timber's share of the load, timber at E mean
  float SteelShare = 0;         // 1 - TimberShareMean
  float K8A = 1;                // 1.04 when the steel carries 20 % to 80 %
  float HoleFactorTimber = 1;   // bending-stress factors for the bolt holes
  float HoleFactorPlate = 1;
  int EdgeDistTimber = 0;       // bolt centre to the nearer edge, mm
  int EdgeDistPlate = 0;
  float ReactionR1 = 0;         // unfactored support reactions, kN
  float ReactionR2 = 0;
  // The dead loads' reactions, kN, where the loads are entered as dead and live loads (0
  // otherwise): with no live load present the supports carry them long term, at K3 = 1.00.
  float DeadReactionR1 = 0;
  float DeadReactionR2 = 0;
  float BearingLenR1 = 0;       // minimum bearing lengths, whole mm
  float BearingLenR2 = 0;
  int EminK9 = 0;               // E min x K9 (two members), whole N/mm2
  float TimberShareAvg = 0;     // timber's share with E min x K9
  float TotalDefl = 0;          // instantaneous span deflection, mm
  // The governing span case's deflection (EI x deflection, kN m3) split into that of the
  // dead loads and that of the live loads it takes, at the place it is read: the creep
  // factor's Defl dead and Defl live.
  double GovDeadDefl = 0, GovLiveDefl = 0;
  float PlateShareFinal = 1;    // plate's share with the timber at its final E
  float TimberEIFin = 0;        // timber EI at its final E, kN m2
  float PlateShareMin = 0;      // plate's share with the timber at E min
};

// The factor by which the bending stress of a rectangular section of depth h rises when a
// hole of diameter a is drilled with its centre e from the centre line: the net section's
// modulus about its own (shifted) neutral axis against the gross one,
//   x = h^2 (h^2 - a h + 2 a e) / (h^4 - a h^3 - a^3 h + a^4 - 12 a e^2 h),
// and 1.0 when x is below 1. Raises EMathError when the net section has no stiffness.
float BoltHoleFactor(int HoleDiam, int Offset, float Depth);

// The whole number of bolts that carries n bolts' worth of load: n rounded up, with a
// tolerance of 0.0001 bolt so that rounding noise does not add a bolt.
int BoltsToCarry(double n);

// The capacity of one bolt in double shear through two timber members either side of a
// steel plate (BS 5268-2:2002 Annex G, G.7 to G.10), grade 4.6 bolts, beta = Ka = 1.
struct TFlitchBoltCapacity {
  double Fd = 0;     // the divisor of the load-duration class
  double My = 0;     // yield moment of the bolt, N mm
  double K90 = 0;
  double fh0 = 0;    // embedding strength parallel to the grain, N/mm2
  double fh1 = 0;    // embedding strength at the angle taken, N/mm2
  double G7 = 0, G8 = 0, G9 = 0, G10 = 0;  // kN per bolt
  double Cg = 0;     // the governing (least) capacity
  std::string Governs;  // the sheet's text for the governing equation
};
// d bolt diameter (mm), rhoK characteristic density (kg/m3), K3 load-duration factor,
// K9four the species' K9 for four members, b total timber width and t plate thickness (mm).
TFlitchBoltCapacity FlitchBoltCapacity(int d, double rhoK, double K3, double K9four, double b, double t);
