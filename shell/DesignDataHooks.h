#pragma once
// What the item-data answers need from the steel and timber subsystems, which the shell
// cannot name: the steel sections and section families, the bearings of a design, the
// timber E values, and the data of columns and posts. The program's set-up fills the hooks
// (shell/gui/DesignDataHooksSetup.cpp); an empty hook gives the no-item answer.
#include <functional>
#include <string>
#include <vector>

#include "core/model/Enums.h"

class TBaseItem;
class TStlSection;

struct TDesignDataHooks {
  // ---- Steel sections ----
  std::function<float(const TStlSection&)> SectionWidth;
  std::function<bool(const TStlSection&)> SectionIsASB;
  std::function<std::string(const TStlSection&)> SectionName;
  // The check-list names of a family (its code) in an order (soTable, soDepth, soWeight);
  // nothing when the data file has no such family.
  std::function<void(char code, TStlOrder order, std::vector<std::string>& names)> FillCheckList;
  // The section-table lines of the n-th family of the data file (1-based), in an order.
  std::function<std::vector<std::string>(int familyNo, TStlOrder order)> SteelTableLines;
  // The description or abbreviation of the n-th family of the data file (selected false)
  // or of the families chosen for use (selected true); empty beyond them.
  std::function<std::string(int n, bool selected, bool longName)> FamilyName;

  // ---- Designs ----
  // Recalculates the bearings of a beam's steel or timber design.
  std::function<void(TBaseItem& design)> RedoBearings;
  // The E value (N/mm2) of a strength class for a number of members.
  std::function<int(int speciesIndex, int members)> TimberE;

  // ---- Columns (kind Stanch) and posts (kind TPost) ----
  std::function<void*(TBaseItem& item)> ItemData;  // the data record
  std::function<float(TBaseItem& item, bool dead)> ItemTotal;  // TotDead or TotLive
  std::function<float(TBaseItem& column)> ColumnStressRatio;
  std::function<TStlGrade(TBaseItem& column)> ColumnGrade;
  std::function<TStlSection*(TBaseItem& column)> ColumnSection;
  // The column checks the section given (its list order reset), marked edited; the caller
  // works it out.
  std::function<void(TBaseItem& column, TStlSection* section)> SetColumnSection;
};

TDesignDataHooks& DesignDataHooks();
