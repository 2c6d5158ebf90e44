/*
 * Default bodies for the two beam bases. The geometry getters first re-analyse an edited beam. The
 * span setter marks the beam edited, and a batch moment and shear routine is built on BMat and
 * SFat. TBaseBeam defaults to no point loads and no designs.
 */
#include "core/model/AbstractBeam.h"

#include "core/model/AbstractStlBeam.h"
#include "core/model/RectSection.h"
#include "core/text/TextHelpers.h"

TAbstractBeam::~TAbstractBeam() = default;

float TAbstractBeam::Span() {
  if (fEdited) RedoAll();
  return fSpan;
}

std::string TAbstractBeam::DesignHintHead() { return Location + "\rSpan: " + FloatToStr3Dec(Span()) + "m"; }

float TAbstractBeam::R1CantLen() {
  if (fEdited) RedoAll();
  return fR1CantLen;
}

float TAbstractBeam::R2CantLen() {
  if (fEdited) RedoAll();
  return fR2CantLen;
}

void TAbstractBeam::SetSpan(float x) {
  if (x == fSpan) return;
  fSpan = x;
  SetEdited(true);
}

void TAbstractBeam::BMandSFat(const float* xm, const float* xv, int n, const TWhichLoads* LdTypes, const TLiveOn* LLOn,
                              int count, float* m, float* v) {
  // Results are grouped by pair: with n = 3 points, pair k = 1 and point j = 2 go to index 1·3 + 2
  // = 5 of both m and v.
  for (int k = 0; k < count; ++k)
    for (int j = 0; j < n; ++j) {
      m[k * n + j] = BMat(xm[j], LdTypes[k], LLOn[k], eqNoFactor);
      v[k * n + j] = SFat(xv[j], LdTypes[k], LLOn[k], eqNoFactor);
    }
}

TBaseBeam::~TBaseBeam() = default;

int TBaseBeam::PLCount() { return 0; }
float TBaseBeam::PLPos(int) { return 0.0f; }
TAbstractStlBeam* TBaseBeam::Stl() { return nullptr; }
std::string TBaseBeam::StlFailMessage() { return {}; }
TBaseTimBeam* TBaseBeam::Tim() { return nullptr; }
