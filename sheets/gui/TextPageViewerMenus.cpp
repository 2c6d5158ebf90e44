/*
 * Sets up a sheet window for a text page: its content kind by page kind, its help context and no
 * watermark, then replaces the menu's variable lines with the menu and popup lines built for the
 * page's kind and source file.
 */
#include "sheets/gui/TextPageViewerMenus.h"

#include "sheets/gui/Viewer.h"
#include "sheets/pages/TextPage.h"
#include "sheets/pages/TextPageMenus.h"

void ApplyTextPageViewer(TViewer& viewer, const TTextPage& page) {
  constexpr int kTextPageHelp = 100036;
  viewer.SetContent(page.What() == UTP ? vcUTP : vcPrjText);
  viewer.SetHelpContext(kTextPageHelp);
  viewer.SetWatermarkVisible(false);
  const TTextPageMenus m = TextPageMenus(page.What(), page.SourceFile);
  viewer.SetMenuName(m.MenuName);
  // The fixed items first (anything added before goes); the page's own lines after them.
  viewer.RebuildMenu();
  // Menu lines all carry help context 0, whatever the line.
  for (const TTextPageMenuLine& l : m.Menu) viewer.AddMenuLine(l.Caption, l.Shortcut, l.Hint, 0, l.Command, l.Image);
  for (const TTextPagePopupLine& l : m.Popup) viewer.AddPopupLine(l.Caption, l.Command, l.Image);
}
