#pragma once
// Shared set-up of the bearing tests: the beams' facts and looking for sheet lines.
#include <algorithm>
#include <string>

#include "beam/bearings/Bearings.h"
#include "core/model/DesignData.h"

namespace bearingtest {

// A 254 x 146 x 31 UB as the bearings see it: flange 146.1 mm, stiff bearing 30 mm (taken
// round for the hand working).
inline TBearingSection UB254() {
  TBearingSection s;
  s.LongName = "254 x 146 x 31 UB";
  s.SBL = 30.0f;
  s.Width = 146.1f;
  return s;
}

inline TBearingInputs SteelInputs(bool deadLive, int sections = 1) {
  TBearingInputs in;
  in.DeadLive = deadLive;
  in.Sections = sections;
  in.SectionWidth = 146.1f;
  in.Section = UB254();
  return in;
}

// A 75 mm timber with a permissible compression perpendicular to the grain of pc N/mm2.
inline TBearingInputs TimberInputs(bool deadLive, float pc) {
  TBearingInputs in;
  in.DeadLive = deadLive;
  in.TimNetWidth = 75.0f;
  in.TimPComp = pc;
  in.TimPCompLine = "C24 2.4 x K3 1.0";
  return in;
}

inline bool HasLine(const TLines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

inline int CountContaining(const TLines& lines, const std::string& part) {
  return static_cast<int>(
      std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

inline std::string Joined(const TLines& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// Sets the project's load entry for the life of the object.
class ScopedLoadEntry {
 public:
  explicit ScopedLoadEntry(bool deadLive) : saved_(ProjectInfo) {
    ProjectInfo.LoadEntry = deadLive ? leDeadLive : leTotal;
  }
  ~ScopedLoadEntry() { ProjectInfo = saved_; }

 private:
  TPRJInfo saved_;
};

}  // namespace bearingtest
