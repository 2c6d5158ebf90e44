#pragma once
// The project file: the frame written by the item list (version line, dates, project data,
// the list of items, the separators and the end line) around every item's own lines.
#include <string>
#include <vector>

#include "core/model/BaseItem.h"

class TItemList;

// The whole project file of the list (renumbered first), appended to ts.
void AddProjectSaveLines(TItemList& list, TLines& ts);

// The version character of the file: 247, or 250 when any item needs the newer format.
int ProjectFileVerCh(const TItemList& list);
// Free text going into a frame line: every ";" becomes "¬" (a ";" would split the line when
// it is read) and every line break a blank.
std::string FrameFieldText(const std::string& s);
// An item's project-manager line as the "{ ITEMS }" comment list shows it: leading "!",
// then "?" characters removed, trimmed, every ";" turned into a grave accent and every line
// break into a blank, so that the comment stays one line that reading drops whole.
std::string ItemCommentText(const std::string& prjMgrLine);
// The Windows-1252 bytes of the lines, each ended by CR LF; *unmappable counts characters
// written as "?".
std::string ProjectFileBytes(const std::vector<std::string>& lines, std::size_t* unmappable = nullptr);
