#pragma once
// What the text and script editors store and show, worked out without any window: the
// lines a memo is stored as, the place a script error names, and the help panes.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/script/ScriptVars.h"

// Every line right-trimmed, trailing empty lines dropped (never the first line).
std::vector<std::string> StoredEditorLines(std::vector<std::string> lines);
// Each line followed by CR LF.
std::string JoinCrLf(const std::vector<std::string>& lines);

// The line and column (both from 1) after the word "position" in a script error message
// ("... at position 3,7"); nothing when the message names none.
std::optional<std::pair<int, int>> ScriptErrorPosition(const std::string& message);

// The routines a script declares, in the order written, for the source explorer. A plain
// scan of the lines, so that a script half typed still shows its routines.
struct TScriptRoutine {
  std::string name;
  bool isFunction = false;
  int line = 0;  // from 1
};
std::vector<TScriptRoutine> ScriptRoutines(const std::vector<std::string>& lines);

// The script variables pane: for beam kinds the beam's values (values, when known) in two
// decimals, then the product code and a double rule.
std::vector<std::string> ScriptVariablesPane(bool beamKind, const std::optional<TBeamScriptValues>& values);
// The library routines pane for a form of that client width (one column per 150 pixels,
// 1 to 7 columns).
std::vector<std::string> LibraryFunctionsPane(int clientWidth);
int LibraryFunctionsColumns(int clientWidth);
// The example functions offered for copying, as plain lines.
std::vector<std::string> ExampleFunctionsText();
