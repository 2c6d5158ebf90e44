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
  return static_cast<float>(bb * dd * dd / 6000.0);
}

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

TTimDesignActions TimberDesignActions(const TAbstractBeam& beam) {
  TTimDesignActions a;
  a.MaxBM = std::fabs(beam.MaxBMspan[loMax].value);
  a.MaxSF = std::fabs(beam.MaxSFspan[loMax].value);
  auto cantilever = [&a](const TEnvelope& bm, const TEnvelope& sf) {
    if (std::fabs(bm[loMax].value) > a.MaxBM) {
      a.MaxBM = std::fabs(bm[loMax].value);
      a.MaxBMOnSpan = false;
    }
    if (std::fabs(sf[loMax].value) > a.MaxSF) {
      a.MaxSF = std::fabs(sf[loMax].value);
      a.MaxSFOnSpan = false;
    }
  };
  if (beam.IsR1Cant) cantilever(beam.MaxBMcantR1, beam.MaxSFcantR1);
  if (beam.IsR2Cant) cantilever(beam.MaxBMcantR2, beam.MaxSFcantR2);
  // A lone cantilever has no span: its maxima are at the root.
  if (!beam.IsBeam) a.MaxBMOnSpan = a.MaxSFOnSpan = false;
  return a;
}
