/*
 * Finds a characteristic and mean density for a species name from two constant tables: whole
 * strength-class names first, then fragments of longer species and grade names. The first hit
 * wins, so the order of the entries matters.
 */
#include "timber/DensityFallback.h"

#include <string_view>

namespace {

struct TDensityEntry {
  std::string_view Name;
  TDensityPair Densities;
};

// Whole names of the strength classes.
constexpr TDensityEntry kExactNames[] = {
    {"C14", {290, 350}},  {"C16", {310, 370}}, {"C18", {320, 380}}, {"C22", {340, 410}},
    {"C24", {350, 420}},  {"C27", {370, 450}}, {"C30", {380, 460}}, {"C35", {400, 480}},
    {"C40", {420, 500}},  {"D30", {530, 640}}, {"D35", {560, 670}}, {"D40", {590, 700}},
    {"D50", {650, 780}},  {"D60", {700, 840}}, {"D70", {900, 1080}}, {"TR26", {370, 450}},
};

// Parts of the names of species and grades, tried in this order.
constexpr TDensityEntry kNameParts[] = {
    {"Oak TH1", {569, 680}},    {"Oak TH2", {598, 704}},    {"Oak THA", {595, 713}},
    {"Oak THB", {584, 692}},    {"Keruing", {650, 780}},    {"No.1", {310, 370}},
    {"No.2", {310, 370}},       {"wood GS", {310, 370}},    {"wood M75", {350, 420}},
    {"SPF Select", {350, 420}}, {"Fir Select", {350, 420}}, {"wood SS", {350, 420}},
};

}  // namespace

// Example: "Canadian SPF No.1" matches no whole name; among the parts, "No.1" comes before "SPF
// Select" and gives {310, 370}. "TR20" and "GL24h" match neither table and return nullopt.
std::optional<TDensityPair> DensityByName(const std::string& name) {
  for (const auto& e : kExactNames)
    if (name == e.Name) return e.Densities;
  for (const auto& e : kNameParts)
    if (name.find(e.Name) != std::string::npos) return e.Densities;
  return std::nullopt;
}
