#pragma once
// What the shell's view host does with sheet windows: show an item's sheet (creating the
// window when there is none with its tag), and refresh every sheet window after the sheet
// fonts changed.
#include <functional>

#include "core/ViewHost.h"

class QMdiArea;
class TViewer;

// The window tagged request.Tag, created in area at request.Bounds when there is none; its
// caption, lines, colour number (when not 0) and hint (when not empty) set from the request, shown (in front when
// BringToFront), and shrunk to its lines when the request asks. A new window is first given
// what its item makes of it (fitNew: its content and menus) and only then shown, laid out and
// titled, so that its frame is laid out once, with the menu bar it keeps.
TViewer* ShowSheetWindow(QMdiArea* area, const TSheetShowRequest& request,
                         const std::function<void(TViewer&)>& fitNew = {});

// The window handle of a sheet window, and back (nullptr for a handle that is not one).
TViewHandle SheetWindowHandle(TViewer* viewer);
TViewer* SheetWindowOf(TViewHandle handle);

// Closes every sheet window of the item with window number winNo (the ten tags from winNo
// on, compared by absolute value).
void CloseSheetWindowsOfItem(int winNo);

// Steps the sheet fonts by delta (wmSheetFontLarger / wmSheetFontSmaller) and repaints every
// sheet window laid out anew.
void StepSheetFontsAndRefresh(int delta);
// Every sheet window lays out again at its next paint.
void RefreshAllSheetWindows();

// The hint windows take colours 13 and 14 of the window colours (the hint colour at the top
// shading to its gradient end colour at the bottom) and a text colour that reads on both.
void ApplyHintColours();
