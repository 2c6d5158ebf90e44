#pragma once
// What the design pages of the beam edit dialog learn from the steel side of the program:
// the section families offered (code and short name, in the order of the boxes). The
// application installs the source; without one the families a member already uses are
// offered.
#include <functional>
#include <string>
#include <utility>
#include <vector>

using TSteelFamilyList = std::vector<std::pair<char, std::string>>;
inline std::function<TSteelFamilyList()> SteelFamiliesOffered;

// The standard timber beam widths and depths, each a comma-separated list.
inline std::function<std::pair<std::string, std::string>()> TimberStdSizesOffered;

// Runs the steel section chooser for beam ItemId, modally over Owner; true when a section
// was chosen. Chosen is called after each choice, while the chooser is still open. Without
// it the check button says the chooser is not available.
class QWidget;
inline std::function<bool(QWidget* Owner, int ItemId, std::function<void()> Chosen)> ChooseBeamSection;

// Whether the steel grades are named by their old numbers ("43", "50") in the grade lists.
inline std::function<bool()> SteelGradeNumbersPreferred;

// Whether beam ItemId's chosen steel section is a circular hollow section (which sits on no
// padstone or plate). Without it every section is taken as one that may.
inline std::function<bool(int ItemId)> BeamSectionIsCHS;

// Runs the STANDARD TIMBER DIMENSIONS dialog on the beam sizes, modally over Owner; true
// when the lists were changed.
inline std::function<bool(QWidget* Owner)> EditBeamStdDims;
