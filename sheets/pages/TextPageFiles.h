#pragma once
// The file dialogs of text pages and the folder they start in. The main window installs
// dialogs that ask the user; with none installed every question is cancelled, so that
// nothing waits for a user who is not there (reading a project, tests).
#include <functional>
#include <string>

struct TTextPageFileDialogs {
  // "Read text from disk": an existing or new text file, starting in folder; "" when cancelled.
  std::function<std::string(const std::string& folder)> AskOpen;
  // "Save text to disk": the name to write, starting in folder with proposed offered; ""
  // when cancelled.
  std::function<std::string(const std::string& folder, const std::string& proposed)> AskSave;
};
TTextPageFileDialogs& TextPageFileDialogs();

// The folder offered by the dialogs (setting "TextDir"); it takes the folder of each file read.
std::string& TextPageFolder();

// The answers of the installed dialogs ("" when none is installed or the user cancelled).
std::string AskTextFileToRead();
std::string AskTextFileToSave(const std::string& proposed);
