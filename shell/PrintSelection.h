#pragma once
// Which sheets of which items go out with Print Project: every item of the project with the
// print options it offers (the bits 2^0 .. 2^9 of its ValidPrtOps, each named by its
// PrintDesc) and which of them are marked in its PrtPrjOps, and whether the project
// summary goes too. The choice is read from the project, changed (one option, all, none,
// each item's defaults) and written back: a changed item through wmSetPrintOptions, a
// changed summary option into the project options, both marking the project unsaved.
//
// The choice changes only the options an item offers: a bit of PrtPrjOps outside the
// offered set (an old or hand-edited file) is kept as it is.
#include <string>
#include <vector>

class TBaseItem;
class TItemList;

// One print option of an item: its bit (2^k, k = 0..9) and the item's name for it.
struct TPrintOption {
  int Bit = 0;
  std::string Name;
};

// One item as the choice shows it.
struct TPrintItemChoice {
  // The item in the project; identifies it when the choice is written back, whatever its
  // number is by then.
  const TBaseItem* Item = nullptr;
  // The project-manager line as the print-project list shows it.
  std::string Line;
  // The options the item offers, lowest bit first.
  std::vector<TPrintOption> Options;
  // The bits of Options together.
  int Offered = 0;
  // The options ResetPrtOps marks.
  int Defaults = 0;
  // PrtPrjOps when the choice was read, and as the choice now has it.
  int Original = 0;
  int Chosen = 0;

  bool IsOn(int bit) const { return (Chosen & bit) != 0; }
  // Marks or clears one option; a bit the item does not offer is left as it is.
  void Set(int bit, bool on);
  bool Changed() const { return Chosen != Original; }
};

struct TPrintSelection {
  std::vector<TPrintItemChoice> Items;
  // The project option "Print Project includes Project Summary", as read and as chosen.
  bool OriginalSummary = false;
  bool Summary = false;

  // Every offered option of every item marked, and the summary.
  void TickAll();
  // Nothing marked: no offered option, no summary.
  void ClearAll();
  // Each item's offered options as ResetPrtOps would mark them; the summary is left as it is.
  void ResetToDefaults();
  bool Changed() const;
  // The sheets the print-project list will count for this choice: one for the summary and
  // one for each marked bit 2^0 .. 2^9 of an item.
  int SheetCount() const;
};

// The choice as the project now has it (items in list order). Reading it asks each item
// for its defaults through ResetPrtOps and puts PrtPrjOps back as it was.
TPrintSelection ReadPrintSelection(const TItemList& list, bool summary);

// Writes a changed choice into the open project (ItemList): each changed item that is still
// in the project through wmSetPrintOptions, a changed summary option into ProjectInfo with
// wmProjectChanged; then the print-project list is shown again when it is open. Returns the
// number of items whose options were written.
int ApplyPrintSelection(const TPrintSelection& choice);
