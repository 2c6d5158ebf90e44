#pragma once
// The project manager's buttons as lines of a menu of the main window, so that the keyboard
// reaches every one of them: each line presses its button (showing the manager first when it
// is closed) and is off while its button is.
class QMenu;
class TMainWin;

void AddPrjMgrLines(TMainWin& win, QMenu* menu);
