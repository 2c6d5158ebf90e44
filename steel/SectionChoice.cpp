/*
 * Builds the rows that the section chooser lists and tracks the pick in it. SectionRows walks one
 * family of the catalogue in order and splits each check-list name into three fields.
 * TSectionChoice remembers one picked section for each family letter, so changing the family, the
 * order or the show-all list comes back to the last pick. Choose hands back the picked section.
 */
#include "steel/SectionChoice.h"

#include "steel/SectionFamilies.h"
#include "steel/SteelCatalogue.h"
#include "steel/StlSection.h"

namespace {

// The field of a comma-separated line after Skip commas; "" when there is none.
std::string Field(const std::string& line, int skip) {
  std::size_t start = 0;
  for (int i = 0; i < skip; ++i) {
    const std::size_t comma = line.find(',', start);
    // With fewer than skip commas the field is absent: Field("a,b", 2) is empty.
    if (comma == std::string::npos) return {};
    start = comma + 1;
  }
  const std::size_t end = line.find(',', start);
  // The last field runs to the end of the line: Field("a,b", 1) is "b".
  return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace

std::vector<TSectionRow> SectionRows(char Code, TStlOrder Order) {
  const TStlOrder order = Order == soCheck ? soWeight : Order;
  std::vector<TSectionRow> rows;
  // A null code, or a family that is not in the catalogue, gives no rows.
  if (Code == '\0' || SecTypesInFile.find(Code) == std::string::npos) return rows;
  for (TStlSection* s = FirstSection[order]; s != nullptr; s = s->Next[order]) {
    if (s->SecCode() != Code) continue;
    const std::string& line = s->CheckListName();
    rows.push_back({Field(line, 0), Field(line, 1) + " ", Field(line, 2) + " ", s});
  }
  return rows;
}

std::string FamilyLine(char Code) {
  std::string abbrev = SecTypeAbbrev(Code);
  // Padded on the left to five characters, then given one more blank in front: "AB" becomes four
  // blanks then AB.
  if (abbrev.size() < 5) abbrev.insert(0, 5 - abbrev.size(), ' ');
  return " " + abbrev;
}

bool CatalogueHasSections() { return FirstSection[soWeight] != nullptr && !SecTypesInFile.empty(); }

TSectionChoice::TSectionChoice(bool BeamMode, TStlOrder Order)
    : fBeamMode(BeamMode), fOrder(Order == soCheck ? soWeight : Order) {
  // The chosen families, reduced to those of the catalogue; all of them when none is left.
  std::string kept;
  for (char c : SelSecTypes)
    if (SecTypesInFile.find(c) != std::string::npos) kept += c;
  // The reduction is written back to SelSecTypes itself, so it lasts beyond this chooser.
  SelSecTypes = kept.empty() ? SecTypesInFile : kept;
  fFamilies = SelSecTypes;
  if (!fBeamMode) RemoveSlimFloorCodes(fFamilies);
  fFamily = fFamilies.empty() ? '\0' : fFamilies[0];
}

// Only letters have a slot in fSel; any other code gives -1 and is never remembered.
int TSectionChoice::Slot(char Code) { return Code >= 'A' && Code <= 'Z' ? Code - 'A' : -1; }

int TSectionChoice::FamilyIndex() const {
  const std::size_t at = fFamily == '\0' ? std::string::npos : fFamilies.find(fFamily);
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

void TSectionChoice::Open(TStlSection* Current) {
  fRow = -1;
  if (Current != nullptr && Slot(Current->SecCode()) >= 0) {
    const char code = Current->SecCode();
    // A current section whose family is not in the list has that family appended, so it can be
    // shown.
    if (fFamilies.find(code) == std::string::npos) fFamilies += code;
    fFamily = code;
    // The item's own section is found by identity: an Advance section's caption carries
    // " #", and captions keep the family text they were first built with.
    FillRows(Current, true);
  } else {
    fFamily = fFamilies.empty() ? '\0' : fFamilies[0];
    FillRows(nullptr, false);
  }
}

void TSectionChoice::FillRows(TStlSection* Name, bool HasName) {
  fRows = SectionRows(fFamily, fOrder);
  // With a name, the row is that name's row, or row 0 when it is not found. Without a name, the
  // old row stays, moved to 0 if it is past the end and left at -1 if none was picked. An empty
  // list always gives -1.
  int row = HasName ? 0 : fRow;
  if (HasName)
    for (std::size_t i = 0; i < fRows.size(); ++i)
      if (fRows[i].Section == Name) row = static_cast<int>(i);
  if (row >= static_cast<int>(fRows.size())) row = 0;
  fRow = fRows.empty() ? -1 : row;
}

void TSectionChoice::ClickFamily(int Index) {
  if (Index < 0 || Index >= static_cast<int>(fFamilies.size())) return;
  fFamily = fFamilies[static_cast<std::size_t>(Index)];
  TStlSection* remembered = fSel[static_cast<std::size_t>(Slot(fFamily))];
  FillRows(remembered, remembered != nullptr);
  fApplyEnabled = true;
}

void TSectionChoice::ClickRow(int Row) {
  if (Row < 0 || Row >= static_cast<int>(fRows.size())) return;
  fRow = Row;
  const TSectionRow& r = fRows[static_cast<std::size_t>(Row)];
  if (const int slot = Slot(fFamily); slot >= 0) fSel[static_cast<std::size_t>(slot)] = r.Section;
  fAdvanceText = r.Caption.find('#') != std::string::npos ? kAdvanceNote : "";
  fApplyEnabled = true;
}

void TSectionChoice::SetOrder(TStlOrder Order) {
  fOrder = Order == soCheck ? soWeight : Order;
  // The pick is saved and then found again in the reordered list, so the same section stays picked
  // although its row moves.
  if (CanChoose()) {
    TStlSection* s = fRows[static_cast<std::size_t>(fRow)].Section;
    if (const int slot = Slot(fFamily); slot >= 0) fSel[static_cast<std::size_t>(slot)] = s;
    FillRows(s, true);
  } else {
    FillRows(nullptr, false);
  }
}

void TSectionChoice::ToggleShowAll() {
  if (CanChoose())
    if (const int slot = Slot(fFamily); slot >= 0)
      fSel[static_cast<std::size_t>(slot)] = fRows[static_cast<std::size_t>(fRow)].Section;
  fShowAll = !fShowAll;
  fFamilies = fShowAll ? SecTypesInFile : SelSecTypes;
  if (!fBeamMode) RemoveSlimFloorCodes(fFamilies);
  // If the current family is not in the new list, the first family is taken.
  if (fFamilies.find(fFamily) == std::string::npos || fFamily == '\0')
    fFamily = fFamilies.empty() ? '\0' : fFamilies[0];
  const int slot = Slot(fFamily);
  TStlSection* remembered = slot >= 0 ? fSel[static_cast<std::size_t>(slot)] : nullptr;
  FillRows(remembered, remembered != nullptr);
}

TStlSection* TSectionChoice::Choose() {
  if (!CanChoose()) return nullptr;
  // Apply stays off until the next click on a family or a row.
  fApplyEnabled = false;
  return fRows[static_cast<std::size_t>(fRow)].Section;
}
