#pragma once
// Window tags: every item owns the ten tags from its window number on. Window numbers step
// by 10 from 110 in list order.
namespace txp {

inline constexpr int FirstItemWinNo = 110;
inline constexpr int WinNoStep = 10;
inline constexpr int TagsPerItem = 10;

// The property that holds the tag of an MDI child that is not a sheet window.
inline constexpr const char* WindowTagProperty = "txTag";

// Offsets from a beam item's window number.
inline constexpr int wtLoadsSheet = 0;
inline constexpr int wtSteelSheet = 1;
inline constexpr int wtSteelAnalysis = 2;
inline constexpr int wtTimberSheet = 3;
inline constexpr int wtTimberAnalysis = 4;
inline constexpr int wtLoadDiagram = 6;
inline constexpr int wtBMSFDiagram = 7;

// The window number of the item at list position index (0-based).
constexpr int WinNoOfIndex(int index) { return FirstItemWinNo + WinNoStep * index; }

// Whether a window tagged tag belongs to the item with window number winNo (tags compare
// by absolute value, as the main window compares them).
constexpr bool ItemOwnsTag(int winNo, int tag) {
  const int t = tag < 0 ? -tag : tag;
  const int w = winNo < 0 ? -winNo : winNo;
  return t >= w && t < w + TagsPerItem;
}

}  // namespace txp
