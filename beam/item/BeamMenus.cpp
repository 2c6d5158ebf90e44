/*
 * Builds, as plain data, the menu and popup lines of the beam and design-item sheet windows.
 * SheetWindowMenus picks a builder from the window's close operation. The loads sheet and the
 * analysis windows use the public list functions. The design sheets use local builders that fill a
 * TSheetMenus directly. Design-switch lines ("Show steel", "Show timber") depend on the item kind,
 * and an ABeam gets both. Shortcut text appears only on menu lines; every popup line leaves it
 * empty.
 */
#include "beam/item/BeamMenus.h"

#include "platform/channel/MessageIds.h"

namespace {

// ABeam counts as both steel and timber, so both tests pass for it and its lists get both design
// lines.
bool Steel(TItemTypes k) { return k == StlBeam || k == ABeam; }
bool Timber(TItemTypes k) { return k == TimBeam || k == ABeam; }
// A line's command is the message id as a plain int.
int Cmd(TMessageId id) { return static_cast<int>(id); }

// Appended after the fixed lines, steel before timber. The shortcut text is filled only for menus.
void AddDesignLines(std::vector<TBeamMenuLine>& v, TItemTypes kind, bool withShortcuts) {
  if (Steel(kind)) v.push_back({"Show steel", withShortcuts ? "Alt+S" : "", Cmd(wmShowSteel), -1});
  if (Timber(kind)) v.push_back({"Show timber", withShortcuts ? "Alt+T" : "", Cmd(wmShowTimber), -1});
}

}  // namespace

std::vector<TBeamMenuLine> BeamLoadsMenuLines(TItemTypes kind) {
  // In the usual menu convention "&" marks the accelerator letter and "&&" shows a literal
  // ampersand, as in "BM && SF diagram".
  std::vector<TBeamMenuLine> v = {{"-", "", 0, -1},
                                  {"&Edit ...", "Alt+E", Cmd(wmEditActiveItem), 15},
                                  {"&Print ...", "Alt+P", Cmd(wmPrintActiveWindow), 17},
                                  {"-", "", 0, -1},
                                  {"Loading &diagram", "", Cmd(wmShowLoadDiagram), -1},
                                  {"BM && SF diagram", "Alt+G", Cmd(wmShowBMSFDiagram), 14}};
  // Menus get shortcut text; the popup counterpart passes false.
  AddDesignLines(v, kind, true);
  return v;
}

std::vector<TBeamMenuLine> BeamLoadsPopupLines(TItemTypes kind) {
  std::vector<TBeamMenuLine> v = {{"-", "", 0, -1},
                                  {"&Edit", "", Cmd(wmEditActiveItem), 15},
                                  {"-", "", 0, -1},
                                  {"Loading &diagram", "", Cmd(wmShowLoadDiagram), 13},
                                  {"BM && SF diagram", "", Cmd(wmShowBMSFDiagram), -1}};
  AddDesignLines(v, kind, false);
  return v;
}

std::vector<TBeamMenuLine> BeamAnalysisMenuLines(TItemTypes kind) {
  std::vector<TBeamMenuLine> v = {{"-", "", 0, -1},
                                  {"&Print ...", "Alt+P", Cmd(wmPrintActiveWindow), 17},
                                  {"-", "", 0, -1},
                                  {"Show loads", "Alt+L", Cmd(wmShowBeamLoads), -1},
                                  {"Loading &diagram", "", Cmd(wmShowLoadDiagram), -1},
                                  {"BM && SF diagram", "Alt+G", Cmd(wmShowBMSFDiagram), -1}};
  AddDesignLines(v, kind, true);
  return v;
}

std::vector<TBeamMenuLine> BeamAnalysisPopupLines(TItemTypes kind) {
  std::vector<TBeamMenuLine> v = {{"-", "", 0, -1},
                                  {"Show loads", "", Cmd(wmShowBeamLoads), -1},
                                  {"-", "", 0, -1},
                                  {"Loading &diagram", "", Cmd(wmShowLoadDiagram), 13},
                                  {"BM && SF diagram", "", Cmd(wmShowBMSFDiagram), 14}};
  AddDesignLines(v, kind, false);
  return v;
}

namespace {

// The shared separator line, reused in the design-sheet lists below.
const TBeamMenuLine kSep{"-", "", 0, -1};

// The timber detail line: the form the sheet does not show.
TBeamMenuLine TimberDetailLine(bool showDetails, bool withShortcut) {
  const std::string sc = withShortcut ? "Alt+V" : "";
  // The line always offers the form not shown: a detailed sheet offers the summary and a summary
  // sheet offers the details, each with its own command.
  if (showDetails) return {"Show summary only", sc, Cmd(wmShowTimberSummary), -1};
  return {"Show detailed calculation", sc, Cmd(wmShowTimberDetails), -1};
}

// Steel beam design sheet. Unlike the timber sheet, it has a Check line and one fixed toggle
// command for details and summary.
void SteelBeamLines(TItemTypes kind, TSheetMenus& m) {
  m.MenuName = "&Loads/Steel";
  m.Menu = {kSep,
            {"&Edit ...", "Alt+E", Cmd(wmEditActiveItem), 15},
            {"&Check", "Alt+C", Cmd(wmSteelCheckCmd), 12},
            {"&Print ...", "Alt+P", Cmd(wmPrintActiveWindow), 17},
            kSep,
            {"Toggle details/summary", "Alt+V", Cmd(wmShowSteelSummary), -1},
            {"Show anal&ysis", "Alt+Y", Cmd(wmShowStlAnalysis), -1},
            {"Loading &diagram", "", Cmd(wmShowLoadDiagram), 13},
            {"BM && SF diagram", "Alt+G", Cmd(wmShowBMSFDiagram), 14}};
  m.Popup = {kSep,
             {"&Edit", "", Cmd(wmEditActiveItem), 15},
             {"&Check", "", Cmd(wmSteelCheckCmd), 12},
             kSep,
             {"Toggle details/summary", "", Cmd(wmShowSteelSummary), -1},
             kSep,
             {"Show anal&ysis", "", Cmd(wmShowStlAnalysis), -1},
             kSep,
             {"Loading &diagram", "", Cmd(wmShowLoadDiagram), 13},
             {"BM && SF diagram", "", Cmd(wmShowBMSFDiagram), 14}};
  // A combined beam adds "Show timber" to the menu after a separator, and to the popup with no
  // separator.
  if (kind == ABeam) {
    m.Menu.push_back(kSep);
    m.Menu.push_back({"Show timber", "Alt+T", Cmd(wmShowTimber), -1});
    m.Popup.push_back({"Show timber", "", Cmd(wmShowTimber), -1});
  }
}

// Timber beam design sheet. Its detail line comes from TimberDetailLine, so it changes with
// showDetails.
void TimberBeamLines(TItemTypes kind, bool showDetails, TSheetMenus& m) {
  m.MenuName = "&Loads/Timber";
  m.Menu = {kSep,
            {"&Edit ...", "Alt+E", Cmd(wmEditActiveItem), 15},
            {"&Print ...", "Alt+P", Cmd(wmPrintActiveWindow), 17},
            kSep,
            TimberDetailLine(showDetails, true),
            {"Show anal&ysis", "Alt+Y", Cmd(wmShowTimAnalysis), -1},
            {"Loading &diagram", "", Cmd(wmShowLoadDiagram), 13},
            {"BM && SF diagram", "Alt+G", Cmd(wmShowBMSFDiagram), 14}};
  m.Popup = {kSep,
             {"&Edit", "", Cmd(wmEditActiveItem), 15},
             kSep,
             TimberDetailLine(showDetails, false),
             kSep,
             {"Show analysis", "", Cmd(wmShowTimAnalysis), -1},
             {"Loading &diagram", "", Cmd(wmShowLoadDiagram), 13},
             {"BM && SF diagram", "", Cmd(wmShowBMSFDiagram), 14}};
  // A combined beam adds "Show steel" to both lists, with no separator.
  if (kind == ABeam) {
    m.Menu.push_back({"Show steel", "Alt+S", Cmd(wmShowSteel), -1});
    m.Popup.push_back({"Show steel", "", Cmd(wmShowSteel), -1});
  }
}

// Steel column sheet. It takes no kind and has no analysis or diagram lines.
void ColumnLines(TSheetMenus& m) {
  m.MenuName = "C&olumn";
  m.Menu = {kSep,
            {"&Edit ...", "Alt+E", Cmd(wmEditActiveItem), 15},
            {"&Check ...", "Alt+C", Cmd(wmSteelCheckCmd), 12},
            {"&Print ...", "Alt+P", Cmd(wmPrintActiveWindow), 17},
            kSep,
            {"Toggle details/summary", "Alt+V", Cmd(wmShowSteelSummary), -1}};
  m.Popup = {kSep,
             {"&Edit", "", Cmd(wmEditActiveItem), 15},
             {"&Check", "", Cmd(wmSteelCheckCmd), 12},
             kSep,
             {"Toggle details/summary", "", Cmd(wmShowSteelSummary), -1}};
}

// Timber post sheet: edit, print and the detail line only.
void PostLines(bool showDetails, TSheetMenus& m) {
  m.MenuName = "&Timber";
  m.Menu = {kSep,
            {"&Edit ...", "Alt+E", Cmd(wmEditActiveItem), 15},
            {"&Print ...", "Alt+P", Cmd(wmPrintActiveWindow), 17},
            kSep,
            TimberDetailLine(showDetails, true)};
  m.Popup = {kSep, {"&Edit ...", "", Cmd(wmEditActiveItem), 15}, kSep, TimberDetailLine(showDetails, false)};
}

}  // namespace

bool SheetWindowMenus(TWinOps closeOp, TItemTypes kind, bool showDetails, TSheetMenus& out) {
  // Cleared first, so a false return leaves out empty rather than holding earlier contents.
  out = {};
  switch (closeOp) {
    case woLoads:
      // Aggregate order: MenuName, then the menu lines, then the popup lines.
      out = {"&Loads", BeamLoadsMenuLines(kind), BeamLoadsPopupLines(kind)};
      return true;
    case woStlA:
    // Steel and timber analysis windows share one set of lines; only the kind changes their design
    // lines.
    case woTimA:
      out = {"&Analysis", BeamAnalysisMenuLines(kind), BeamAnalysisPopupLines(kind)};
      return true;
    case woStlBm:
      SteelBeamLines(kind, out);
      return true;
    case woTimBm:
      TimberBeamLines(kind, showDetails, out);
      return true;
    case woStanch:
      ColumnLines(out);
      return true;
    case woPost:
      PostLines(showDetails, out);
      return true;
    default:
      // Any other close operation has no lines of its own, and out stays empty.
      return false;
  }
}
