// The menu lines of a beam's sheet windows: commands and glyphs by kind.
#include <gtest/gtest.h>

#include "beam/item/BeamMenus.h"
#include "support/EachRow.h"

namespace {

// Flattens each menu line into "Caption|Shortcut|Command|Image" plus a newline, so a whole menu
// compares as one string and a failure shows every line; a separator reads "-||0|-1", and an empty
// list gives an empty string.
std::string Describe(const std::vector<TBeamMenuLine>& lines) {
  std::string s;
  for (const TBeamMenuLine& l : lines)
    s += l.Caption + "|" + l.Shortcut + "|" + std::to_string(l.Command) + "|" + std::to_string(l.Image) + "\n";
  return s;
}

}  // namespace

// The menu lines carry the Alt shortcuts and the popup lines none, and the two lists give glyphs
// to different commands (loading diagram is -1 in the menu but 13 in the popup). "&&" is a literal
// ampersand in a caption, while a single "&" marks the access key.
TEST(BeamMenus, LoadsSheetLinesByKind) {
  EXPECT_EQ(Describe(BeamLoadsMenuLines(LoadsOnly)),
            "-||0|-1\n&Edit ...|Alt+E|2079|15\n&Print ...|Alt+P|2250|17\n-||0|-1\n"
            "Loading &diagram||2294|-1\nBM && SF diagram|Alt+G|2288|14\n");
  EXPECT_EQ(Describe(BeamLoadsPopupLines(LoadsOnly)),
            "-||0|-1\n&Edit||2079|15\n-||0|-1\nLoading &diagram||2294|13\nBM && SF diagram||2288|-1\n");
  // Only the steel and timber kind gets both show commands, side by side; each single-material
  // kind lacks the other material's command, which find reports as npos.
  const std::string both = Describe(BeamLoadsMenuLines(ABeam));
  EXPECT_NE(both.find("Show steel|Alt+S|2299|-1\nShow timber|Alt+T|2306|-1\n"), std::string::npos);
  EXPECT_EQ(Describe(BeamLoadsMenuLines(StlBeam)).find("Show timber"), std::string::npos);
  EXPECT_EQ(Describe(BeamLoadsMenuLines(TimBeam)).find("Show steel"), std::string::npos);
}

// The analysis window has no edit line: "Show loads" (2295) takes its place, and the steel kind
// ends with its own "Show steel" line.
TEST(BeamMenus, AnalysisWindowLines) {
  EXPECT_EQ(Describe(BeamAnalysisMenuLines(StlBeam)),
            "-||0|-1\n&Print ...|Alt+P|2250|17\n-||0|-1\nShow loads|Alt+L|2295|-1\nLoading &diagram||2294|-1\n"
            "BM && SF diagram|Alt+G|2288|-1\nShow steel|Alt+S|2299|-1\n");
  EXPECT_EQ(Describe(BeamAnalysisPopupLines(LoadsOnly)),
            "-||0|-1\nShow loads||2295|-1\n-||0|-1\nLoading &diagram||2294|13\nBM && SF diagram||2288|14\n");
}

// The design sheets of steel and timber beams, steel columns and timber posts: each window's
// menu name, menu and popup lines, by kind and by whether the sheet shows its details. The
// numbers are the message numbers of the commands (2079 edit, 2250 print, 2288 BM and SF
// diagram, 2294 loading diagram, 2299 show steel, 2300 steel analysis, 2302 steel details
// or summary, 2303 timber analysis, 2304 timber details, 2305 timber summary, 2306 show
// timber, 2310 steel check).
struct DesignMenuCase {
  // Used only by SCOPED_TRACE to tell the rows apart.
  const char* name;
  TWinOps op;
  TItemTypes kind;
  // The sheet's details-or-summary state, passed straight to SheetWindowMenus.
  bool details;
  const char* menuName;
  const char* menu;
  const char* popup;
};

TEST(BeamMenus, DesignSheetLinesByWindow) {
  // Row by row: steel sheets keep "Toggle details/summary" (2302) whatever the details flag, while
  // timber sheets swap between "Show summary only" (2305) and "Show detailed calculation" (2304).
  // The steel and timber kind adds the other side's show command at the end, after a separator on
  // the steel menu but not on the timber one. The column and post keep the dots on their "..."
  // lines, the post even in its popup.
  const DesignMenuCase cases[] = {
      {"steel beam", woStlBm, StlBeam, true, "&Loads/Steel",
       "-||0|-1\n&Edit ...|Alt+E|2079|15\n&Check|Alt+C|2310|12\n&Print ...|Alt+P|2250|17\n-||0|-1\n"
       "Toggle details/summary|Alt+V|2302|-1\nShow anal&ysis|Alt+Y|2300|-1\nLoading &diagram||2294|13\n"
       "BM && SF diagram|Alt+G|2288|14\n",
       "-||0|-1\n&Edit||2079|15\n&Check||2310|12\n-||0|-1\nToggle details/summary||2302|-1\n-||0|-1\n"
       "Show anal&ysis||2300|-1\n-||0|-1\nLoading &diagram||2294|13\nBM && SF diagram||2288|14\n"},
      {"steel side of a steel and timber beam", woStlBm, ABeam, false, "&Loads/Steel",
       "-||0|-1\n&Edit ...|Alt+E|2079|15\n&Check|Alt+C|2310|12\n&Print ...|Alt+P|2250|17\n-||0|-1\n"
       "Toggle details/summary|Alt+V|2302|-1\nShow anal&ysis|Alt+Y|2300|-1\nLoading &diagram||2294|13\n"
       "BM && SF diagram|Alt+G|2288|14\n-||0|-1\nShow timber|Alt+T|2306|-1\n",
       "-||0|-1\n&Edit||2079|15\n&Check||2310|12\n-||0|-1\nToggle details/summary||2302|-1\n-||0|-1\n"
       "Show anal&ysis||2300|-1\n-||0|-1\nLoading &diagram||2294|13\nBM && SF diagram||2288|14\n"
       "Show timber||2306|-1\n"},
      {"timber beam showing details", woTimBm, TimBeam, true, "&Loads/Timber",
       "-||0|-1\n&Edit ...|Alt+E|2079|15\n&Print ...|Alt+P|2250|17\n-||0|-1\nShow summary only|Alt+V|2305|-1\n"
       "Show anal&ysis|Alt+Y|2303|-1\nLoading &diagram||2294|13\nBM && SF diagram|Alt+G|2288|14\n",
       "-||0|-1\n&Edit||2079|15\n-||0|-1\nShow summary only||2305|-1\n-||0|-1\nShow analysis||2303|-1\n"
       "Loading &diagram||2294|13\nBM && SF diagram||2288|14\n"},
      {"timber side of a steel and timber beam showing the summary", woTimBm, ABeam, false, "&Loads/Timber",
       "-||0|-1\n&Edit ...|Alt+E|2079|15\n&Print ...|Alt+P|2250|17\n-||0|-1\n"
       "Show detailed calculation|Alt+V|2304|-1\nShow anal&ysis|Alt+Y|2303|-1\nLoading &diagram||2294|13\n"
       "BM && SF diagram|Alt+G|2288|14\nShow steel|Alt+S|2299|-1\n",
       "-||0|-1\n&Edit||2079|15\n-||0|-1\nShow detailed calculation||2304|-1\n-||0|-1\nShow analysis||2303|-1\n"
       "Loading &diagram||2294|13\nBM && SF diagram||2288|14\nShow steel||2299|-1\n"},
      {"steel column", woStanch, Stanch, true, "C&olumn",
       "-||0|-1\n&Edit ...|Alt+E|2079|15\n&Check ...|Alt+C|2310|12\n&Print ...|Alt+P|2250|17\n-||0|-1\n"
       "Toggle details/summary|Alt+V|2302|-1\n",
       "-||0|-1\n&Edit||2079|15\n&Check||2310|12\n-||0|-1\nToggle details/summary||2302|-1\n"},
      {"timber post showing details", woPost, TPost, true, "&Timber",
       "-||0|-1\n&Edit ...|Alt+E|2079|15\n&Print ...|Alt+P|2250|17\n-||0|-1\nShow summary only|Alt+V|2305|-1\n",
       "-||0|-1\n&Edit ...||2079|15\n-||0|-1\nShow summary only||2305|-1\n"},
      {"timber post showing the summary", woPost, TPost, false, "&Timber",
       "-||0|-1\n&Edit ...|Alt+E|2079|15\n&Print ...|Alt+P|2250|17\n-||0|-1\n"
       "Show detailed calculation|Alt+V|2304|-1\n",
       "-||0|-1\n&Edit ...||2079|15\n-||0|-1\nShow detailed calculation||2304|-1\n"},
  };
  // A fatal ASSERT inside the lambda leaves only that lambda, so a failing row does not stop the
  // later rows.
  txtest::EachRow(cases, [&](const DesignMenuCase& c) {
    SCOPED_TRACE(c.name);
    // A fresh TSheetMenus for each row, so no lines from an earlier row can match by accident.
    TSheetMenus m;
    ASSERT_TRUE(SheetWindowMenus(c.op, c.kind, c.details, m));
    EXPECT_EQ(m.MenuName, c.menuName);
    EXPECT_EQ(Describe(m.Menu), c.menu);
    EXPECT_EQ(Describe(m.Popup), c.popup);
  });
}

TEST(BeamMenus, WindowsWithoutLinesOfTheirOwnGetNone) {
  TSheetMenus m;
  m.MenuName = "stale";
  // A false result must also empty the menu name and lines, so the stale "stale" name is expected
  // to be gone.
  EXPECT_FALSE(SheetWindowMenus(woText, UTP, true, m));
  EXPECT_TRUE(m.MenuName.empty());
  EXPECT_TRUE(m.Menu.empty());
  // The beam windows keep their own lines through the same decision.
  ASSERT_TRUE(SheetWindowMenus(woLoads, StlBeam, false, m));
  EXPECT_EQ(m.MenuName, "&Loads");
  EXPECT_EQ(Describe(m.Menu), Describe(BeamLoadsMenuLines(StlBeam)));
  // The timber analysis window takes its popup from the same function the analysis test checks
  // directly.
  ASSERT_TRUE(SheetWindowMenus(woTimA, TimBeam, false, m));
  EXPECT_EQ(m.MenuName, "&Analysis");
  EXPECT_EQ(Describe(m.Popup), Describe(BeamAnalysisPopupLines(TimBeam)));
}
