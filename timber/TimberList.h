#pragma once
// The list of timber species and strength classes every timber calculation draws on, and
// the one global list of the program with the routines that reach it.
#include <memory>
#include <string>
#include <vector>

#include "timber/StrengthClass.h"

// Species in order; a species' position is its grade number (from 0). The list owns them.
class TTimberList {
 public:
  // Filled with the built-in table.
  TTimberList();
  TTimberList(const TTimberList&) = delete;
  TTimberList& operator=(const TTimberList&) = delete;

  int Count() const { return static_cast<int>(items_.size()); }
  TSpecies* Items(int i) const { return items_.at(static_cast<std::size_t>(i)).get(); }
  TSpecies* operator[](int i) const { return Items(i); }
  void Add(std::unique_ptr<TSpecies> s) { items_.push_back(std::move(s)); }
  void Clear() { items_.clear(); }

  // Frees every species and fills the list with the built-in table.
  void Defaults();
  // Fills the list from the timber data file n, or with the built-in table when n is
  // "DEFAULT" (any case). n becomes "DEFAULT" whenever the built-in table ends up in use
  // because the file could not be used.
  void ReadFile(std::string& n);
  // Writes the list as a timber data file; never overwrites an existing file. True when
  // the file was written.
  bool SaveTo(const std::string& Name);

  // Position of the last species named exactly qGrade (case-sensitive, untrimmed); -1 when
  // none. The last one wins wherever a name is looked up.
  int IndexOf(const std::string& qGrade) const;
  // Appends every species name in list order.
  void ListTo(std::vector<std::string>& ts) const;
  // E value in N/mm2 of the species at pil for nom members: Emin for 1, Emin x K9 to the
  // nearest whole N/mm2 for 2 to 4, Emean otherwise (0 asks for a load-sharing system);
  // 1 for a position outside the list.
  int GetEvalue(int pil, int nom) const;

 private:
  std::vector<std::unique_ptr<TSpecies>> items_;
};

// E min x K9 of species s for 2 to 4 members acting together, to the nearest N/mm2 (halves
// going up): the one rounding every E of grouped members takes.
int EminTimesK9(const TSpecies& s, int members);

// The one list of the program; null before CreateTimberList and after FreeTimberList.
extern TTimberList* TimberList;

void CreateTimberList();
void FreeTimberList();
// GetEvalue of the list; 0 when there is no list.
int TimberEValue(int pil, int nom);
// ListTo of the list; nothing when there is no list.
void ListTimberGrades(std::vector<std::string>& ts);
// ReadFile of the list; FileName may come back as "DEFAULT".
void ReadTimberFile(std::string& FileName);
// The timber data file the list was last read from: "DEFAULT" for the built-in table.
std::string TimberDataFileName();
// SaveTo of the list; false when there is no list or nothing was written.
bool SaveTimberFile(const std::string& FileName);
// Number of species; 0 when there is no list.
int TimberSpeciesCount();
// The last species named exactly Name; the first species when none matches; null when
// there is no list or it is empty.
TSpecies* SpeciesByName(const std::string& Name);
