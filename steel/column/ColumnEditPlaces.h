#pragma once
// Where the column edit dialog was last placed and how tall it was, kept from one opening to
// the next (and by the settings from one run to the next), and whether its page tabs are
// drawn by the visual style instead of the tab colours.
struct TColumnEditPlaces {
  int Left = 200, Top = 200, Height = 400;
  bool TabsUseTheme = false;
};
TColumnEditPlaces& ColumnEditPlaces();

// The dialog's height: the kept height, but never below the dialog's minimum nor taller than
// the screen leaves below its top (the screen height less the top less 70 pixels, and never
// less than the minimum).
int ColumnEditHeight(int kept, int minimum, int screenHeight, int top);
