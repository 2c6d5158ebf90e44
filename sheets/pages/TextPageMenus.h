#pragma once
// The menu and popup lines of a text page's sheet window. Each line carries the command
// code that a click posts to the main window (wmViewerMenuCommand); a line with code 0 is a
// separator ("-"). Lines without an image have image index -1.
#include <string>
#include <vector>

#include "core/model/Enums.h"

struct TTextPageMenuLine {
  std::string Caption;
  std::string Shortcut;
  std::string Hint;
  int Image = -1;
  int Command = 0;
};

struct TTextPagePopupLine {
  std::string Caption;
  int Command = 0;
  int Image = -1;
};

struct TTextPageMenus {
  std::string MenuName = "&Text";
  std::vector<TTextPageMenuLine> Menu;
  std::vector<TTextPagePopupLine> Popup;
};

// The lines of a page of the kind (UTP or PTP) whose file is sourceFile.
TTextPageMenus TextPageMenus(TItemTypes kind, const std::string& sourceFile);
