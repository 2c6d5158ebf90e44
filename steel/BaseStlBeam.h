#pragma once
// TBaseStlBeam: the steel design object of a beam, the part that does not depend on the
// design code: creation from the default steel data, caption, names, the sheet window,
// summary lines, renumbering and the end bearings. TStlBeam (steel/StlBeam.h) adds the
// BS 449-2 check, the selection and the file formats.
#include <memory>
#include <string>
#include <vector>

#include "beam/bearings/Bearings.h"
#include "core/model/AbstractStlBeam.h"
#include "steel/StlSection.h"

class TBaseStlBeam : public TAbstractStlBeam {
 public:
  // Kind, item number (the beam's), window number (the beam's + 1), close option.
  TBaseStlBeam(TItemTypes Wht, int IdNo, int wn, TWinOps wco);
  ~TBaseStlBeam() override;

  bool GetIfSpliced() const override { return false; }
  std::string GetCaption() const override;
  bool Renumber(int OldId, int NewId) override;
  void AddSummaryLines(TLines& ts) override;
  void Disp(bool BTF) override;
  // The sheet window's hint: location, span, section, the fail or flag message, "|" and
  // the beam's project-manager line.
  std::string SheetHint();
  TStlGrade GetGrade() const override;
  std::string BearingSummaryLine(int BearNo) override;
  bool Check() override;
  std::string StlGradeName() override;
  int NoOfSecs() override;
  std::string ShortSectName() override;
  std::string ExtSectName() override;

  // The section families a design may use: UseWhat, or UB and UC when none is chosen (the
  // choice itself is left as typed).
  std::string Families() const;
  // The families of Families() by their abbreviations joined by ", ".
  std::string ConsiderSecs() const;
  // Empties the sheet and says that the beam has no span yet.
  void EditMessage();
  // The beam's analysis table for this section, the section named as its third line.
  TLines AnalysisLines();
  // Every line holding "#S" replaced by the analysis lines.
  void HashVars(TLines& t);
  // Works out both end bearings for the section and the beam's reactions (a circular
  // hollow section's padstones and plates become user-defined); the check run appends
  // their lines to the sheet.
  void RedoBearings();

  // The name of a checked section that the catalogue lacks (a project from another
  // machine): kept and written back until a section is checked or chosen; empty otherwise.
  std::string MissingSection;
  // A section line read that named no section: the beam selects one, whatever order line
  // comes with it (the saved file holds no section line).
  bool NamedNoSection = false;
  // Messages about the steel lines read from the project file, shown on the sheet.
  std::vector<std::string> InputWarnings;
  // The item number the last design was worked out for (0: none yet): a sheet first shown
  // after its beam was designed, as on reading a project, shows that design as it stands.
  int DesignedForId = 0;

 protected:
  // The count prefix of more than one section ("2No "), empty for one.
  std::string CountPrefix();
  // The sheet lines when no section can be found at all (empty catalogue).
  void NoSectionMessage();
  // Whether the beam has something to design (a span or a right-hand cantilever).
  bool HasLength() const;
  // The section a new beam, or a beam whose file lines name none, starts from: the lightest
  // UB (the lightest section when there is no UB), null when nothing is loaded.
  static TStlSection* StartingSection();
  // ExtSectName for const callers.
  std::string ExtName() const;
  // The section the sheet and the files name: none for a member that is not designed,
  // unless the user gave the section to check.
  const TStlSection* NamedSection() const;

 private:
  bool fNoSectionWarned = false;
  // The end bearings; Bearings (of the design interface) points at them.
  std::unique_ptr<TBearings> fBearings;
};

// The multi-section word of the names ("No", underscores shown as blanks).
std::string MultiSectionWord();
