#pragma once
// The main window's answers about its windows that need no window system: the names of
// the print kinds, the text a sheet window copies, the editors (find and close by kind),
// the project manager, and the codes of the sheet windows' menu lines.
#include <cstdint>
#include <string>

#include "core/model/BaseItem.h"
#include "core/sheettypes/SheetTypes.h"

struct TFontSpec;

namespace txp {
class MessageDispatcher;
}

// The reply of wmAskPrintKindName for kind 0..9; false (no reply) for any other kind.
// content is what the active window shows, caption its caption, onDisplay the item on
// display (or nullptr).
bool PrintKindName(std::intptr_t kind, TViewerContent content, const std::string& caption, const TBaseItem* onDisplay,
                   std::string& name);

// The text a sheet window copies when it shows an object: the print lines of the object,
// after those of the beam it belongs to when owner is given (a flitch beam's sheet).
std::string ObjectCopyText(const TBaseItem& object, const TBaseItem* owner);

// What a sheet window's menu code asks the main window to do.
enum class TViewerCommand {
  None,
  ConvertTextPage,   // 2070
  CopyViewerText,    // 2074
  Edit,              // 2079
  LinkTextPage,      // 2229
  Print,             // 2250
  ReloadTextPage,    // 2265
  SaveTextPageAs,    // 2268
  ShowBMSFDiagram,   // 2288
  ShowLoadDiagram,   // 2294
  ShowLoads,         // 2295
  ShowPrjManager,    // 2296
  ShowSteel,         // 2299
  ShowStlAnalysis,   // 2300
  ShowSteelSummary,  // 2302
  ShowTimAnalysis,   // 2303
  ShowTimberDetails, // 2304
  ShowTimberSummary, // 2305
  ShowTimber,        // 2306
  SteelCheck,        // 2310
  TileAll            // 2312
};
TViewerCommand ViewerCommandOf(std::intptr_t code);

// Installs wmAskPrintKindName, the editor messages (wmFind..., wmClose...),
// wmFindPrjManager and wmSetDisplayFont (lParam a TFontSpec*: 0..5 the sheet fonts, 6 the
// toolbar font, 7 the project manager's font).
void InstallWindowMessages(txp::MessageDispatcher& main);

// What wmSetDisplayFont does: display font slot (0..7) := *font; the sheets are laid out
// again (0..5), the toolbar refits its captions (6) or the project manager is told (7).
// Nothing for a missing font or another slot.
void SetDisplayFont(std::intptr_t slot, const TFontSpec* font);

// Installs the editor messages alone: wmFindBeamEditor, wmFindPostEditor,
// wmFindColumnEditor, wmFindSteelCheck and wmFindTextEditor answer the editor of that kind
// opened last in EditorRegistry() (0 for none); the matching wmClose... messages close it.
// The section chooser and the text editor register there, so these are their only answers.
void InstallEditorMessages(txp::MessageDispatcher& main);
