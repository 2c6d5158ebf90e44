#pragma once
// An item's windows by their offset from its window number (platform/channel/WindowTags.h):
// which are open, and showing one of them again, as the command that first showed it does.
#include "core/model/BaseItem.h"

// The offsets of the item's windows now open, as bits (bit n: offset n).
unsigned OpenItemWindows(const TBaseItem& item);

// Shows the item's window at the offset, made when none is open: its sheet, a beam's steel
// and timber design sheets and analyses, its loading and B.M. and S.F. diagrams. An offset
// the item shows no window at does nothing.
void ShowItemWindow(TBaseItem& item, int offset);

// Shows each of the windows in the bits of offsets (as OpenItemWindows gives them).
void ShowItemWindows(TBaseItem& item, unsigned offsets);
