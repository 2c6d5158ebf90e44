/*
 * Builds a text page's window menu and popup together: shared lines go to both through one helper,
 * Print goes to the menu only, and a user text page gets file commands whose hints name its
 * current file.
 */
#include "sheets/pages/TextPageMenus.h"

#include "platform/channel/MessageIds.h"

TTextPageMenus TextPageMenus(TItemTypes kind, const std::string& sourceFile) {
  TTextPageMenus m;
  const auto both = [&m](TTextPageMenuLine menu, TTextPagePopupLine popup) {
    m.Menu.push_back(std::move(menu));
    m.Popup.push_back(std::move(popup));
  };
  const int edit = static_cast<int>(wmEditActiveItem);
  const int link = static_cast<int>(wmLinkTextPage);
  const int convert = static_cast<int>(wmConvertTextPage);
  both({"-", "", "", -1, 0}, {"-", 0, -1});
  both({"&Edit ...", "Alt+E", "", 15, edit}, {"&Edit", edit, 15});
  m.Menu.push_back({"&Print ...", "Alt+P", "", 17, static_cast<int>(wmPrintActiveWindow)});
  both({"-", "", "", -1, 0}, {"-", 0, -1});
  both({"Link to beam", "Alt+L", "", -1, link}, {"Link to beam", link, -1});
  // A project text page keeps its lines in the project and has no file, so it stops after its
  // export command; the remaining lines read or write SourceFile.
  if (kind == PTP) {
    both({"Export to text file ...", "", "", -1, convert}, {"Export to text file", convert, -1});
    return m;
  }
  // The hint carries the current file name: a SourceFile of notes.txt shows "Current source
  // notes.txt".
  both({"Convert to project text", "", "Current source " + sourceFile, -1, convert},
       {"Convert to project text", convert, -1});
  const int saveAs = static_cast<int>(wmSaveTextPage);
  const int reload = static_cast<int>(wmReloadTextPage);
  both({"Save text as ...", "", "Current file " + sourceFile, -1, saveAs}, {"Save text as ...", saveAs, -1});
  both({"Load new text file ...", "", "Current file " + sourceFile, -1, reload}, {"Load new text file", reload, -1});
  return m;
}
