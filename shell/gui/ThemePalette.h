#pragma once
// Applies a visual theme to the whole program: themes 0..18 are their colours on the Fusion
// style; theme 19, "Windows", is the desktop's own style and colours, as the program found
// them when it started.
#include <QString>

// Remembers the desktop's style name; called once before the program chooses its own style.
void RememberDesktopStyle(const QString& styleName);
// Applies theme index (0..19); false when its style cannot be made.
bool ApplyThemePalette(int index);
