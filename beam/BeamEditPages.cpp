/*
 * Maps a page number of the beam edit dialog to its fixed description, and builds the page caption
 * and the change-of-kind question from it.
 */
#include "beam/BeamEditPages.h"

namespace {

// One entry per page, in TBeamEditPage order; the two bearing pages share one help topic.
const TBeamEditPageInfo kPages[BeamEditPageCount] = {
    {"BEAM LOADING", 100020, 0, "Load data has changed"},
    {"STEEL DESIGN PARAMETERS", 100023, 1, "Steel design data has changed"},
    {"STEEL BEARING DETAILS", 100025, 1, "Bearing data has changed"},
    {"TIMBER DESIGN PARAMETERS", 100028, 3, "Timber design data has changed"},
    {"TIMBER BEARING DETAILS", 100025, 3, "Bearing data has changed"},
};

}  // namespace

const TBeamEditPageInfo& BeamEditPageInfo(int page) {
  // A page of 5 or -1 reads entry 0, the loads page.
  return kPages[page >= 0 && page < BeamEditPageCount ? page : 0];
}

std::string BeamEditCaption(int itemId, int page) {
  return "ITEM " + std::to_string(itemId) + ": " + BeamEditPageInfo(page).Caption;
}

bool IsSteelPage(int page) { return page == bpSteel || page == bpSteelBearings; }
bool IsTimberPage(int page) { return page == bpTimber || page == bpTimberBearings; }

std::string MakeKindQuestion(int page, bool steel, bool timber) {
  if (IsSteelPage(page)) return std::string("Make this a ") + (timber ? "steel/timber" : "steel") + " beam";
  if (IsTimberPage(page)) return std::string("Make this a ") + (steel ? "steel/timber" : "timber") + " beam";
  // The loads page, or any number that is no page, gets an empty question.
  return {};
}
