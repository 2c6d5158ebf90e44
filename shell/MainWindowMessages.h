#pragma once
// Installs every message the main window answers without a window system on its channel:
// the item display and list messages, moving items, the window order, the editors, the
// print-kind names and the item data answers. The Qt main window installs its window and
// frame messages beside them (shell/gui/FrameMessages).
#include <cstdint>
#include <functional>

namespace txp {
class MessageDispatcher;
}

// processPastedLines reads the lines that pasting an item queued.
void InstallMainWindowMessages(txp::MessageDispatcher& main, std::function<void()> processPastedLines);

// Runs one command code of a sheet window's menu that is not a sheet command of its own:
// the codes that act as main-window messages, linking and reloading text pages, the
// project manager and Tile All. Any other code does nothing. lParam is the window number.
void RunViewerMenuCode(txp::MessageDispatcher& main, std::intptr_t code, std::intptr_t lParam);
