#pragma once
// The timber design of a beam: a solid, load-sharing, glulam or flitch member checked or
// sized to BS 5268-2:2002. The beam item owns it (made through the maker that
// InstallTimberBeamMaker puts in place) and hands it its analysis; the object works out the
// modification factors, writes its calculation sheet, sizes open widths and depths from the
// standard lists, and writes and reads its project lines, XML attributes and summary.
//
// Files: TimberBeam.cpp (object, names, factors, design run), TimberBeamCheck.cpp (E,
// bending and shear), TimberBeamDeflection.cpp (span and cantilever deflections),
// TimberSizeSelection.cpp (sizes, limits and the searches), TimberBeamLines.cpp (project
// lines, XML, summary, renumbering, copying), TimberBeamWindow.cpp (the sheet window),
// TimberBeamBearings.cpp (the end bearings of the beam), FlitchCheck.h and its files (the
// flitch beam check).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/queue/LinesSeen.h"
#include "beam/bearings/Bearings.h"
#include "core/model/RectSection.h"

class TBeamAnalysis;
struct TFlitchWork;

// A timber section: the number of members acting together (0: a load-sharing system).
class TTimSection : public TBaseTimBeam {
 public:
  using TBaseTimBeam::TBaseTimBeam;
  int NoOfMembers = 0;
};

// The steel plate of a flitch beam: b is its thickness, D its depth (mm).
class TFlitchPlate : public TRectSection {
 public:
  TFlitchPlate();
};

class TFlitchBeam : public TTimSection {
 public:
  // Kind Nul whatever Wht is; the first species of the timber list, the default timber
  // data, the bearings of the beam IdNo; marked new and edited.
  TFlitchBeam(TItemTypes Wht, int IdNo, int wn, TWinOps wco);
  ~TFlitchBeam() override;

  // ---- Item operations ----
  std::string GetCaption() const override;
  bool Renumber(int OldId, int NewId) override;
  void AddSaveLines(TLines& ts) override;
  void AddSummaryLines(TLines& ts) override;
  void AddXMLSaveLines(TXmlNode& Node) override;
  // Takes the design data and the bearings of another timber design (its own item number
  // stays) and marks itself for a new design run.
  void CopyFrom(const TBaseItem& p) override;
  void CreatePDF(const std::string& fn) override;
  void Disp(bool BTF) override;
  void Process(std::string& lcm) override;
  float OWkgm() override;
  float NetWidth() override;
  float OAWidth() override;
  void SetE(int xE) override;
  std::string Name() override;
  // The member as the user entered it (sizes, grade, plate), for a member that is not
  // designed: no size of 0 and no grade the run did not read.
  std::string EnteredName() const;
  float ShearDef() override;
  // The design run: true when the member passes. WriteLines false is the silent run of
  // the size search.
  bool Calc(bool WriteLines) override;
  // Reads sizes and limits, designs an open width or depth or checks the given section,
  // and refreshes the sheet.
  void AutoSelect() override;
  float PComp() override;
  std::string PCompLine() override;
  // The permissible compression perpendicular to the grain, and its working, at the duration
  // factor k3 (the member's K3, or 1.00 for the arrangement with no live load present).
  float PCompAt(float k3) const;
  std::string PCompLineAt(float k3) const;

  // The three-line sheet of a beam without span.
  void EditMessage();

  // ---- Fields ----
  std::unique_ptr<TFlitchPlate> fp;
  bool flitched = false;
  double SpanDefLimit = 0;
  double CantR1DefLimit = 0;
  double CantR2DefLimit = 0;
  // The span limit's text the check works with: the user's, or the standard one in place of
  // a limit that gives none; and a sheet line for each input the check works in another form
  // than the one typed (which the item keeps).
  std::string SpanDefLimitText;
  std::vector<std::string> fInputNotes;
  float Pbc = 0;
  float K2Bending = 1, K2Compression = 1, K2Shear = 1, K2E = 1;
  float K3 = 1;
  float K7 = 1;
  float K8 = 1;
  float K9 = 1;
  float K15 = 1, K18 = 1, K19 = 1, K20 = 1;
  float KGluComp = 1;
  // The end bearings of the beam (Bearings, inherited, points at them).
  std::unique_ptr<TBearings> fBearings;

  // Called with the width and depth of every silent trial of the size search (tests and
  // benchmarks watch the search through it); empty normally.
  std::function<void(float b, float D)> OnTrial;

 private:
  // ---- Kinds of project-file line Process hands on (TimberBeamLines.cpp) ----
  bool ReadFlitchPlateLine(const std::string& lcm);
  void ReadGradeName(const std::string& value);
  // A whole-number field of a line (ReadItemField): its value, or 0 and the field refused.
  int WholeField(const char* key, const std::string& value);
  bool ReadGlulamLine(const std::string& lcm);
  // The fields read from their own lines (core/queue/LinesSeen.h); the member is made afresh
  // for the lines of each beam read.
  TLinesSeen fSeen;
  // ---- The steps of a design run (TimberBeam.cpp) ----
  // The design moment and shear, the largest over the span and the cantilevers, and the
  // live-load arrangements that govern them.
  void TakeDesignActions();
  // The grade the member is checked in: the data's, C16 for a number not in the list, C24
  // for a GL grade of solid timber, the glulam grade of a glulam member.
  void ChooseGrade();
  // The net E and the K factors of service class, duration, depth, load sharing and glulam.
  void SetModificationFactors(bool WriteLines);
  // Service class 3 as worked: the user's choice, but a flitch beam is worked dry.
  bool WetService() const;
  // The sheet heading: grade, section properties and the factors.
  void WriteHeading();
  // The verdict, the notes and the bearing lines, after the bearings are worked out.
  void WriteVerdictAndBearings();
  // Works the bearings out for this run: the beam's reactions, the net width of the
  // timber and its permissible compression perpendicular to the grain (TimberBeamBearings.cpp).
  void RedoBearings();

  // ---- The check of solid and glulam members (TimberBeamCheck.cpp) ----
  void CheckSolidTimber(bool WriteLines);
  void EValue(bool WriteLines);
  void BendingCheck(bool WriteLines, bool& OK);
  void ShearCheck(bool WriteLines, bool& OK);
  // ---- Deflections (TimberBeamDeflection.cpp) ----
  void SpanDeflectionCheck(bool WriteLines, bool& OK);
  void CantDeflectionCheck(bool WriteLines, bool& OK, bool left);
  // Silent stop point 2: ends a silent run once a failure is known.
  bool SpanDeflectionStop(bool WriteLines, bool OK);
  // ---- The flitch beam check (FlitchCheck.cpp, FlitchDeflection.cpp, FlitchPlateBolting.cpp) ----
  void CheckFlitchBeam(bool WriteLines);
  // Runs one section of the flitch check: any error shows the "Flitch beam error" box with
  // the prefix and the error's text; the member then fails in mode fm, since what the
  // section checks is unknown.
  void FlitchGuarded(const char* prefix, TFailMode fm, TFlitchWork& w, const std::function<void()>& section);
  void FlitchShare(TFlitchWork& w);
  void FlitchHoles(TFlitchWork& w);
  void FlitchBending(TFlitchWork& w);
  void FlitchShear(TFlitchWork& w);
  void FlitchBearings(TFlitchWork& w);
  void FlitchSpanDeflection(TFlitchWork& w);
  void FlitchCantDeflection(TFlitchWork& w, bool left);
  void FlitchCreep(TFlitchWork& w);
  void FlitchPlate(TFlitchWork& w);
  void FlitchBolting(TFlitchWork& w);
  // ---- Size selection (TimberSizeSelection.cpp) ----
  void ReadSizesAndLimits();
  void DesignWidth();
  void DesignDepth();
  // The depth search of a glulam member: whole numbers of laminations.
  void DesignGlulamDepth();
  bool SilentTrial();
  // Runs one guarded section: an arithmetic fault shows the "Timber beam error" box with
  // the prefix and the fault's text; true when the section ran through.
  bool Guarded(const char* prefix, const std::function<void()>& section);
  // Sheet lines for sizes given that are not in the standard lists.
  void NonStandardSizeNotes();
  // A glulam depth given with a stored lamination count that does not make it: the user
  // is told that the count of the depth is checked instead.
  void LaminationCountMessage();

  // What the span deflection takes from the beam for one live-load pattern: EI times the
  // largest deflection (kN m3) and the mid-span moment (kNm). They do not depend on the
  // section, so a size search works them out once and keeps them while it runs.
  struct TSpanPattern {
    TLiveOn pattern = loAll;
    double value = 0;
    double M0 = 0;
    // An arrangement found by ArrangedSpanDeflection: the dead loads' part of value there.
    double dead = 0;
  };
  std::vector<TSpanPattern> SpanPatterns();
  // The arrangement of the live loads that moves the span most, measured as wD x EI x
  // deflection + wM x mid-span moment (the check's bending and shear deflections), when it
  // is worse than measure (what the patterns give): its deflection and mid-span moment in
  // found, and its name; false when the patterns govern.
  bool ArrangedSpanDeflection(double wD, double wM, double measure, TSpanPattern& found, std::string& name);
  std::vector<TSpanPattern> fSpanPatterns;
  bool fKeepSpanPatterns = false;
  // The design actions of the beam, worked out once for a size search: they come from the
  // loads alone, which no size tried changes.
  struct TKeptActions {
    TTimDesignActions Actions;
    std::string ArrangementM, ArrangementV;
    // The design moment and shear with no live load present (a beam of dead and live loads):
    // that arrangement is long term, and is checked at K3 = 1 too.
    bool HasDeadOnly = false;
    TTimDesignActions DeadOnly;
  };
  // Runs a strength check (the moment's, or the shear's) on the arrangement with no live load
  // present at the long-term K3 = 1 where that is the worse, else as it stands.
  void LongTermOr(bool moment, const std::function<void()>& check);
  std::optional<TKeptActions> fKeptActions;
  bool fSelecting = false;
  bool fStopped = false;  // a silent check reached a stop point after a failure  // AutoSelect is under way (a refresh it causes asks for no other)

  int fBusy = 0;           // a design run is under way (a refresh asks for no other)
  std::string fK7Formula;  // the working of K7 for the sheet heading
  std::string fGradeNote;  // a note of the grade actually used when the data's was unusable
  std::string fLaminationNote;  // a glulam depth that is no whole number of laminations
  // The live loads' arrangements of the design moment and shear, where ones that no
  // pattern is govern (empty otherwise), for the sheet.
  std::string fArrangementM, fArrangementV;
};

// Whether members counts outside 0..4 (which the edit page never offers) are held.
inline bool MemberCountInRange(int members) { return members >= 0 && members <= 4; }
// The movement of a cantilever tip that governs its check (EI x deflection, kN m3, down
// positive): all loads in a total-load project; with dead and live loads the largest, either
// way, of the live load on the cantilevers only, on the span only and everywhere.
struct TTipDeflection {
  std::string pattern;  // the sheet's name of the live-load arrangement ("" for all loads)
  double live;          // the live load's share
  double value;         // dead and live together
};
TTipDeflection LargestTipDeflection(TAbstractBeam& beam, bool left);

// The E of the grade for a member's count: a count outside 0..4 is checked as a single
// member, so it takes the single member's E (E min), never the load-sharing E mean.
int GradeEValue(int gradeNo, int members);
