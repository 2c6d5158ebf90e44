/*
 * Builds what the section table window shows: it maps a family number and an order onto
 * SecTableLines, then splits the resulting lines at their commas.
 */
#include "steel/SteelDataTable.h"

#include "steel/SteelCatalogue.h"

std::vector<std::string> FamilyTableLines(int FamilyNo, TStlOrder Order) {
  // soWeight gives list 1 and soDepth gives list 2; any other order, soCheck included, gives list
  // 3.
  const int list = Order == soWeight ? 1 : Order == soDepth ? 2 : 3;
  // A number outside 1..family count gives '\0', which yields the header line alone.
  const bool known = FamilyNo >= 1 && FamilyNo <= static_cast<int>(SecTypesInFile.size());
  return SecTableLines(known ? SecTypesInFile[static_cast<std::size_t>(FamilyNo - 1)] : '\0', list);
}

std::vector<std::vector<std::string>> TableCells(const std::vector<std::string>& Lines) {
  std::vector<std::vector<std::string>> rows;
  rows.reserve(Lines.size());
  for (const std::string& line : Lines) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
      const std::size_t comma = line.find(',', start);
      // A line without commas becomes one cell; a trailing comma adds an empty last cell.
      cells.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    rows.push_back(std::move(cells));
  }
  return rows;
}

std::string SteelDataCaption(const std::string& FamilyTab, TStlOrder Order) {
  // e.g. "UB" with soDepth gives "STEEL SECTION DATA: UBs  IN DEPTH ORDER", with two blanks before
  // IN.
  const char* order = Order == soWeight ? " IN WEIGHT ORDER" : Order == soDepth ? " IN DEPTH ORDER" : " IN TABLE ORDER";
  return "STEEL SECTION DATA: " + FamilyTab + "s " + order;
}
