#pragma once
// What the section table window shows, without the window: the comma-separated lines of one
// family of the data file in an order, split into cells, and the window's caption.
#include <string>
#include <vector>

#include "core/model/Enums.h"

// The lines of the FamilyNo-th family (from 1) of the data file in Order (soWeight, soDepth,
// table order for any other), the header line first; the header alone for a number that
// names no family.
std::vector<std::string> FamilyTableLines(int FamilyNo, TStlOrder Order);

// Each line split at its commas.
std::vector<std::vector<std::string>> TableCells(const std::vector<std::string>& Lines);

// "STEEL SECTION DATA: " + the family tab's text + "s " + " IN TABLE ORDER" (or WEIGHT or
// DEPTH).
std::string SteelDataCaption(const std::string& FamilyTab, TStlOrder Order);
