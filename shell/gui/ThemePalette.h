#pragma once
// Applies a visual theme to the whole program: themes 0..18 are their colours on the Fusion
// style; theme 19, "Windows", is the desktop's own style and colours, as the program found
// them when it started.
#include <QString>

// Remembers the desktop's style name; called once before the program chooses its own style.
void RememberDesktopStyle(const QString& styleName);
// Applies theme index (0..19); false when its style cannot be made. A theme on the style in
// use keeps that style (only the colours change).
bool ApplyThemePalette(int index);

class QStyle;
// The named style (QStyleFactory's names), its standard icons made once and kept: a window
// frame, tool bar or menu bar asks for them again each time one is made. Null when there is
// no such style.
QStyle* MakeProgramStyle(const QString& styleName);
