// A steel beam on two like bearings under loads that leave its reactions equal (a uniform
// load, and a point load of 0): each end carries 4 x 4.0/2 = 8.00 kN dead and 3 x 4.0/2 = 6.00
// kN live, so the ends are the same bearing and R2 is "as R1", on the first open and on the
// project saved and opened again, whose bearing plates and padstones hold the sizes the first
// run raised them to. A point load of a value too small for a single-precision number
// ("1e-320") is no load the file could keep: it is refused, named, on both opens alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProbeCase.h"

using namespace txtest::probecase;

namespace {

std::vector<std::string> Bearing(int end, const std::string& type, const std::string& height) {
  const std::string b = "bb" + std::to_string(end);
  return {b + "t [bearing type]=" + type, b + "+ [add desc]=wall", b + "+dead [add dead]=2", b + "+live [add live]=1",
          b + "m [masonry desc]=", b + "s [masonry strength]=0.7", b + "w [width]=215", b + "l [length]=350",
          b + "p [pad ht]=" + height, b + "u [unreinf]=1", b + "f [load factor]=1.55", b + "/="};
}

std::vector<std::string> Beam(const std::string& point, const std::string& type, const std::string& h1,
                              const std::string& h2) {
  return Join({{"Item 1=Steel beam: S1", "lz", "l# [Unique ID]=5001", "lj [location]=S1", "L: [span]=4.0"},
               UDL(1, 'D', "4"), UDL(2, 'L', "3"), PointLoad(3, 'D', point, "1.5"),
               {"lg [options]=", "bg [steel grade]=43", "b1 [members]=1", "bu [sections]=B", "be [span eff len]=0",
                "bl [span mex def]=L/360", "bo [check order]=0", "bn [check section]=203x133x30 UB"},
               Bearing(1, type, h1), Bearing(2, type, h2), kRecalc});
}

}  // namespace

TEST(BearingsReopened, LikeEndsAreR2AsR1OnTheFirstOpenAndAgain) {
  struct Row {
    const char* name;
    std::string point, type, h1, h2;
    TExpect said;
  };
  const TExpect like{"item1.steel.txt", "R2 as R1"};
  const TExpect refused{"item1.txt", "Loading w1 \"1e-320\" cannot be read"};
  // A plate's thickness is worked out after its end's other lines; a padstone's height before.
  const Row rows[] = {
      {"plates, point load 1e-320", "1e-320", "3", "0", "0", refused},
      {"plates, point load 0", "0", "3", "0", "0", like},
      {"plates, R2 given the thickness R1 is raised to", "0", "3", "0", "10", like},
      {"padstones, point load 0", "0", "2", "0", "0", like},
      {"padstones, point load 1e-320", "1e-320", "2", "0", "0", refused},
  };
  for (const Row& r : rows) {
    TCase c{r.name, true, Beam(r.point, r.type, r.h1, r.h2), {r.said}, {}};
    RunCase(c, {r.said});
  }
}
