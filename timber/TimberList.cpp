#include "timber/TimberList.h"

#include <cmath>

#include "core/text/TextHelpers.h"
#include "timber/BuiltInTimber.h"

TTimberList* TimberList = nullptr;

TTimberList::TTimberList() { Defaults(); }

void TTimberList::Defaults() {
  items_.clear();
  for (const auto& row : BuiltInTimberTable()) Add(MakeSpecies(row));
}

int TTimberList::IndexOf(const std::string& qGrade) const {
  // Blanks or tabs at the ends of a name as read are no part of it.
  const std::string grade = TrimBlanks(qGrade);
  for (int i = Count() - 1; i >= 0; --i)
    if (items_[static_cast<std::size_t>(i)]->Spec == grade) return i;
  return -1;
}

void TTimberList::ListTo(std::vector<std::string>& ts) const {
  for (const auto& s : items_) ts.push_back(s->Spec);
}

int EminTimesK9(const TSpecies& s, int members) {
  // Emin x K9 to the nearest N/mm2, halves going up. K9 is a decimal table value held as a
  // float (1.14 is stored as 1.13999999...), so it is taken back to its decimal (six places)
  // and a tiny allowance keeps an exact half from falling just below: 6025 x 1.14 = 6868.5
  // gives 6869, and C24 with 2 members 7200 x 1.14 = 8208.
  const double k9 = std::round(static_cast<double>(s.K9fact[members]) * 1e6) / 1e6;
  return static_cast<int>(std::trunc(static_cast<double>(s.Emin) * k9 + 0.5 + 1e-7));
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
    {
      return EminTimesK9(s, nom);
    }
    default:
      return s.Emean;
  }
}

namespace {
std::string& DataFileName() {
  static std::string name = "DEFAULT";
  return name;
}
}  // namespace

std::string TimberDataFileName() { return DataFileName(); }

void CreateTimberList() {
  DataFileName() = "DEFAULT";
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
  if (!TimberList) return;
  TimberList->ReadFile(FileName);
  DataFileName() = FileName;
}

bool SaveTimberFile(const std::string& FileName) { return TimberList ? TimberList->SaveTo(FileName) : false; }

int TimberSpeciesCount() { return TimberList ? TimberList->Count() : 0; }

TSpecies* SpeciesByName(const std::string& Name) {
  if (!TimberList || TimberList->Count() == 0) return nullptr;
  const int i = TimberList->IndexOf(Name);
  return TimberList->Items(i >= 0 ? i : 0);
}
