#pragma once
// The two end bearings of a timber beam as the timber design keeps them: the bearing type,
// an additional load, the masonry and bearing sizes and the notes of each end, and the one
// load factor of both. The bearing design itself belongs to the beam's bearing routines;
// this holds their data and its project lines ("tb1..", "tb2..") and XML elements.
#include <array>
#include <string>
#include <vector>

#include "core/project/XmlNode.h"

struct TBearingEnd {
  int BTyp = 0;  // 0 none, 1 user-defined, 2 padstone, 3 bearing plate
  bool IncAddLoad = false;
  std::string AddLoadDesc;
  std::string AddLoadDeadXP;
  std::string AddLoadLiveXP;
  std::string MasRef;
  float Stress = 0;  // masonry strength, N/mm2
  int BearWid = 0;   // mm
  int BearLen = 0;   // mm
  int BearHt = 0;    // mm: padstone height or plate thickness
  bool UnreinfPS = false;
  std::vector<std::string> Details;  // notes of the end
};

class TTimBearings {
 public:
  int Id = 0;            // the beam's item number
  float Factor = 1.6f;   // load factor of both ends
  std::array<TBearingEnd, 2> Ends;

  // Appends the lines of end n (1 or 2).
  void AddSaveLines(int n, std::vector<std::string>& ts) const;
  // Reads a bearing line ("tb" + end + field ...); true when it was one (it is consumed).
  bool Process(const std::string& line);
  // One element "BEARING_R" + n per end.
  void SaveToXML(TXmlNode& Node) const;
  // Rewrites brought-forward references "#" + OldId + "R" in the additional loads; true
  // when one changed.
  bool Renumber(int OldId, int NewId);
};
