#pragma once
// What the steel design page of the beam edit dialog shows, and the rules that carry it to
// and from a steel member's design settings (TStlData). The page holds these fields; the
// windows only copy them into controls and back.
#include <string>
#include <vector>

#include "core/model/DesignData.h"

struct TSteelFamilyBox {
  char Code = ' ';
  bool Enabled = false;
  bool Ticked = false;
};

struct TSteelPageFields {
  int MinW = 0;
  int MaxW = 0;
  std::string SpanEffL, CantR1EffL, CantR2EffL;
  std::string SpanMaxDef, CantR1MaxDef, CantR2MaxDef;
  int Members = 0;    // item of "1 Single", "2 Twin", "3 Triple"
  int GradeItem = 0;  // 0: S275 (43), 1: S355 (50)
  int TableItem = 0;  // 0: table 3, 1: table 4
  TStlOrder Mode = soCheck;
  std::vector<TSteelFamilyBox> Families;  // one box per offered family code, in order
  bool ShowDetails = true;
  int FlagIf = 0;
  std::vector<std::string> Notes;
};

// Fills the fields from Data; Codes are the family codes offered, one box each.
TSteelPageFields ReadSteelPage(const TStlData& Data, const std::string& Codes);
// Stores the fields into Data: MaxW at least MinW, the width limits held within 0..999,
// the flag within 0..99, "d" and "l" of the effective lengths and "l" of the deflection
// limits upper case. In check mode the family boxes are disabled and Data keeps its
// families; otherwise UseWhat is the codes of the ticked, enabled boxes in box order.
void WriteSteelPage(const TSteelPageFields& Fields, TStlData& Data);

// A typed effective length: "d" and "l" become "D" and "L".
std::string SteelEffLengthText(std::string Text);
// A typed deflection limit: "l" becomes "L".
std::string SteelDeflectionText(std::string Text);
// " by Weight" or " by Depth" chosen: every box with a code enabled, the first ticked when
// none is.
void EnableFamilyBoxes(std::vector<TSteelFamilyBox>& Boxes);
