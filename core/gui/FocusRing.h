#pragma once
// A ring around a control while it has the keyboard, for controls whose style shows no
// focus of their own (a multi-line text box, a command link): drawn in the highlight colour
// over the control's edge, it takes no keys and no clicks.
class QWidget;

// Gives control its ring; it follows the control's place, size and visibility.
void ShowFocusRing(QWidget* control);
