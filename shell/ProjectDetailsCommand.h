#pragma once
// Project > Project Details: the details dialog edits the project record and the project
// file name; a changed load-entry mode is confirmed (and the items converted) or put back.
#include <functional>
#include <string>

#include "core/model/DesignData.h"

class IShellHost;
class IProjectFiles;

// The dialog: edits info and fileName; the window that owns it installs it.
using TPrjDetailsEditor = std::function<void(TPRJInfo& info, std::string& fileName)>;
void SetPrjDetailsEditor(TPrjDetailsEditor editor);

// Runs the command. Without a dialog installed it says so in a notice and changes nothing.
void RunProjectDetails(IShellHost& host, IProjectFiles& files);

inline constexpr const char* PrjDetailsNotBuilt = "The project details dialog is not built yet";
