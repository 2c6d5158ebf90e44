#pragma once
// The end bearings of a steel beam as its design object keeps them: the typed data of each
// end (read from and written to the project file with the steel lines) and the results and
// sheet lines that the bearing design fills in. The bearing design itself (padstones and
// bearing plates on masonry) works on this data; until it has run, the results are empty.
#include <array>
#include <string>
#include <vector>

struct TSteelBearingEnd {
  int BTyp = 0;  // 0 none, 1 user-defined, 2 padstone, 3 bearing plate
  bool IncAddLoad = false;
  std::string AddLoadDesc;
  std::string AddLoadDeadXP;
  std::string AddLoadLiveXP;
  std::string MasRef;       // masonry description
  float Stress = 0.0f;      // masonry strength, N/mm2
  int BearWid = 0;          // mm
  int BearLen = 0;          // mm
  int BearHt = 0;           // padstone height or plate thickness, mm
  bool UnreinfPS = false;   // unreinforced padstone
  std::vector<std::string> Details;  // the user's notes of this bearing
  // Results of the bearing design.
  float ReqdThk = 0.0f;     // mm
  std::string SummaryLine;
};

struct TSteelBeamBearings {
  int Id = 0;  // the beam's item number
  std::array<TSteelBearingEnd, 2> End;
  float Factor = 1.6f;  // load factor on unfactored reactions (total-load projects)
  std::vector<std::string> DispLines;
  std::vector<std::string> PrintLines;

  bool Any() const { return End[0].BTyp != 0 || End[1].BTyp != 0; }
};
