#pragma once
// The picture of a post's section as the edit dialog draws it: the overall width across and the
// depth up, to one scale inside a box, split into the members that stand side by side across
// the width, with each size written beside its edge. Plain geometry, drawn by the dialog.
#include <string>
#include <vector>

struct TPostOutline {
  bool sized = false;          // both sizes read as numbers above 0
  double left = 0, top = 0;    // the section rectangle in the box's pixels
  double width = 0, height = 0;
  std::vector<double> joints;  // x of each line between two members
  std::string widthText;       // the width in mm as it reads, written under the rectangle
  std::string depthText;       // the depth in mm, written along its right side
};

// A size typed in the dialog in mm (a number or an expression); 0 when it does not read as
// a size above 0. Nothing is asked or reported: the picture only shows what reads.
double PostSizeValue(const std::string& text);

// members: 0 for load sharing (drawn as one piece), else 1 to 4 members side by side.
// margin: the room kept round the rectangle for the size texts. Unsized, the rectangle is a
// square filling the room, standing for a section not given yet.
TPostOutline PostSectionOutline(const std::string& widthText, const std::string& depthText, int members, double boxWidth,
                                double boxHeight, double margin);
