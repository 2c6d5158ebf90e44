#pragma once
// A beam's project-file lines written out and fed back in, as a project is read: each line
// goes through the line queue and reaches the beam with its first two characters lowered,
// as the dispatcher hands them on.
#include <cctype>
#include <string>

#include "beam/item/Beam.h"
#include "core/queue/LineQueue.h"

namespace beamtest {

inline TLines SaveBeamLines(TBeam& b) {
  TLines ts;
  b.AddSaveLines(ts);
  return ts;
}

// Reads lines into b (item header lines skipped); returns the lines the beam left.
inline TLines ReadBeamLines(TBeam& b, const TLines& lines) {
  TLines left;
  for (const std::string& line : lines) {
    if (line.rfind("Item ", 0) == 0) continue;
    QueueLine(line);
    while (QueueCount() > 0) {
      std::string s = QueuePop();
      if (s.empty()) continue;
      for (std::size_t i = 0; i < 2 && i < s.size(); ++i)
        s[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(s[i])));
      b.Process(s);
      if (!s.empty()) left.push_back(s);
    }
  }
  return left;
}

}  // namespace beamtest
