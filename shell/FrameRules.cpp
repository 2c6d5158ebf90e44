/*
 * Works out the main window's caption and task-bar title from the project file name, whether File
 * Save is offered, and which commands each content kind of the active window enables. Each
 * function reads only its arguments and the constants in the header, so the results can be checked
 * case by case.
 */
#include "shell/FrameRules.h"

#include "core/sheettypes/SheetTypes.h"
#include "core/text/TextHelpers.h"
#include "shell/ProjectNames.h"

namespace {
// A name counts only when it is not empty and does not begin with '*', so "*new" puts no project
// name in the caption or the title.
bool Named(const std::string& name) { return !name.empty() && name[0] != '*'; }
}  // namespace

std::string MainCaption(const std::string& prjFileName, bool fullPath, bool unsaved) {
  std::string caption = ProductCaption;
  if (Named(prjFileName)) caption += CaptionSeparator + (fullPath ? prjFileName : FilePart(prjFileName));
  if (unsaved) caption += " *";
  return caption;
}

std::string TaskBarTitle(const std::string& prjFileName) {
  const std::string part = Named(prjFileName) ? FilePart(prjFileName) : std::string();
  // Falls back to the product name both when there is no name and when the file part of the name
  // is empty.
  return part.empty() ? "Torvex 7" : "TX7:" + part;
}

bool SaveEnabledFor(const std::string& prjFileName, const std::string& defaultExt) {
  if (prjFileName.empty()) return false;
  // Both sides are upper-cased before comparing, so "default.Prj" with defaultExt "prj" turns Save
  // off.
  return UpperCaseAscii(FilePart(prjFileName)) != "DEFAULT." + UpperCaseAscii(defaultExt);
}

TContentActions ActionsForContent(int c) {
  TContentActions a;
  a.ShowLoads = c == vcStlAnalysis || c == vcTimAnalysis || c == vcWebHoles || c == vcLoadDiagram ||
                c == vcBMSFDiagram;
  a.SteelChk = c == vcStlBeam || c == vcStanchion;
  // A beam's own sheets enable both diagrams, and each diagram window enables the other diagram.
  const bool beamSheet =
      c == vcLoads || c == vcStlBeam || c == vcStlAnalysis || c == vcTimBeam || c == vcTimAnalysis;
  a.LoadDiag = beamSheet || c == vcBMSFDiagram;
  a.BMSFDiag = beamSheet || c == vcLoadDiagram;
  // Depends on the numeric order of the vc constants: Edit covers three unbroken runs of content
  // numbers.
  a.Edit = (c >= vcPrtPrj && c <= vcTimAnalysis) || (c >= vcStanchion && c <= vcUTP) || (c >= vcOLE && c <= vcConnDwg);
  a.ShowOpenings = c == vcLoads || c == vcStlBeam || c == vcStlAnalysis || c == vcLoadDiagram || c == vcBMSFDiagram;
  return a;
}
