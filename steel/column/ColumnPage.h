#pragma once
// What the column edit dialog shows of a column's design data, as texts and choices: read
// from the data (gather) and written back (scatter). The load table is the column's TItemLoadGrid.
#include <string>
#include <vector>

#include "core/model/Enums.h"
#include "steel/column/ColumnLoadGrid.h"

class TStanchData;

struct TColumnPage {
  std::string Location;
  std::vector<std::string> Notes;
  bool ShowDetails = true;
  std::string LengthBelow;  // metres, two decimals
  std::string LexXP, LeyXP;
  bool ExtendsAbove = false;
  std::string LengthAbove;  // metres
  std::string AddMomentDesc, MxxXP, MyyXP;
  std::string UseWhat;  // the family codes ticked
  TStlGrade Grade = S275;
  TStlOrder SSort = soWeight;
  bool Base = true;
  int PercentLive = 100;  // of the base plate load, total-load projects
  int BaseB = 0, BaseD = 0, BaseT = 0, Fcu = 20;
  TItemLoadGrid Loads = ColumnLoadGrid();
};

// Reads the dialog's page from the data. A base factor outside 1.4 .. 1.6 is set to 1.6 in
// the data first.
TColumnPage GatherColumnPage(TStanchData& Data, bool DeadLive);
// Writes the page into the data; false, with Problem naming the field, when a length or the
// offset of an eccentric load cannot be read (the data is then unchanged).
bool ScatterColumnPage(const TColumnPage& Page, TStanchData& Data, std::string& Problem);

// The base factor of a load that is PercentLive % live (1.4 dead, 1.6 live).
float BaseFactorOfPercentLive(int PercentLive);
int PercentLiveOfBaseFactor(float BaseFactor);

// The family codes offered as check boxes: the selectable families without F and G.
std::string ColumnFamilyCodes(const std::string& SelSecTypes);
