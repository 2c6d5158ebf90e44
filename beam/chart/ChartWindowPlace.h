#pragma once
// Where a diagram window opens: the place it was last closed at (kept in the settings as
// "LoadDiag Left" ... "BMSFDiag Height"), pulled back inside the item area.
struct TChartWindowPlace {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const TChartWindowPlace&) const = default;
};

extern TChartWindowPlace LoadDiagPlace;
extern TChartWindowPlace BMSFDiagPlace;

// The place of a new window from the saved one (whose negative left and top are set to 0)
// in an item area of areaWidth x areaHeight: at least 300 x 200 to start with; a window
// that would reach within 30 pixels of the area's right or bottom edge moves left or up
// when it can, else shrinks, to no less than 200 x 120.
TChartWindowPlace PlaceChartWindow(TChartWindowPlace& saved, int areaWidth, int areaHeight);
