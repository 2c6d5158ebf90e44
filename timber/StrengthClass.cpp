/*
 * Builds a species record and writes its data-file line. A density stored as 0 is filled in when
 * it is first asked for: it is found by the species name, or it is UnknownTimberDensity with a
 * warning. The result is stored, so the lookup and any warning happen only once. SpecLine asks for
 * both densities, so writing a line can raise a warning and trim Spec.
 */
#include "timber/StrengthClass.h"

#include <cstdio>

#include "core/UserMessages.h"
#include "core/text/TextHelpers.h"
#include "timber/DensityFallback.h"

namespace {

std::string IntField(std::int32_t v, int width) {
  char buf[32];
  // %*d right-aligns the value in width columns; a longer value takes more room and is not cut.
  std::snprintf(buf, sizeof buf, "%*d", width, static_cast<int>(v));
  return buf;
}

enum class TDensityKind { Characteristic, Mean };

// The density of a species that carries none: by its name (trimmed and stored back), or
// 600 with a warning naming the species.
std::int32_t FallbackDensity(std::string& spec, TDensityKind kind) {
  // The trimmed name is stored back in the species, so later lookups and lines use it without
  // trailing blanks.
  spec = TrimCharRight(' ', spec);
  if (auto d = DensityByName(spec)) return kind == TDensityKind::Characteristic ? d->Characteristic : d->Mean;
  WarningBox("Error",
             kind == TDensityKind::Characteristic
                 ? "The characteristic density of the timber species below is unknown A default value of "
                   "600kg/m3 will be used"
                 : "The mean density of the timber species below is unknown A default value of 600kg/m3 "
                   "will be used",
             spec);
  return UnknownTimberDensity;
}

}  // namespace

TSpecies::TSpecies(const std::string& sp, float b, float pc, float ac, float s, std::int32_t min,
                   std::int32_t mean, float k92, float k93, float k94, std::int32_t CDens, std::int32_t MDens)
    : Spec(sp), ps(s), pb(b), Pcomp(pc), Acomp(ac), Emin(min), Emean(mean), FCharDensity(CDens),
      FMeanDensity(MDens) {
  // The constructor takes factors only for 2 to 4 members; one member shares no load, so its
  // factor is 1.0.
  K9fact[1] = 1.0f;
  K9fact[2] = k92;
  K9fact[3] = k93;
  K9fact[4] = k94;
}

std::int32_t TSpecies::GetCharDensity() {
  if (FCharDensity == 0) FCharDensity = FallbackDensity(Spec, TDensityKind::Characteristic);
  return FCharDensity;
}

std::int32_t TSpecies::GetMeanDensity() {
  if (FMeanDensity == 0) FMeanDensity = FallbackDensity(Spec, TDensityKind::Mean);
  return FMeanDensity;
}

std::string TSpecies::SpecLine() {
  std::string line = PadRight(Spec, 30);
  // The fields follow the file's order, not the constructor's: bending before shear, and the
  // compression stresses after the K9 factors.
  line += ',' + StrFixed(pb, 5, 2);
  line += ',' + StrFixed(ps, 5, 2);
  line += ',' + IntField(Emin, 6);
  line += ',' + IntField(Emean, 6);
  line += ',' + StrFixed(K9fact[2], 4, 2);
  line += ',' + StrFixed(K9fact[3], 4, 2);
  line += ',' + StrFixed(K9fact[4], 4, 2);
  line += ',' + StrFixed(Pcomp, 5, 2);
  line += ',' + StrFixed(Acomp, 5, 2);
  line += ',' + IntField(GetCharDensity(), 7);
  line += ',' + IntField(GetMeanDensity(), 7);
  return line;
}
