// The menu lines of a beam's sheet windows: commands and glyphs by kind.
#include <gtest/gtest.h>

#include "beam/item/BeamMenus.h"

namespace {

std::string Describe(const std::vector<TBeamMenuLine>& lines) {
  std::string s;
  for (const TBeamMenuLine& l : lines)
    s += l.Caption + "|" + l.Shortcut + "|" + std::to_string(l.Command) + "|" + std::to_string(l.Image) + "\n";
  return s;
}

}  // namespace

TEST(BeamMenus, LoadsSheetLinesByKind) {
  EXPECT_EQ(Describe(BeamLoadsMenuLines(LoadsOnly)),
            "-||0|-1\n&Edit ...|Alt+E|2079|15\n&Print ...|Alt+P|2250|17\n-||0|-1\n"
            "Loading diagram||2294|-1\nBM && SF diagram|Alt+G|2288|14\n");
  EXPECT_EQ(Describe(BeamLoadsPopupLines(LoadsOnly)),
            "-||0|-1\n&Edit||2079|15\n-||0|-1\nLoading diagram||2294|13\nBM && SF diagram||2288|-1\n");
  const std::string both = Describe(BeamLoadsMenuLines(ABeam));
  EXPECT_NE(both.find("Show steel|Alt+S|2299|-1\nShow timber|Alt+T|2306|-1\n"), std::string::npos);
  EXPECT_EQ(Describe(BeamLoadsMenuLines(StlBeam)).find("Show timber"), std::string::npos);
  EXPECT_EQ(Describe(BeamLoadsMenuLines(TimBeam)).find("Show steel"), std::string::npos);
}

TEST(BeamMenus, AnalysisWindowLines) {
  EXPECT_EQ(Describe(BeamAnalysisMenuLines(StlBeam)),
            "-||0|-1\n&Print ...|Alt+P|2250|17\n-||0|-1\nShow loads|Alt+L|2295|-1\nLoading diagram||2294|-1\n"
            "BM && SF diagram|Alt+G|2288|-1\nShow steel|Alt+S|2299|-1\n");
  EXPECT_EQ(Describe(BeamAnalysisPopupLines(LoadsOnly)),
            "-||0|-1\nShow loads||2295|-1\n-||0|-1\nLoading diagram||2294|13\nBM && SF diagram||2288|14\n");
}
