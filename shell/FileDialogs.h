#pragma once
// The file dialogs the shell's commands ask through. The main window answers with Qt
// dialogs; tests answer from a script.
#include <string>

class IFileDialogs {
 public:
  virtual ~IFileDialogs() = default;
  // A save dialog opening in folder, with title, a filter "Desc (*.a)|*.a|All files|*.*" and
  // the file name offered; the chosen full name, or "" when cancelled.
  virtual std::string AskSaveFileName(const std::string& folder, const std::string& title, const std::string& filter,
                                      const std::string& fileName) = 0;
};
