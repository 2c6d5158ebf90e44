/*
 * Keeps every loaded section in three sorted singly linked lists, threaded through each section's
 * Next array with one slot per order; the weight list owns the sections. InsertSection adds a
 * section to all three lists. The lookups each walk one list, most of them the weight list, and
 * the soCheck order is served by the weight list. ClearSectionLists forgets the heads only,
 * FreeSectionLists deletes along the weight list, and ResetSteelCatalogue also forgets the
 * families so that a file can be read anew.
 */
#include "steel/SteelCatalogue.h"

#include "core/UserMessages.h"
#include "core/text/TextHelpers.h"
#include "steel/SteelSettings.h"

std::array<TStlSection*, 4> FirstSection{};
TStlSection* DefaultSection = nullptr;
std::string SecTypesInFile;
std::string SelSecTypes;
bool SteelFileRead = false;

namespace {

// Three-way comparison that needs only operator < on T.
template <typename T>
int Sign3(T a, T b) {
  if (a < b) return -1;
  if (b < a) return 1;
  return 0;
}

using TCompare = int (*)(const TStlSection&, const TStlSection&);

// Sorted insertion into the list of order. A section goes before the head only when it is strictly
// smaller, and moves past cur only while it is strictly greater than cur's successor. So it lands
// after an equal head and before any equal later section.
void InsertInto(TStlOrder order, TCompare compare, TStlSection* s) {
  TStlSection*& head = FirstSection[order];
  if (head == nullptr) {
    head = s;
    s->Next[order] = nullptr;
    return;
  }
  if (compare(*s, *head) < 0) {
    s->Next[order] = head;
    head = s;
    return;
  }
  TStlSection* cur = head;
  while (cur->Next[order] != nullptr && compare(*s, *cur->Next[order]) > 0) cur = cur->Next[order];
  s->Next[order] = cur->Next[order];
  cur->Next[order] = s;
}

// FirstSection[soCheck] is never filled, so that order has to walk the weight list.
TStlOrder ListOrder(TStlOrder order) { return order == soCheck ? soWeight : order; }

}  // namespace

int CompareByArea(const TStlSection& A, const TStlSection& B) { return Sign3(A.CSA, B.CSA); }

int CompareByDepth(const TStlSection& A, const TStlSection& B) {
  const int d = Sign3(A.Depth, B.Depth);
  return d != 0 ? d : Sign3(A.CSA, B.CSA);
}

int CompareByTable(const TStlSection& A, const TStlSection& B) {
  const int k = Sign3(A.SizeIdx, B.SizeIdx);
  if (k != 0) return k;
  // Two non-hollow sections are ordered by the designation width text, compared by character codes
  // (e.g. "102" before "89"), then by area; if either is hollow, they are ordered by width, then
  // web thickness.
  if (!A.IsHollow() && !B.IsHollow()) {
    const int w = A.NomW.compare(B.NomW);  // by character codes
    if (w != 0) return w < 0 ? -1 : 1;
    return Sign3(A.CSA, B.CSA);
  }
  const int w = Sign3(A.Width, B.Width);
  return w != 0 ? w : Sign3(A.WebT, B.WebT);
}

void InsertSection(TStlSection* Section) {
  InsertInto(soWeight, CompareByArea, Section);
  InsertInto(soDepth, CompareByDepth, Section);
  InsertInto(soTable, CompareByTable, Section);
}

TStlSection* NthSection(char Code, int N, TStlOrder Order) {
  if (SecTypesInFile.empty()) return nullptr;
  // An unknown or '\0' code is replaced by the file's first family.
  if (SecTypesInFile.find(Code) == std::string::npos || Code == '\0') Code = SecTypesInFile[0];
  const TStlOrder o = ListOrder(Order);
  TStlSection* cur = FirstSection[o];
  if (cur == nullptr) return nullptr;
  // The head counts when it belongs to the family; with N = 0 the loop never runs and the head is
  // returned. e.g. N = 2 walks on to the second section of the family.
  int count = cur->SecCode() == Code ? 1 : 0;
  while (cur != nullptr && count < N) {
    cur = cur->Next[o];
    if (cur != nullptr && cur->SecCode() == Code) ++count;
  }
  return cur;
}

TStlSection* SectionByName(const std::string& Name) {
  // A name as read may carry blanks or tabs at its ends (a hand-edited or damaged file):
  // the section is the one so named, never a near one.
  std::string s = TrimBlanks(Name);
  // e.g. with Advance on, "PFC 150" becomes "UKPFC 150", but an input of "UKPFC 150" first becomes
  // "UKUKPFC 150", and the fourth replacement brings it back.
  if (SteelSettingVars.Advance) {
    s = ReplaceAll("UB", "UKB", s);
    s = ReplaceAll("UC", "UKC", s);
    s = ReplaceAll("PFC", "UKPFC", s);
    s = ReplaceAll("UKUKPFC", "UKPFC", s);
  } else {
    s = ReplaceAll("UKB", "UB", s);
    s = ReplaceAll("UKC", "UC", s);
    s = ReplaceAll("UKPFC", "PFC", s);
  }
  s = ReplaceAll(" dia. ", "", s);
  // The first match in weight order is the one taken.
  for (TStlSection* cur = FirstSection[soWeight]; cur != nullptr; cur = cur->Next[soWeight]) {
    if (cur->Name() == s) return cur;
  }
  return nullptr;
}

TStlSection* SubstituteSection() {
  TStlSection* head = FirstSection[soWeight];
  if (head == nullptr) {
    WarningBox("Error finding 300 deep section", "Error: no steel sections are loaded");
    return nullptr;
  }
  TStlSection* found = head;
  // The weight list runs by rising area, so the last UB no deeper than 310 mm is the heaviest;
  // when there is none, the head, the lightest section, is kept.
  for (TStlSection* cur = head->Next[soWeight]; cur != nullptr; cur = cur->Next[soWeight]) {
    if (cur->SecCode() == 'B' && cur->Depth <= 310.0f) found = cur;
  }
  return found;
}

int SectionCount() {
  int n = 0;
  for (TStlSection* cur = FirstSection[soWeight]; cur != nullptr; cur = cur->Next[soWeight]) ++n;
  return n;
}

std::vector<std::string> SecTableLines(char Code, int List) {
  std::vector<std::string> lines{"Sec,D,B,Wt,T,t,R,DBF,rx,ry,Ix,Iy,Zx,CSA"};
  if (Code == '\0' || SecTypesInFile.find(Code) == std::string::npos) return lines;
  TStlOrder o;
  switch (List) {
    case 1: o = soWeight; break;
    case 2: o = soDepth; break;
    case 3: o = soTable; break;
    default: return lines;
  }
  for (TStlSection* cur = FirstSection[o]; cur != nullptr; cur = cur->Next[o]) {
    // The flag alternates: it is true for the first data line (lines holds only the header, size
    // 1), false for the next, and so on.
    if (cur->SecCode() == Code) lines.push_back(cur->CDLDataLine(lines.size() % 2 == 1));
  }
  return lines;
}

void ZapSectionNames() {
  for (TStlSection* cur = FirstSection[soWeight]; cur != nullptr; cur = cur->Next[soWeight]) cur->ZapName();
}

void ClearSectionLists() {
  FirstSection.fill(nullptr);
  DefaultSection = nullptr;
}

void FreeSectionLists() {
  // Only the weight list is walked because each section sits in all three lists; next is read
  // before the delete.
  TStlSection* cur = FirstSection[soWeight];
  while (cur != nullptr) {
    TStlSection* next = cur->Next[soWeight];
    delete cur;
    cur = next;
  }
  FirstSection.fill(nullptr);
  DefaultSection = nullptr;
  // No section is left of the file: it may be read again (a main window made after this
  // one was closed reads its data file afresh).
  SteelFileRead = false;
}

void ResetSteelCatalogue() {
  FreeSectionLists();
  SecTypesInFile.clear();
  SelSecTypes.clear();
  SteelFileRead = false;
}
