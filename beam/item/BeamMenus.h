#pragma once
// The menu and popup lines of a beam's sheet windows: the loads sheet and the steel and
// timber analysis windows. A command is the message number a line posts to the main
// window; an image is an index in the shared glyph list (-1: none).
#include <string>
#include <vector>

#include "core/model/Enums.h"

struct TBeamMenuLine {
  std::string Caption;  // "-": a separator
  std::string Shortcut;
  int Command = 0;
  int Image = -1;
};

// The loads sheet ("&Loads") of a beam of the kind.
std::vector<TBeamMenuLine> BeamLoadsMenuLines(TItemTypes kind);
std::vector<TBeamMenuLine> BeamLoadsPopupLines(TItemTypes kind);
// The steel or timber analysis window ("&Analysis"); "Show steel" and "Show timber" follow
// the kind.
std::vector<TBeamMenuLine> BeamAnalysisMenuLines(TItemTypes kind);
std::vector<TBeamMenuLine> BeamAnalysisPopupLines(TItemTypes kind);
