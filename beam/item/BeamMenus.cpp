#include "beam/item/BeamMenus.h"

#include "platform/channel/MessageIds.h"

namespace {

bool Steel(TItemTypes k) { return k == StlBeam || k == ABeam; }
bool Timber(TItemTypes k) { return k == TimBeam || k == ABeam; }
int Cmd(TMessageId id) { return static_cast<int>(id); }

void AddDesignLines(std::vector<TBeamMenuLine>& v, TItemTypes kind, bool withShortcuts) {
  if (Steel(kind)) v.push_back({"Show steel", withShortcuts ? "Alt+S" : "", Cmd(wmShowSteel), -1});
  if (Timber(kind)) v.push_back({"Show timber", withShortcuts ? "Alt+T" : "", Cmd(wmShowTimber), -1});
}

}  // namespace

std::vector<TBeamMenuLine> BeamLoadsMenuLines(TItemTypes kind) {
  std::vector<TBeamMenuLine> v = {{"-", "", 0, -1},
                                  {"&Edit ...", "Alt+E", Cmd(wmEditActiveItem), 15},
                                  {"&Print ...", "Alt+P", Cmd(wmPrintActiveWindow), 17},
                                  {"-", "", 0, -1},
                                  {"Loading diagram", "", Cmd(wmShowLoadDiagram), -1},
                                  {"BM && SF diagram", "Alt+G", Cmd(wmShowBMSFDiagram), 14}};
  AddDesignLines(v, kind, true);
  return v;
}

std::vector<TBeamMenuLine> BeamLoadsPopupLines(TItemTypes kind) {
  std::vector<TBeamMenuLine> v = {{"-", "", 0, -1},
                                  {"&Edit", "", Cmd(wmEditActiveItem), 15},
                                  {"-", "", 0, -1},
                                  {"Loading diagram", "", Cmd(wmShowLoadDiagram), 13},
                                  {"BM && SF diagram", "", Cmd(wmShowBMSFDiagram), -1}};
  AddDesignLines(v, kind, false);
  return v;
}

std::vector<TBeamMenuLine> BeamAnalysisMenuLines(TItemTypes kind) {
  std::vector<TBeamMenuLine> v = {{"-", "", 0, -1},
                                  {"&Print ...", "Alt+P", Cmd(wmPrintActiveWindow), 17},
                                  {"-", "", 0, -1},
                                  {"Show loads", "Alt+L", Cmd(wmShowBeamLoads), -1},
                                  {"Loading diagram", "", Cmd(wmShowLoadDiagram), -1},
                                  {"BM && SF diagram", "Alt+G", Cmd(wmShowBMSFDiagram), -1}};
  AddDesignLines(v, kind, true);
  return v;
}

std::vector<TBeamMenuLine> BeamAnalysisPopupLines(TItemTypes kind) {
  std::vector<TBeamMenuLine> v = {{"-", "", 0, -1},
                                  {"Show loads", "", Cmd(wmShowBeamLoads), -1},
                                  {"-", "", 0, -1},
                                  {"Loading diagram", "", Cmd(wmShowLoadDiagram), 13},
                                  {"BM && SF diagram", "", Cmd(wmShowBMSFDiagram), 14}};
  AddDesignLines(v, kind, false);
  return v;
}
