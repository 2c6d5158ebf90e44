#pragma once
// Where the post edit dialog was last placed and how tall it was, kept from one opening to
// the next (and by the settings from one run to the next).
struct TPostEditPlace {
  int Left = 150, Top = 150, Height = 350;
  bool TabsUseTheme = false;  // page tabs drawn by the visual style instead of the tab colours
};
TPostEditPlace& PostEditPlace();
