#pragma once
// The windows of the item area set aside with a project put aside while another is read
// (shell/KeptProject.h). Each window is noted in its stacking order with its place and
// state. An object page's window and a diagram window are taken out of the area and kept
// hidden as they are: an object page's temporary copy stays where the desktop's application
// has it, to be taken back later. Out of the area nothing of the project read meanwhile
// finds them by tag. A sheet window is released with the rest and shown again by its item.
// Put back, every noted window shows again in its place and order, and the window active
// before is active again. A window of nothing the project holds (the print-project list,
// the summary, a report) is not noted and stays closed.
#include <memory>

#include "shell/ShellHost.h"

class QMdiArea;

std::unique_ptr<IWindowsSetAside> SetItemAreaWindowsAside(QMdiArea* area);
