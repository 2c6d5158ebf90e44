/*
 * Keeps one dialog set and one start folder, each created on first use and shared by every caller,
 * and asks the user through them.
 */
#include "sheets/pages/TextPageFiles.h"

TTextPageFileDialogs& TextPageFileDialogs() {
  static TTextPageFileDialogs dialogs;
  return dialogs;
}

std::string& TextPageFolder() {
  static std::string folder;
  return folder;
}

std::string AskTextFileToRead() {
  const auto& ask = TextPageFileDialogs().AskOpen;
  return ask ? ask(TextPageFolder()) : std::string();
}

std::string AskTextFileToSave(const std::string& proposed) {
  const auto& ask = TextPageFileDialogs().AskSave;
  return ask ? ask(TextPageFolder(), proposed) : std::string();
}
