#pragma once
// The five pages of the beam edit dialog (loads, steel, steel bearings, timber, timber
// bearings): what each puts in the caption after "ITEM n: ", its help topic, the view of the
// beam that the main window brings up when the page is chosen, the question about its
// unapplied changes, and the question asked when a page of a design the beam does not have
// is chosen.
#include <string>

struct TBeamEditPageInfo {
  const char* Caption;
  int HelpContext;
  int View;  // sent with wmRedisplayItem: 0 the loads, 1 the steel sheet, 3 the timber sheet
  const char* ChangedText;
};

inline constexpr int BeamEditPageCount = 5;
enum TBeamEditPage { bpLoads, bpSteel, bpSteelBearings, bpTimber, bpTimberBearings };

// Page 0 for a number that names no page.
const TBeamEditPageInfo& BeamEditPageInfo(int page);
// "ITEM " + item + ": " + the page's caption.
std::string BeamEditCaption(int itemId, int page);
// Whether the page belongs to the steel design (pages 1 and 2) or the timber design (3 and 4).
bool IsSteelPage(int page);
bool IsTimberPage(int page);
// "Make this a steel beam" (or "steel/timber" when the beam is timber already) for a steel
// page, the same for timber; empty for the loads page.
std::string MakeKindQuestion(int page, bool steel, bool timber);
