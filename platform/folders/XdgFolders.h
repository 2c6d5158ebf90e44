#pragma once
// The freedesktop base and user folders, read from the environment each time they are
// asked for (tests move them). Empty when neither the variable nor HOME gives one.
#include <filesystem>

namespace txp {

std::filesystem::path HomeFolder();           // $HOME, else the password entry
std::filesystem::path XdgConfigHome();        // $XDG_CONFIG_HOME, else ~/.config
std::filesystem::path XdgDataHome();          // $XDG_DATA_HOME, else ~/.local/share
std::filesystem::path XdgFirstConfigDir();    // first of $XDG_CONFIG_DIRS, else /etc/xdg
// $XDG_DOCUMENTS_DIR, else XDG_DOCUMENTS_DIR of ~/.config/user-dirs.dirs, else ~/Documents.
std::filesystem::path XdgDocumentsDir();
// $XDG_DESKTOP_DIR, else XDG_DESKTOP_DIR of user-dirs.dirs, else ~/Desktop.
std::filesystem::path XdgDesktopDir();

// The running program file (/proc/self/exe) and its folder.
std::filesystem::path ExecutablePath();
std::filesystem::path ExecutableFolder();

}  // namespace txp
