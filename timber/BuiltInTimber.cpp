/*
 * Holds a constant table of 37 timber grades and species with their grade stresses, moduli, K9
 * factors and densities, and hands it out in three ways: as a whole span, as one row found by
 * exact name, or as a new TSpecies built from a row. A row's place in the table is its grade
 * number, so reordering rows renumbers grades and only appending keeps existing numbers. The six
 * glulam names are listed apart so that a data file's species can be completed from the rows of
 * those names.
 */
#include "timber/BuiltInTimber.h"

#include <cstring>

#include "timber/StrengthClass.h"

namespace {

// Softwoods share K9 1.14, 1.21, 1.24; hardwoods (D classes, keruing, oak) 1.06, 1.08, 1.1.
constexpr TBuiltInSpecies kTable[] = {
    // Name                              pb     ps     Pcomp  Acomp  Emin   Emean  K9(2)  K9(3)  K9(4) CharD MeanD
    {"C16",                              5.3f,  0.67f, 2.2f,  6.8f,  5800,  8800,  1.14f, 1.21f, 1.24f, 310, 370},
    {"C24",                              7.5f,  0.71f, 2.4f,  7.9f,  7200,  10800, 1.14f, 1.21f, 1.24f, 350, 420},
    {"C14",                              4.1f,  0.6f,  2.1f,  5.2f,  4600,  6800,  1.14f, 1.21f, 1.24f, 290, 350},
    {"C18",                              5.8f,  0.67f, 2.2f,  7.1f,  6000,  9100,  1.14f, 1.21f, 1.24f, 320, 380},
    {"C22",                              6.8f,  0.71f, 2.3f,  7.5f,  6500,  9700,  1.14f, 1.21f, 1.24f, 340, 410},
    {"C27",                              10.0f, 1.1f,  2.5f,  8.2f,  8200,  12300, 1.14f, 1.21f, 1.24f, 370, 450},
    {"C30",                              11.0f, 1.2f,  2.7f,  8.6f,  8200,  12300, 1.14f, 1.21f, 1.24f, 380, 460},
    {"C35",                              12.0f, 1.3f,  2.9f,  8.7f,  9000,  13400, 1.14f, 1.21f, 1.24f, 400, 480},
    {"C40",                              13.0f, 1.4f,  3.0f,  8.7f,  10000, 14500, 1.14f, 1.21f, 1.24f, 420, 500},
    {"D30",                              9.0f,  1.4f,  2.8f,  8.1f,  6000,  9500,  1.06f, 1.08f, 1.1f,  530, 640},
    {"D35",                              11.0f, 1.7f,  3.4f,  8.6f,  6500,  10000, 1.06f, 1.08f, 1.1f,  560, 670},
    {"D40",                              12.5f, 2.0f,  3.9f,  12.6f, 7500,  10800, 1.06f, 1.08f, 1.1f,  590, 700},
    {"D50",                              16.0f, 2.2f,  4.5f,  15.2f, 12600, 15000, 1.06f, 1.08f, 1.1f,  650, 780},
    {"D60",                              18.0f, 2.4f,  5.2f,  18.0f, 15600, 18500, 1.06f, 1.08f, 1.1f,  700, 840},
    {"D70",                              23.0f, 2.6f,  6.0f,  23.0f, 18000, 21000, 1.06f, 1.08f, 1.1f,  900, 1080},
    {"TR20",                             6.6f,  1.1f,  2.3f,  7.3f,  6000,  9000,  1.14f, 1.21f, 1.24f, 340, 410},
    {"TR26",                             10.0f, 1.1f,  2.5f,  8.2f,  7400,  11000, 1.14f, 1.21f, 1.24f, 370, 450},
    {"European whitewood/redwood GS",    5.3f,  0.82f, 1.8f,  6.8f,  6000,  9000,  1.14f, 1.21f, 1.24f, 310, 370},
    {"European whitewood/redwood SS",    7.5f,  0.82f, 2.8f,  7.9f,  7000,  10500, 1.14f, 1.21f, 1.24f, 350, 420},
    {"Keruing HS",                       16.2f, 1.7f,  4.8f,  16.0f, 16100, 19300, 1.06f, 1.08f, 1.1f,  650, 780},
    {"Oak TH1",                          9.6f,  2.0f,  3.0f,  9.3f,  8500,  12500, 1.06f, 1.08f, 1.1f,  569, 680},
    {"Oak TH2",                          7.8f,  2.0f,  3.0f,  8.4f,  7000,  10500, 1.06f, 1.08f, 1.1f,  598, 704},
    {"Oak THA",                          12.6f, 2.0f,  3.0f,  10.5f, 10500, 13500, 1.06f, 1.08f, 1.1f,  595, 713},
    {"Oak THB",                          9.1f,  2.0f,  3.0f,  9.0f,  7500,  12000, 1.06f, 1.08f, 1.1f,  584, 692},
    {"European Whitewood/Redwood M75",   10.0f, 1.32f, 2.79f, 8.7f,  7000,  11000, 1.14f, 1.21f, 1.24f, 350, 420},
    {"Canadian SPF Select",              8.0f,  0.68f, 2.39f, 8.8f,  7000,  10500, 1.14f, 1.21f, 1.24f, 350, 420},
    {"Canadian SPF No.1",                5.6f,  0.68f, 2.39f, 7.9f,  6000,  9000,  1.14f, 1.21f, 1.24f, 310, 370},
    {"Canadian SPF No.2",                5.6f,  0.68f, 2.13f, 6.9f,  6000,  9000,  1.14f, 1.21f, 1.24f, 310, 370},
    {"Canadian Hem-Fir Select",          8.0f,  0.68f, 2.53f, 8.8f,  8000,  11000, 1.14f, 1.21f, 1.24f, 350, 420},
    {"Canadian Hem-Fir No.1",            5.6f,  0.68f, 2.53f, 7.9f,  6500,  10000, 1.14f, 1.21f, 1.24f, 310, 370},
    {"Canadian Hem-Fir No.2",            5.6f,  0.68f, 2.26f, 6.9f,  6500,  10000, 1.14f, 1.21f, 1.24f, 310, 370},
    {"GL24c",                            7.5f,  0.71f, 2.4f,  7.9f,  7200,  10800, 1.14f, 1.21f, 1.24f, 350, 420},
    {"GL24h",                            7.5f,  0.71f, 2.4f,  7.9f,  7200,  10800, 1.14f, 1.21f, 1.24f, 350, 420},
    {"GL28c",                            11.0f, 1.2f,  2.7f,  8.6f,  8200,  12300, 1.14f, 1.21f, 1.24f, 380, 440},
    {"GL28h",                            11.0f, 1.2f,  2.7f,  8.6f,  8200,  12300, 1.14f, 1.21f, 1.24f, 410, 500},
    {"GL32c",                            12.0f, 1.3f,  2.9f,  8.7f,  9000,  13400, 1.14f, 1.21f, 1.24f, 410, 480},
    {"GL32h",                            12.0f, 1.3f,  2.9f,  8.7f,  9000,  13400, 1.14f, 1.21f, 1.24f, 430, 500},
};

// Each name here is also a row of kTable, so FindBuiltInSpecies returns a row for every one of
// them; a name added here needs a row of exactly the same spelling there.
constexpr const char* kGlulamGrades[] = {"GL24c", "GL24h", "GL28c", "GL28h", "GL32c", "GL32h"};

}  // namespace

// The span views the static array, so it and its rows stay valid for the whole run; its size is
// the row count, 37.
std::span<const TBuiltInSpecies> BuiltInTimberTable() { return kTable; }

// Six names, in the same order as the glulam rows at the end of the table.
std::span<const char* const> GlulamGradeSpecies() { return kGlulamGrades; }

// Linear, case-sensitive scan in table order; the names are unique, so the first match is the only
// one. name must point to a terminated string, since strcmp on nullptr is undefined. The pointer
// returned addresses the static table and is never freed. Example: "c16" returns nullptr, "C16"
// the first row.
const TBuiltInSpecies* FindBuiltInSpecies(const char* name) {
  for (const auto& row : kTable)
    if (std::strcmp(row.Name, name) == 0) return &row;
  return nullptr;
}

// The TSpecies constructor takes the stresses as pb, Pcomp, Acomp, ps, not in the struct's order
// pb, ps, Pcomp, Acomp; keep that mapping when the row or the constructor changes. The caller owns
// the new object.
std::unique_ptr<TSpecies> MakeSpecies(const TBuiltInSpecies& row) {
  return std::make_unique<TSpecies>(row.Name, row.pb, row.Pcomp, row.Acomp, row.ps, row.Emin, row.Emean, row.K92,
                                    row.K93, row.K94, row.CharDensity, row.MeanDensity);
}
