#pragma once
// The small rules of the main window's frame, kept apart from Qt so that they can be checked
// case by case: the caption and task-bar title that follow the project file name, when File
// Save is offered, which commands the active window's content enables and when the project
// manager's splitter hides the manager.
#include <string>

// The one separator between the product name and the project name in the caption.
inline constexpr const char* CaptionSeparator = ": ";
inline constexpr const char* ProductCaption = " Torvex 7";

// " Torvex 7", then ": " and the full name (fullPath) or its file part when there is a name,
// then " *" when the project has unsaved changes. A name beginning with "*" counts as none.
std::string MainCaption(const std::string& prjFileName, bool fullPath, bool unsaved);
// The task-bar title: "TX7:" + the file part, or "Torvex 7" without a name.
std::string TaskBarTitle(const std::string& prjFileName);
// File Save is offered for a name whose file part is not "DEFAULT." + the default extension
// (in any case); never without a name.
bool SaveEnabledFor(const std::string& prjFileName, const std::string& defaultExt);

// The commands enabled by the content kind of the active window (a TViewerContent number; 0
// for none).
struct TContentActions {
  bool ShowLoads = false;
  bool SteelChk = false;
  bool LoadDiag = false;
  bool BMSFDiag = false;
  bool Edit = false;
  bool ShowOpenings = false;
  friend bool operator==(const TContentActions&, const TContentActions&) = default;
};
TContentActions ActionsForContent(int content);

// The project manager's dock: 100 pixels or narrower hides the manager and leaves a 3-pixel
// strip to drag it out again.
inline constexpr int PrjMgrHideWidth = 100;
inline constexpr int PrjMgrCollapsedWidth = 3;
inline constexpr const char* PrjMgrCollapsedHint = "Drag to right to show Project Manager";
inline constexpr const char* PrjMgrShownHint = "Drag to resize; drag to border to close";
inline bool PrjMgrCollapses(int panelWidth) { return panelWidth <= PrjMgrHideWidth; }
