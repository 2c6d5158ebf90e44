#pragma once
// The one rule by which a load typed as a dead and a live part becomes total loads, used by
// every item that keeps its loads as dead and live texts (columns and posts) when the
// project takes total loads: on a change of load entry and once a project has been read.
//
// - A brought-forward dead part ("#3R1D") becomes the total reaction ("#3R1"). Its live
//   half ("#3R1L"), an empty live part or a typed live part of 0 adds nothing more.
// - A live part that cannot be added into the dead part as a number (the dead part is a
//   reference, or the live part is a reference or a text marked "?") is kept as a total
//   load of its own just after the load: a reference as its total reaction, a typed text as
//   it was typed. Nothing typed is dropped.
// - Two typed parts become one total, dead + live, written with 3 decimals.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/model/DesignData.h"

// The value of a typed (not brought-forward) part, as the item reads it in a project of dead
// and live loads; not a finite number (NaN) for a text the item cannot read, which is then
// kept apart as typed like a marked one.
using TPartValue = std::function<double(const std::string&)>;

// The total loads that the load r becomes: itself (live part emptied) and, where the live
// part is kept apart, a second load with r's position, name and offset.
std::vector<TColDataRec> FoldIntoTotals(const TColDataRec& r, const TPartValue& value);

// A brought-forward reference with its final dead or live letters removed: the total reaction.
std::string TotalReference(const std::string& xp);

// The one rule by which a total load becomes dead and live parts when the project turns to
// dead + live loads: a brought-forward total reaction in DeadXP ("#3R1") becomes its dead
// half there and its live half in LiveXP ("#3R1D", "#3R1L"). True when r held one; any
// other load is left to the item (a typed total is the item's to place).
bool SplitTotalReference(TColDataRec& r);

// Whether a load still holds a live part that a project of total loads must fold.
bool HasLivePart(const TColDataRec& r);

// Every load of a list folded by FoldIntoTotals: valueOf(load) gives the TPartValue of that
// load's typed parts; make() a new load of the same owner for a part kept apart, which stands
// just after its load.
template <class TLoad, class TValueOf, class TMake>
void FoldLoadList(std::vector<std::unique_ptr<TLoad>>& loads, TValueOf valueOf, TMake make) {
  std::vector<std::unique_ptr<TLoad>> out;
  for (auto& l : loads) {
    const std::vector<TColDataRec> totals = FoldIntoTotals(l->fData, valueOf(*l));
    l->fData = totals.front();
    out.push_back(std::move(l));
    for (std::size_t i = 1; i < totals.size(); ++i) {
      std::unique_ptr<TLoad> part = make();
      part->fData = totals[i];
      out.push_back(std::move(part));
    }
  }
  loads = std::move(out);
}
