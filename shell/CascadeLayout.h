#pragma once
// The layout of Window > Cascade: the windows overlap down and to the right by one title
// bar each, every one large enough to read. A run of windows stops before a window would
// shrink below two thirds of the area; the next run starts again at the top, shifted right
// by half a step so that no title bar hides another.
#include <vector>

#include "core/model/Rect.h"

// The rectangles of n windows cascaded in an area W x H with the offset step (the height
// of a title bar) between one window and the next.
std::vector<TRect> CascadeRects(int n, int W, int H, int step);
