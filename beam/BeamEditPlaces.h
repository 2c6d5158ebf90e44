#pragma once
// Where the beam edit dialog was last placed and how tall its load table was, kept from one
// opening to the next (and by the settings from one run to the next).
struct TBeamEditPlaces {
  int Left = 200, Top = 100, Height = 500;
  int LoadSplitter = 200;  // height of the table part of the loads page
  bool TabsUseTheme = false;  // page tabs drawn by the visual style instead of the tab colours
};
TBeamEditPlaces& BeamEditPlaces();

// The dialog's height is kept between these.
inline constexpr int BeamEditMinHeight = 500;
inline constexpr int BeamEditMaxHeight = 900;
int BeamEditHeightKept(int height);
