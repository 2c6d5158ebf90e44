#pragma once
// The catalogue of steel sections: three singly linked lists over the same sections (by
// weight, by depth, in table order), the families present, and the lookups.
#include <array>
#include <string>
#include <vector>

#include "core/model/Enums.h"
#include "steel/StlSection.h"

// Heads of the lists by weight, depth and table order (the soCheck entry stays null).
// The weight list owns every section.
extern std::array<TStlSection*, 4> FirstSection;
// The section given to new steel beams (set by the steel beam; cleared here).
extern TStlSection* DefaultSection;
// The family codes of the data file, in the order of their first line (at most 19).
extern std::string SecTypesInFile;
// The family codes chosen for use; the families of the file when nothing was chosen.
extern std::string SelSecTypes;
// Set once a data file has been read; while set, ReadSteelFile does nothing.
extern bool SteelFileRead;

// Orders of the three lists: -1, 0 or 1 for A before, level with or after B.
int CompareByArea(const TStlSection& A, const TStlSection& B);   // CSA
int CompareByDepth(const TStlSection& A, const TStlSection& B);  // Depth, then CSA
int CompareByTable(const TStlSection& A, const TStlSection& B);  // SizeIdx, then designation

// Puts a new section into all three lists (the catalogue takes ownership). Among equal keys
// it goes after a head that it equals and before any later section that it equals.
void InsertSection(TStlSection* Section);

// The N-th section (from 1) of family Code in the list of Order (soCheck counts as soWeight);
// a family not in the file is replaced by the file's first family. N = 0 gives the list's
// head whatever its family. Null when the family has fewer than N sections or nothing is
// loaded.
TStlSection* NthSection(char Code, int N, TStlOrder Order);

// The first section of the weight list named Name, after the text is brought into the
// current designation naming (UB / UKB ...) and " dia. " is removed; null when none.
TStlSection* SectionByName(const std::string& Name);

// The heaviest UB no deeper than 310 mm, else the lightest section; null (after a warning)
// when nothing is loaded.
TStlSection* SubstituteSection();

int SectionCount();

// The header "Sec,D,B,Wt,T,t,R,DBF,rx,ry,Ix,Iy,Zx,CSA" and, when Code is a family of the
// file, the table line of each of its sections in the list given by List (1 weight,
// 2 depth, 3 table order; any other value gives the header alone).
std::vector<std::string> SecTableLines(char Code, int List);

// Rebuilds every section's names with the current settings on next use.
void ZapSectionNames();

// Forgets all three list heads and DefaultSection (the sections are not freed).
void ClearSectionLists();
// Frees every section and empties all three lists; DefaultSection becomes null. The file
// then counts as not read, so that ReadSteelFile reads it again.
void FreeSectionLists();
// FreeSectionLists, and forgets the families and that a file was read, so that a file can
// be read again.
void ResetSteelCatalogue();
