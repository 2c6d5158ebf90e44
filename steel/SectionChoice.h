#pragma once
// The rules of the section chooser, without any window: the families it offers, the rows of
// a family in weight, depth or table order, which row is selected, and which section a
// choice hands over. A window (steel/gui/SectionChooser.h) shows this state and forwards the
// user's clicks; whatever takes the section implements TSectionHolder.
#include <array>
#include <string>
#include <vector>

#include "core/model/Enums.h"

class TStlSection;

// The item a section is chosen for: a steel beam's design or a column.
class TSectionHolder {
 public:
  virtual ~TSectionHolder() = default;
  // The section the item has now; null when it has none (or the item has gone).
  virtual TStlSection* CurrentSection() = 0;
  // Gives the item the section, with Extra more sections side by side (0, 1 or 2), and
  // shows the result. False when the item is no longer there, or when the work was
  // cancelled and the item put back as it was.
  virtual bool TakeSection(TStlSection* Section, int Extra) = 0;
};

// One line of the section list: the check-list name split into its columns.
struct TSectionRow {
  std::string Caption;  // long name, followed by " #" for an Advance section
  std::string B;        // width with one decimal and a trailing blank
  std::string D;        // depth with one decimal and a trailing blank
  TStlSection* Section = nullptr;
};

// The rows of family Code in the list of Order (soCheck counts as weight); none for a family
// that is not in the catalogue.
std::vector<TSectionRow> SectionRows(char Code, TStlOrder Order);

// The family list line of a code: its abbreviation right-aligned in five characters, with one
// more blank in front.
std::string FamilyLine(char Code);

// The text shown under the list while an Advance section is selected.
inline constexpr const char* kAdvanceNote = "# Advance section - check availability";

// Whether the catalogue holds anything to choose from.
bool CatalogueHasSections();

class TSectionChoice {
 public:
  // Beam mode offers one to three sections side by side; column mode one section and no
  // slim-floor family. Makes the chosen families (SelSecTypes) agree with the catalogue.
  // Order is the order the list starts in (soCheck counts as weight).
  TSectionChoice(bool BeamMode, TStlOrder Order);

  // Shows the section the item has: its family (added to the list for this opening when it
  // is not offered) with that very section selected; without one, the first family with no
  // row selected.
  void Open(TStlSection* Current);

  bool BeamMode() const { return fBeamMode; }
  // The family codes offered, in list order.
  const std::string& Families() const { return fFamilies; }
  // The family listed, '\0' when there is none.
  char Family() const { return fFamily; }
  // Index of the listed family in Families(), -1 when it is not there.
  int FamilyIndex() const;
  TStlOrder Order() const { return fOrder; }
  const std::vector<TSectionRow>& Rows() const { return fRows; }
  // The selected row, -1 for none.
  int Row() const { return fRow; }
  // Whether every family of the catalogue is listed ("Show sel" on the button).
  bool ShowingAll() const { return fShowAll; }
  // The text under the list: the Advance note or nothing.
  const std::string& AdvanceText() const { return fAdvanceText; }
  // Whether "Apply" is offered: after a selection, until the next choice.
  bool ApplyEnabled() const { return fApplyEnabled && fRow >= 0; }
  // Whether a choice can be made at all: a row is selected.
  bool CanChoose() const { return fRow >= 0 && fRow < static_cast<int>(fRows.size()); }

  // The user's actions.
  void ClickFamily(int Index);
  void ClickRow(int Row);
  void SetOrder(TStlOrder Order);
  void ToggleShowAll();

  // The section of the selected row, null with none selected. A choice made through it
  // disables Apply until the next selection.
  TStlSection* Choose();

 private:
  void FillRows(TStlSection* Name, bool HasName);
  static int Slot(char Code);

  bool fBeamMode;
  TStlOrder fOrder;
  std::string fFamilies;
  char fFamily = '\0';
  std::vector<TSectionRow> fRows;
  int fRow = -1;
  bool fShowAll = false;
  bool fApplyEnabled = false;
  std::string fAdvanceText;
  std::array<TStlSection*, 26> fSel{};  // per family letter, the section last selected
};
