#pragma once
// What the main window does with the messages of sheet windows and of the beam windows'
// menus: sheet font larger and smaller, next and previous window, the Edit command, storing
// a sheet window's rectangle in its item, a sheet window becoming active, and the command
// codes the menu lines post (show loads, steel and timber, the diagrams, print). A command
// whose window or dialog this build does not have yet says so in a timed notice.
#include <QPointer>
#include <string>

#include "platform/channel/MessageDispatcher.h"

class QMdiArea;
class QMdiSubWindow;
class TBaseItem;

// The main window's part of the sheet commands.
struct TSheetCommandState {
  // A sheet window was activated since the flag was last cleared.
  bool WindowChanged = false;
  // The window tag and item that were active last.
  int LastWindowTag = 0;
  TBaseItem* LastWindowItem = nullptr;
  // Set while the Edit command runs.
  bool ChangingForm = false;
};

// Installs the handlers on the main window's channel; the windows are the MDI children of area.
void InstallSheetCommands(txp::MessageDispatcher& channel, QMdiArea* area, TSheetCommandState& state);

// The item of the active MDI child (the item whose window number owns its tag), or nullptr.
TBaseItem* ItemOnDisplay(QMdiArea* area);

// Runs one command code of a sheet window's menu; false when the code is not one of the
// sheet commands.
bool RunSheetCommand(int code, QMdiArea* area, TSheetCommandState& state);

// The notice a command gives when what it opens is not built yet (line 1 says what).
void NotBuiltYet(const std::string& what, const std::string& detail = "");
