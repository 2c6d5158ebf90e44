#pragma once
// The menu and popup lines of the sheet windows of beams and design items: the loads sheet,
// the steel and timber analysis windows, and the design sheets of steel and timber beams,
// steel columns and timber posts. A command is the message number a line posts to the main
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

// The menu name and lines of the window that closes as closeOp; showDetails: a design
// sheet shows its detailed lines. False when the window has no lines of its own.
struct TSheetMenus {
  std::string MenuName;
  std::vector<TBeamMenuLine> Menu;
  std::vector<TBeamMenuLine> Popup;
};
bool SheetWindowMenus(TWinOps closeOp, TItemTypes kind, bool showDetails, TSheetMenus& out);
