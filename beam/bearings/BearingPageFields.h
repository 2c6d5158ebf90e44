#pragma once
// What a bearing page of the beam edit dialog shows for the two ends of a beam, and the
// rules that carry it to and from the design object's bearings (TBearings).
#include <array>
#include <string>
#include <vector>

#include "beam/bearings/Bearings.h"
#include "core/expr/TypedValue.h"

struct TBearingEndFields {
  TBearingKind Type = brNone;
  std::string Strength;  // N/mm2, 3 decimals
  std::string MasRef;    // the masonry reference the strength came from; empty when typed
  int Width = 100;
  int Length = 0;
  int Height = 0;
  bool Unreinforced = false;
  std::vector<std::string> Notes;
  bool AddLoad = false;
  std::string AddDesc, AddDead, AddLive;
  std::string Summary;         // "R1: " + the end's summary line
  std::string RequiredLength;  // "(" + required length + ")"
  std::string RequiredHeight;  // "(" + required thickness + ")"
};

struct TBearingPageFields {
  std::array<TBearingEndFields, 2> End;
  int MinLen = 0;  // smallest length either end takes
  int PercentDead = 0;
  int PercentLive = 0;
  std::string Reactions;
};

// Fills the fields from bearings B as last worked out. In a total-load project the load
// factor is first held within 1.4 to 1.6 (and stored back). A masonry reference is kept
// only while the strength is the one it gives.
TBearingPageFields ReadBearingPage(TBearings& B, bool DeadLive);
// Stores the fields into B (recalculating is the owner's): in a total-load project the
// factor follows "% Live" and the additional dead loads are emptied; an end of type none
// loses its notes; lengths below MinLen are raised to it.
// A masonry strength, an additional load typed as a value or expression, that cannot be read
// (the shared rule of typed fields) refuses the page: std::runtime_error with the reason, B
// unchanged.
void WriteBearingPage(const TBearingPageFields& Fields, bool DeadLive, TBearings& B);
// Why the page cannot be stored ("" when it can).
std::string BearingPageRefusal(const TBearingPageFields& Fields, bool DeadLive);
// The masonry strength field of end End (0 or 1) read by the shared rule, 0 to 999.999 N/mm2.
TTypedValue MasonryStrengthOfField(const std::string& Strength, int End);

// "% Live" of a total-load project's factor, and the factor of a "% Live".
int PercentLiveOfFactor(float Factor);
float FactorOfPercentLive(int PercentLive);
// A strength still given by reference Ref (within 0.005, and above 0.1).
bool StrengthFromReference(float Stress, const std::string& Ref);
// R1's masonry strength, width, reference and unreinforced flag copied to R2, whose length
// and height are then to be worked out again.
void CopyBearingR1ToR2(TBearingPageFields& Fields);
// Reaction n of item `item` brought forward as an end's additional load, labelled caption:
// dead "#" + item + "R" + n + "D" and live ... "L" in a dead + live project, dead "0" and
// live "#" + item + "R" + n in a total-load project.
void BringForwardToEnd(TBearingEndFields& End, int item, int reaction, const std::string& caption, bool DeadLive);
