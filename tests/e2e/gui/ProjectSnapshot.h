#pragma once
// What the open project is and shows, taken before a command and after it to see that a
// cancelled command left it as it was: each item's object, number, manager line, saved lines
// and sheet, the project's fields and load entry (StateOfProject); with ShownProject, what
// the items show and keep whichever objects hold them (their edited marks and the text of
// their open sheet windows, the Advance option). Diff names the lines that differ.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/items/ItemList.h"
#include "core/model/BaseItem.h"
#include "core/model/DesignData.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageIds.h"
#include "sheets/gui/Viewer.h"
#include "shell/ProjectOptions.h"

struct TProjectState {
  std::vector<const TBaseItem*> objects;
  std::vector<std::string> lines;
  bool operator==(const TProjectState&) const = default;
};

inline TProjectState StateOfProject() {
  TProjectState s;
  if (ItemList == nullptr) return s;
  for (const auto& item : ItemList->Items()) {
    s.objects.push_back(item.get());
    s.lines.push_back("item " + std::to_string(item->Id()) + ": " + item->PrjMgrLine());
    TLines saved;
    item->AddSaveLines(saved);
    for (const std::string& l : saved) s.lines.push_back("  " + l);
    for (const std::string& l : item->DispLines) s.lines.push_back("  | " + l);
  }
  for (const std::string& field : ProjectInfo.Field) s.lines.push_back("field " + field);
  s.lines.push_back("load entry " + std::to_string(static_cast<int>(ProjectInfo.LoadEntry)));
  return s;
}

inline std::string Diff(const TProjectState& a, const TProjectState& b) {
  std::string out;
  for (std::size_t i = 0; i < std::max(a.lines.size(), b.lines.size()); ++i) {
    const std::string x = i < a.lines.size() ? a.lines[i] : "<none>";
    const std::string y = i < b.lines.size() ? b.lines[i] : "<none>";
    if (x != y) out += "before: " + x + "\nafter:  " + y + "\n";
  }
  if (a.objects != b.objects) out += "the item objects differ\n";
  return out;
}

// The text of the sheet window with the tag, when one is open.
inline void AddWindowText(TProjectState& s, int tag, const std::string& name) {
  if (const TViewer* v = TViewer::FindWithTag(tag)) {
    s.lines.push_back(name);
    for (const std::string& l : v->TextLines()) s.lines.push_back("  # " + l);
  }
}

// What the items show and keep, whichever objects hold them: each item's number, manager
// line, saved lines, sheet, edited mark (an item marked is worked out again when shown or
// saved) and the text of its sheet window, of a beam's steel and timber design sheets and
// analyses when they are open, and which of its diagrams are open; and the project's load
// entry and Advance option.
inline TProjectState ShownProject() {
  TProjectState s = StateOfProject();
  s.objects.clear();
  if (ItemList != nullptr)
    for (const auto& item : ItemList->Items()) {
      const std::string n = std::to_string(item->Id());
      s.lines.push_back("item " + n + (item->Edited() ? " marked edited" : " worked out"));
      AddWindowText(s, item->WinNo, "window of item " + n);
      AddWindowText(s, item->WinNo + 1, "steel sheet of item " + n);
      AddWindowText(s, item->WinNo + 2, "steel analysis of item " + n);
      AddWindowText(s, item->WinNo + 3, "timber sheet of item " + n);
      AddWindowText(s, item->WinNo + 4, "timber analysis of item " + n);
      for (const auto& [offset, name] : {std::pair{6, "loading diagram"}, std::pair{7, "B.M. and S.F. diagram"}})
        if (SendToMain(wmFindWindowWithTag, 0, item->WinNo + offset) != 0)
          s.lines.push_back(std::string(name) + " of item " + n + " open");
    }
  s.lines.push_back("advance " + std::to_string(ProjectOptions().Advance));
  return s;
}
