#include "timber/TimberList.h"

#include <cmath>

#include "timber/BuiltInTimber.h"

TTimberList* TimberList = nullptr;

TTimberList::TTimberList() { Defaults(); }

void TTimberList::Defaults() {
  items_.clear();
  for (const auto& row : BuiltInTimberTable()) Add(MakeSpecies(row));
}

int TTimberList::IndexOf(const std::string& qGrade) const {
  for (int i = Count() - 1; i >= 0; --i)
    if (items_[static_cast<std::size_t>(i)]->Spec == qGrade) return i;
  return -1;
}

void TTimberList::ListTo(std::vector<std::string>& ts) const {
  for (const auto& s : items_) ts.push_back(s->Spec);
}

int TTimberList::GetEvalue(int pil, int nom) const {
  if (pil < 0 || pil >= Count()) return 1;
  const TSpecies& s = *Items(pil);
  switch (nom) {
    case 1:
      return s.Emin;
    case 2:
    case 3:
    case 4:
      // Both factors are exact in double, so the product is the one the standard intends:
      // C24 with 2 members, 7200 x 1.14 = 8208 (the float 1.14 gives 8207.9999 + 0.5).
      return static_cast<int>(std::trunc(static_cast<double>(s.Emin) * static_cast<double>(s.K9fact[nom]) + 0.5));
    default:
      return s.Emean;
  }
}

void CreateTimberList() {
  delete TimberList;
  TimberList = new TTimberList();
}

void FreeTimberList() {
  delete TimberList;
  TimberList = nullptr;
}

int TimberEValue(int pil, int nom) { return TimberList ? TimberList->GetEvalue(pil, nom) : 0; }

void ListTimberGrades(std::vector<std::string>& ts) {
  if (TimberList) TimberList->ListTo(ts);
}

void ReadTimberFile(std::string& FileName) {
  if (TimberList) TimberList->ReadFile(FileName);
}

bool SaveTimberFile(const std::string& FileName) { return TimberList ? TimberList->SaveTo(FileName) : false; }

int TimberSpeciesCount() { return TimberList ? TimberList->Count() : 0; }

TSpecies* SpeciesByName(const std::string& Name) {
  if (!TimberList || TimberList->Count() == 0) return nullptr;
  const int i = TimberList->IndexOf(Name);
  return TimberList->Items(i >= 0 ? i : 0);
}
