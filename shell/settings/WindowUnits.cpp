/*
 * Converts window places and sizes between the toolkit's logical pixels and the screen pixels kept
 * in the settings. The ratio for the session sits in pixelRatio, which SetWindowPixelRatio sets
 * and WindowPixelRatio returns. A TWindowUnits built from that ratio scales a single value, a
 * rectangle, or every size of a TWindowPlaces through one list of field pointers.
 */
#include "shell/settings/WindowUnits.h"

#include <cmath>

#include "shell/settings/SettingsVars.h"

namespace {

double pixelRatio = 1.0;

// Both whole-record conversions walk this one list, so a field left out of it is never scaled in
// either direction.
std::vector<int*> PixelFields(TWindowPlaces& p) {
  return {&p.BeamEditHeight,      &p.BeamEditLeft,       &p.BeamEditTop,          &p.BeamEditLoadSplitter,
          &p.StanchionEditHeight, &p.StanchionEditLeft,  &p.StanchionEditTop,     &p.PostEditLeft,
          &p.PostEditTop,         &p.PostEditHeight,     &p.StlChkLeft,           &p.StlChkTop,
          &p.StlChkHeight,        &p.EditorLeft,         &p.EditorTop,            &p.EditorWidth,
          &p.EditorHeight,        &p.LoadDiagLeft,       &p.LoadDiagTop,          &p.LoadDiagWidth,
          &p.LoadDiagHeight,      &p.BMSFDiagLeft,       &p.BMSFDiagTop,          &p.BMSFDiagWidth,
          &p.BMSFDiagHeight,      &p.CalcLeft,           &p.CalcTop,              &p.CalcHeight,
          &p.ScriptEditorLeft,    &p.ScriptEditorTop,    &p.ScriptEditorWidth,    &p.ScriptEditorHeight,
          &p.ScriptEditorOutputHeight, &p.ScriptEditorLeftPanelWidth, &p.StlDataViewerLeft, &p.StlDataViewerTop,
          &p.StlDataViewerWidth,  &p.StlDataViewerHeight, &p.LibraryHeight};
}

}  // namespace

void SetWindowPixelRatio(double ratio) { pixelRatio = ratio > 0 ? ratio : 1.0; }
double WindowPixelRatio() { return pixelRatio; }

// Rounds to the nearest value, with halves going away from zero: at ratio 1.5 a logical 101 gives
// 151.5 and is stored as 152.
int TWindowUnits::ToStored(int logical) const { return static_cast<int>(std::lround(logical * ratio_)); }
// Reading back, 152 / 1.5 = 101.33, which rounds to 101.
int TWindowUnits::FromStored(int stored) const { return static_cast<int>(std::lround(stored / ratio_)); }

TRect TWindowUnits::ToStored(const TRect& r) const {
  return TRect::FromBounds(ToStored(r.Left), ToStored(r.Top), ToStored(r.Width()), ToStored(r.Height()));
}

TRect TWindowUnits::FromStored(const TRect& r) const {
  return TRect::FromBounds(FromStored(r.Left), FromStored(r.Top), FromStored(r.Width()), FromStored(r.Height()));
}

void TWindowUnits::ToStored(TWindowPlaces& places) const {
  for (int* v : PixelFields(places)) *v = ToStored(*v);
}

void TWindowUnits::FromStored(TWindowPlaces& places) const {
  for (int* v : PixelFields(places)) *v = FromStored(*v);
}
