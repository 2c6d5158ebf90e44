#include "core/model/RectSection.h"

#include <cmath>

#include "core/model/AbstractBeam.h"

#include "core/text/NumberFormat.h"
#include "core/text/TextHelpers.h"

void TRectSection::SetE(int xE) { fE = xE; }

std::string TRectSection::Name() { return FixedTrimStr(b, 1) + " x " + FixedTrimStr(D, 1); }

float TRectSection::Z() const {
  const double bb = b;
  const double dd = D;
  // With b = 50 and D = 200, Z = 50 x 40000 / 6000 = 333.3 cm3 (bD^2/6 in mm3, divided by 1000).
  return static_cast<float>(bb * dd * dd / 6000.0);
}

// 333.3 x 200 / 20 = 3333 cm4, which equals bD^3/12.
float TRectSection::I() const { return static_cast<float>(static_cast<double>(Z()) * D / 20.0); }

float TRectSection::EI() const { return static_cast<float>(static_cast<double>(I()) * fE * 1e-5); }

std::string TRectSection::EILine() const {
  auto whole = [](double v) { return FloatToStrF(v, ffNumber, 15, 0); };
  return whole(I()) + " x " + whole(fE) + " = " + whole(EI()) + " x 1e9 Nmm<2>";
}

float TBaseTimBeam::ShearDef() { return 0.0f; }
bool TBaseTimBeam::Calc(bool) { return false; }
void TBaseTimBeam::AutoSelect() {}
float TBaseTimBeam::PComp() { return 0.0f; }
std::string TBaseTimBeam::PCompLine() { return {}; }

// Takes the loMax envelope values of the span and both cantilevers.
TTimDesignActions TimberDesignActions(const TAbstractBeam& beam) {
  return TimberDesignActions(
      beam, {beam.MaxBMspan[loMax].value, beam.MaxBMcantR1[loMax].value, beam.MaxBMcantR2[loMax].value},
      {beam.MaxSFspan[loMax].value, beam.MaxSFcantR1[loMax].value, beam.MaxSFcantR2[loMax].value});
}

TTimDesignActions TimberDesignActions(const TAbstractBeam& beam, const std::array<float, 3>& M,
                                      const std::array<float, 3>& V) {
  // The span sets the start, and a cantilever replaces it only when strictly larger in magnitude,
  // so a tie stays on the span. For M = {10, -12, 5} with only IsR1Cant set, MaxBM is 12 and
  // MaxBMOnSpan is false.
  TTimDesignActions a;
  a.MaxBM = std::fabs(M[0]);
  a.MaxSF = std::fabs(V[0]);
  auto cantilever = [&a](float bm, float sf) {
    if (std::fabs(bm) > a.MaxBM) {
      a.MaxBM = std::fabs(bm);
      a.MaxBMOnSpan = false;
    }
    if (std::fabs(sf) > a.MaxSF) {
      a.MaxSF = std::fabs(sf);
      a.MaxSFOnSpan = false;
    }
  };
  if (beam.IsR1Cant) cantilever(M[1], V[1]);
  if (beam.IsR2Cant) cantilever(M[2], V[2]);
  // A lone cantilever has no span: its maxima are at the root.
  if (!beam.IsBeam) a.MaxBMOnSpan = a.MaxSFOnSpan = false;
  return a;
}
