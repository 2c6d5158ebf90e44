#pragma once
// What the loads page of the beam edit dialog shows, read from a beam and written back to it
// through the main window's item-data messages (the dialog never holds the beam itself).
#include <string>
#include <vector>

#include "core/model/DesignData.h"

struct TLoadPageData {
  std::string Span;      // as shown: FloatToStr3Dec of the span
  std::string Location;
  bool Steel = false;
  bool Timber = false;
  bool PrintLoadDiag = false;
  bool PrintBMSF = false;
  bool AutoOW = false;
  std::vector<std::string> Notes;
  std::vector<BmDataRec> Loads;
};

// Reads the loads page of item itemNo. False (data untouched beyond what was read) when the
// item has no load list.
bool ReadLoadPage(int itemNo, TLoadPageData& d);

// Writes the page back: span, location, kind, the three boxes, the notes, then the loads
// (every load of the beam replaced by one per entry of d.Loads, in order, each with the new
// span and the item number as its owner). False when the item has no load list: then only
// the values sent before the loads were written. Posts wmPrjMgrUpdate.
bool WriteLoadPage(int itemNo, const TLoadPageData& d);

// The span as the loads page writes it: the text read leniently.
float SpanOfText(const std::string& text);
