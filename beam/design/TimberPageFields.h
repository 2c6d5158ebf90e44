#pragma once
// What the timber design page of the beam edit dialog shows, and the rules that carry it to
// and from a timber, glulam or flitch member's design settings (TTimData).
#include <string>
#include <vector>

#include "core/model/DesignData.h"

struct TTimberPageFields {
  std::string Width, Depth;  // "?" = calculate
  std::string SpanMaxDef, CantR1MaxDef, CantR2MaxDef;
  int Members = 0;    // item of "Load sharing", "1", "2", "3", "4"
  int K3Item = 0;     // item of the four loading durations
  int E = 0;          // N/mm2
  bool Wet = false;
  int LLItem = 0;     // item of "Domestic" ... "Snow"
  int GradeItem = 0;  // item of the timber grade list
  bool Glulam = false;
  std::string GlulamGrade = "C24";
  int LamCount = 5;
  int LamThk = 45;
  int GlulamWidth = 215;
  bool Flitched = false;
  std::string PlateThk, PlateHt;  // "N/A" for a member that is not a flitch beam
  std::string Bolt = "12";
  int BoltOffset = 0;
  bool ShowDetails = true;
  int FlagIf = 0;
  std::vector<std::string> Notes;
};

// The live-load classes of the list, in list order: each class's name with its first letter
// capitalised ("Domestic" ... "Snow").
std::vector<std::string> TimberLLClassList();
inline constexpr const char* FlitchBoltSizes[6] = {"8", "10", "12", "16", "20", "24"};

// Fills the fields from Data; GradeCount is the number of entries of the timber grade list
// (a grade outside it shows as the first; with no list at all the grade is kept).
TTimberPageFields ReadTimberPage(const TTimData& Data, int GradeCount);
// Stores the fields into Data. Grades is the timber grade list (a glulam member's grade is
// found in it by name).
void WriteTimberPage(const TTimberPageFields& Fields, const std::vector<std::string>& Grades, TTimData& Data);

// A typed width or depth: empty or beginning with "?" is "?".
std::string TimberSizeText(const std::string& Text);
// The members item a typed width asks for: "2NO", "3NO", "4NO" at its start (any case)
// give items 2, 3, 4; -1 otherwise.
int MembersFromWidth(const std::string& Text);
// The list item of a live-load class and the class of a list item.
int LLClassItem(TLLClass Class);
TLLClass LLClassOfItem(int Item);
