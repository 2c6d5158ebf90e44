#pragma once
// What the open project is and shows, taken before a command and after it to see that a
// cancelled command left it as it was: each item's object, number, manager line, saved lines
// and sheet, the project's fields and load entry (StateOfProject); with ShownProject, what
// the items show and keep whichever objects hold them (their edited marks and the text of
// their open sheet windows, the Advance option); with ProjectInWindow, the project as the
// main window has it besides (its items' objects, its file name, its mark of changes not
// saved and the store-number counter of its object pages). Diff names the lines that differ;
// ManagerLines gives the lines the project manager's list shows.
#include <QListWidget>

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
#include "sheets/pages/ObjectPage.h"
#include "sheets/pages/ObjectStore.h"
#include "shell/ProjectOptions.h"
#include "shell/gui/MainWin.h"

struct TProjectState {
  std::vector<const TBaseItem*> objects;
  std::vector<std::string> lines;
  bool operator==(const TProjectState&) const = default;
};

// An object page's object as it is in memory (taking its saved lines would store it): its
// unique id, store number, link, whether it holds an object and whether it is stored, its
// description and settings, its stream and the file it holds.
inline void AddObjectPageLines(TProjectState& s, TObjectPage& page) {
  s.lines.push_back("  id " + std::to_string(page.UniqueId()) + " store number " + std::to_string(page.OLEId) +
                    (page.Linked ? " linked " + page.SourceFile : "") +
                    (page.HasObject() ? " object" : " no object") + (page.Modified() ? " not stored" : " stored") +
                    " description " + page.ObjDescText() + " mode " +
                    std::to_string(static_cast<int>(page.Pref.SzMode)) + " area " +
                    std::to_string(static_cast<int>(page.Pref.PrintArea)) + " heading " +
                    std::to_string(page.Pref.Heading));
  s.lines.push_back("  stream " + page.StreamBytes());
  s.lines.push_back("  file " + page.Content().fileName + ": " + page.Content().data);
}

inline TProjectState StateOfProject() {
  TProjectState s;
  if (ItemList == nullptr) return s;
  for (const auto& item : ItemList->Items()) {
    s.objects.push_back(item.get());
    s.lines.push_back("item " + std::to_string(item->Id()) + ": " + item->PrjMgrLine());
    if (auto* page = dynamic_cast<TObjectPage*>(item.get())) {
      AddObjectPageLines(s, *page);
    } else {
      TLines saved;
      item->AddSaveLines(saved);
      for (const std::string& l : saved) s.lines.push_back("  " + l);
    }
    for (const std::string& l : item->DispLines) s.lines.push_back("  | " + l);
  }
  for (const std::string& field : ProjectInfo.Field) s.lines.push_back("field " + field);
  s.lines.push_back("load entry " + std::to_string(static_cast<int>(ProjectInfo.LoadEntry)));
  return s;
}

// The lines that differ, before and after (a long line shown from a little before where the
// two first differ, 200 characters of it).
inline std::string Diff(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  const auto cut = [](const std::string& line, std::size_t from) {
    const std::size_t start = from > 40 ? from - 40 : 0;
    return (start > 0 ? "..." : "") + line.substr(start, 200) + (line.size() > start + 200 ? "..." : "");
  };
  std::string out;
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::string x = i < a.size() ? a[i] : "<none>";
    const std::string y = i < b.size() ? b[i] : "<none>";
    if (x == y) continue;
    std::size_t from = 0;
    while (from < x.size() && from < y.size() && x[from] == y[from]) ++from;
    out += "before: " + cut(x, from) + "\nafter:  " + cut(y, from) + "\n";
  }
  return out;
}

inline std::string Diff(const TProjectState& a, const TProjectState& b) {
  std::string out = Diff(a.lines, b.lines);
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

// The project as the main window has it: what it shows and keeps (ShownProject), held by
// the same item objects, under its file name with its mark of changes not saved, and the
// counter its object pages' next store number comes from.
inline TProjectState ProjectInWindow(const TMainWin& win) {
  TProjectState s = ShownProject();
  s.objects = StateOfProject().objects;
  s.lines.push_back("file " + win.PrjFileName() + (win.PrjNotSaved() ? " not saved" : " saved"));
  s.lines.push_back("store counter " + std::to_string(ObjectStoreCounter()));
  return s;
}

// The lines the project manager's list shows, one a line.
inline std::string ManagerLines(const QListWidget* list) {
  std::string out;
  for (int i = 0; i < list->count(); ++i) out += list->item(i)->text().toStdString() + "\n";
  return out;
}
