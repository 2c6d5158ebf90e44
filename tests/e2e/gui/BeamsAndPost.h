#pragma once
// A small project for the e2e tests of references and applied edits: 1 Beam X (loads only,
// 1 kN/m dead and 0.5 kN/m live over 4 m), 2 Beam A (10 kN/m dead and 5 kN/m live over 4 m)
// and 3 Post P, a C24 100 x 100 post 2.4 m long taking Beam A's first reaction, dead and
// live (#2R1D, #2R1L). By hand: Beam A's R1 is 20 kN dead and 10 kN live, 30 kN on the post;
// Beam X's R1 is 2 kN dead and 1 kN live.
#include <string>
#include <vector>

namespace txtest {

inline std::vector<std::string> ProjectBeam(int n, const std::string& name, const std::string& dead, const std::string& live) {
  const std::string u = std::to_string(1000 + n);
  return {"Item " + std::to_string(n) + "=Loads only beam: " + name, "lz", "l# [Unique ID]=" + u,
          "lj [location]=" + name, "L: [span]=4.000", "", "ld1UD [new load]", "ld1de [load desc]=dead",
          "ld1w1 [load]=" + dead, "ld2UL [new load]", "ld2de [load desc]=live", "ld2w1 [load]=" + live,
          "lg [options]=", "lp [print ops]=2", "lv [recalculate]", ""};
}

inline std::string BeamsAndPost() {
  std::vector<std::string> lines = {"\xF7 Torvex 7 project file created 14 Dec 2026 090000 by TX [TX4.4]",
                                    "{Version 7.02}", "", "jl [load entry]=dead/live", ""};
  for (const auto& item : {ProjectBeam(1, "Beam X", "1", "0.5"), ProjectBeam(2, "Beam A", "10", "5")})
    lines.insert(lines.end(), item.begin(), item.end());
  lines.insert(lines.end(), {"Item 3=Post or stud", "t# [Unique ID]=1003", "tj [location]=Post P", "tl [length]=2.400",
                             "tln [load name]=from A", "tld [dead]=#2R1D", "tll [live]=#2R1L", "tlo [offset]=",
                             "tlp [position]=A", "tb [width]=100", "td [depth]=100", "tw [wet]=0", "tn [grade]=C24",
                             "tk [k3 value]=1.00", "tx [le xx]=1.0L", "ty [le yy]=1.0L", "tq [details]=1",
                             "tp [print ops]=128", "t/=", "t!", "", "- END OF FILE -"});
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return text;
}

}  // namespace txtest
