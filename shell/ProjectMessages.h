#pragma once
// The main window's answers about the project and the program: the project fields and
// their captions, the project file's name, the product name and version, and opening a
// project from the file history.
#include <functional>
#include <string>

namespace txp {
class MessageDispatcher;
}
class IShellHost;

// openFile opens a project file (asks for one when the name is empty); newProject runs
// File > New (wmNewProject, posted by the start dialog).
void InstallProjectMessages(txp::MessageDispatcher& main, IShellHost& host,
                            std::function<void(const std::string&)> openFile,
                            std::function<void()> newProject = {});
