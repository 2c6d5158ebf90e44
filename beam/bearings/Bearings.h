#pragma once
// The end bearings of a designed beam: what the beam sits on at R1 and R2 (nothing, a
// bearing the user describes, a concrete padstone on masonry or a mild-steel bearing plate
// on masonry). For each end the beam's reaction and an optional additional load are
// factored, the padstone or plate is sized against the local design strength of the
// masonry, the stress under a timber beam is checked, and the "Bearings" block of the
// design sheet and a one-line summary per end are written.
//
// Every steel and every timber design object owns one TBearings. It hands Redo the facts
// of its beam (TBearingInputs) whenever it recalculates, appends DispLines and PrintLines
// to its own sheet, and writes and reads the bearing fields through AddSaveLines and
// ProcessLine. Arrays hold R1 at index 0 and R2 at index 1.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/model/BaseItem.h"
#include "core/model/LiveShares.h"

class TBaseCalcItem;
class TXmlNode;

enum TBearingKind : unsigned char { brNone = 0, brUser = 1, brPadstone = 2, brPlate = 3 };
enum TBeamType { btSteel, btTimber };

// Whether a bearing of the kind is sized on the masonry it stands on (a padstone or a plate).
inline bool SizedOnMasonry(TBearingKind k) { return k == brPadstone || k == brPlate; }

// "None", "User-defined", "Padstone", "Bearing plate".
std::string BearingKindName(TBearingKind Kind);

// The steel section a steel beam sits on its bearings with.
struct TBearingSection {
  std::string LongName;
  float SBL = 0.0f;    // stiff bearing length of one section, mm
  float Width = 0.0f;  // flange width of one section, mm
  bool IsHFRHS = false;
  bool IsCFRHS = false;
  bool IsChannel = false;
};

// What the owning design object knows of its beam when the bearings are worked out.
struct TBearingInputs {
  bool DeadLive = true;  // the project is entered as dead + live loads
  // Unfactored reactions at R1 and R2, kN: the dead and live parts in a dead + live
  // project, the totals in a total-load project (the largest over the live-load patterns).
  std::array<float, 2> Dead{};
  std::array<float, 2> Live{};
  std::array<float, 2> Total{};
  // Dead + live: the live reaction at each end as the pieces it is made of (the beam's own live
  // loads and the pieces brought forward onto it), so that a piece that reaches the bearing in
  // its additional load as well is switched as one. Live is the sum of those present.
  std::array<TLiveShares, 2> LivePieces;
  // The smallest unfactored reaction at each end over the arrangements of the live loads (the
  // total in a project of total loads): below 0 the end must hold the beam down.
  std::array<float, 2> Least{};
  // Steel owner: sections side by side, the width of one, and the section (none: nullopt).
  int Sections = 1;
  float SectionWidth = 0.0f;
  std::optional<TBearingSection> Section;
  // Timber owner: net width of the timber, mm, its permissible compression perpendicular
  // to the grain, N/mm2, and the working of that value for the sheet.
  float TimNetWidth = 0.0f;
  float TimPComp = 0.0f;
  std::string TimPCompLine;
  // Timber owner, loads entered as dead and live loads: the duration factor K3 of the live
  // loads, and the permissible compression with no live load present, at the long-term
  // K3 = 1.00, with its working. Each end takes the worse of the two arrangements
  // (core/model/LoadDuration.h).
  float TimK3 = 1.0f;
  float TimPCompLongTerm = 0.0f;
  std::string TimPCompLongTermLine;
};

// The reactions of beam at both supports as the bearings take them (MaxReact, unfactored),
// with DeadLive set; the owner adds its section or timber facts.
TBearingInputs BearingInputsFromBeam(TBaseCalcItem& Beam, bool DeadLive);

// Checks a brought-forward reference typed as an additional load ("#" + item + "R" + ...):
// it must name an earlier item than OwnerId. A reference that does not is marked: Ref :=
// the first 7 characters of "?" + Ref (with the message "Invalid load expression " + Ref
// when the item number is wrong), so that the evaluator then asks for a correction.
void CheckBearingBFReference(std::string& Ref, int OwnerId);

class TBearings {
 public:
  explicit TBearings(TBeamType BT);

  // Recalculates both ends and rebuilds DispLines, PrintLines and SummaryLine.
  void Redo(const TBearingInputs& In);
  bool OK() const { return fOK; }
  // Either end has a bearing (its lines then belong on the owner's sheet).
  bool AnyBearing() const { return BTyp[0] != brNone || BTyp[1] != brNone; }
  // Appends the lines of the last Redo to the owner's display and print lines (nothing
  // when neither end has a bearing).
  void AppendLinesTo(TLines& Disp, TLines& Print) const;
  // A circular hollow section cannot sit on a padstone or plate: those ends become
  // user-defined.
  void PadsAndPlatesToUser();

  // ---- Files ----
  // The project-file lines of both ends, each line starting with Prefix + the end number
  // ("bb" for a steel beam, "tb" for a timber beam).
  void AddSaveLines(TLines& ts, const std::string& Prefix) const;
  // Reads one bearing line: Prefix + end + key + ... (end "2" is R2, any other R1). Returns
  // false, leaving the bearings alone, for a line that does not start with Prefix or is too
  // short to hold a key. Lengths, widths and heights are taken up to the longest size the
  // sizing gives (LongestSize), so that a bearing sized on one run reads back as it was.
  bool ProcessLine(const std::string& Line, const std::string& Prefix);
  // The size, strength and factor lines a reading refused, each kept as written: the next save
  // writes them as they were, until the bearing page is applied.
  TRefusedFields Refused;
  std::string RefusedPrefix;  // the line prefix the refused keys start with ("bb", "tb")
  // "BEARING_R1" and "BEARING_R2" elements under Node.
  void SaveToXML(TXmlNode& Node) const;
  // The QA lines "Bearing 1=" and "Bearing 2=", each followed by ",FAIL" when that end
  // failed (the fields before it stay as they were).
  void AddQALines(TLines& ts) const;
  // The steel beam's summary lines "<!>Bearing R1: " ... and "<!>Bearing R2: " ..., each
  // with the end's notes when the project's summaries include notes.
  void AddSummaryLines(TLines& ts) const;
  // Item OldId has become NewId: the bearings' Id follows. True when it changed. (The
  // references in the additional loads are the beam item's, walked through
  // EachReferenceText.)
  bool Renumber(int OldId, int NewId);
  // A design holding these bearings (a steel, timber or flitch beam) renumbered: the design
  // and the bearings take NewId where they had OldId, and, withReferences, the additional
  // loads' references follow (a beam holding the design renumbers those with the rest of its
  // references instead). True when anything changed.
  bool RenumberDesign(TBaseItem& design, int OldId, int NewId, bool withReferences);
  // The project's load entry has changed (dl: to dead + live): the additional loads follow
  // by the rule columns and posts use. To dead + live, a brought-forward total "#3R1"
  // becomes "#3R1D" and "#3R1L", a typed total stays the live load; to totals, the parts
  // fold into totals (FoldAddLoad). An end whose total is held in two parts (a reference
  // beside a typed load) cannot be split into one dead and one live text: it is kept as it
  // is and the user is told. Item is the beam's number, for the message.
  void SetDeadLive(bool dl, int item);
  // Hands the four additional-load texts, which may bring forward a reaction, to f.
  void EachReferenceText(const std::function<void(std::string&)>& f);

  // ---- Fields ----
  bool IsStlBeam = false;
  bool IsTimBeam = false;
  float TimStressAct = 0.0f;  // bearing stress under the timber at the end last worked out
  int Id = 0;                 // item number of the beam
  int MinLen = 0;             // smallest padstone or plate length: the supported width, mm
  float Factor = 1.55f;       // load factor of a total-load project (1.4 ... 1.6)
  std::array<TBearingKind, 2> BTyp{brNone, brNone};
  std::array<float, 2> UFReact{};    // unfactored reaction, kN
  std::array<float, 2> FactReact{};  // factored reaction, kN
  std::array<float, 2> ReqdThk{};    // required plate thickness or unreinforced padstone height, mm
  std::array<float, 2> Stress{0.7f, 0.7f};  // local design strength of the masonry, N/mm2
  std::array<int, 2> ReqdLen{};      // required length, mm
  std::array<int, 2> BearWid{100, 100};  // width along the beam, mm
  std::array<int, 2> BearLen{};      // length across the beam, mm
  std::array<int, 2> BearHt{};       // padstone height or plate thickness, mm; 0 = not given
  std::array<bool, 2> UnreinfPS{};
  std::array<TLines, 2> Details;     // the user's notes for the end
  std::array<std::string, 2> MasRef; // masonry reference; empty when the strength was typed
  std::array<bool, 2> IncAddLoad{};
  std::array<std::string, 2> AddLoadDesc;
  std::array<std::string, 2> AddLoadDeadXP{"0", "0"};
  std::array<std::string, 2> AddLoadLiveXP{"0", "0"};
  std::array<float, 2> AddLoadDead{};
  std::array<float, 2> AddLoadLive{};
  // The masonry strength of the end was too low to design with and 0.7 N/mm2 was assumed
  // (the sheet says so). Stress keeps the strength given.
  std::array<bool, 2> StrengthAssumed{};
  // The local design strength the end is sized on: Stress, or 0.7 N/mm2 where the strength
  // given is too low to design with (a padstone or plate only).
  float DesignStress(int i) const;
  bool SameStress = false;
  TLines DispLines;
  TLines PrintLines;
  std::array<std::string, 2> SummaryLine;

 private:
  bool R2SameAsR1() const;
  // A project of total loads: the dead additional load of end i folded into the live field.
  void FoldAddLoad(int i);
  // In a project of total loads: the additional load of end i is held in both fields (a part
  // the fold rule kept apart stands in the live field), each counted.
  bool TotalAddLoadInTwoParts(int i) const;
  // An additional load typed as a value or expression is read by the shared rule of typed
  // fields; one it refuses counts nothing and sets refusal (the end is then not passed).
  float EvaluateAddLoad(std::string& xp, const char* part, int i, std::string& refusal) const;
  void WorkOutLoads(int i, bool DeadLive, const TLiveShares& reactionPieces, float least);
  // The steps of Redo, in the order the sheet shows them.
  void WorkOutReactions(const TBearingInputs& In, std::array<float, 2>& dead, std::array<float, 2>& live);
  void AddBearingsHeading();
  // The steel section's stiff bearing length b1 (0 when nothing is sized under a steel beam),
  // with its line.
  float AddStiffBearingLength(const TBearingInputs& In);
  // The masonry lines both ends share, when they are sized on the same strength.
  void AddSharedMasonryLines();
  // Sizes end i's padstone or plate to the masonry; the projection p beyond b1 (mm).
  float SizeOnMasonry(int i, float W, float b1);
  // The stress lines under a timber beam at end i (the stress, the permissible stress with its
  // verdict, and the arrangement when that with no live load present governs).
  TLines TimberStressLines(int i, float W, const TBearingInputs& In);
  // "440 x 215 x 225h mm padstone" and the like; raises an unreinforced padstone's height.
  std::string Description(int i, float p);
  void AddEndHeading(int i, const std::string& desc);
  // The factored reaction and any additional load, with the total on the bearing.
  void AddReactionLines(int i, bool deadLive, float dead, float live);
  // The end can act upward (its least load below 0): the bearing must hold the beam down.
  void AddHoldDownLine(int i);
  // The user's notes, or the padstone's or plate's stress check.
  void AddEndCheck(int i, const std::string& desc, float p, float b1);
  void AddMasonryLines(int i, TLines& ts) const;
  void AddPlateLines(int i, float p, float b1);
  // The end i's verdict on a factored stress f (N/mm2) under its padstone or plate: empty
  // when the masonry carries it, else the strength and FAIL (the bearings then fail).
  std::string MasonryVerdict(int i, float f);
  // "T x 1000/L x W = f N/mm2" of end i, the load T printed to the places that give f.
  std::string StressWorking(int i, float T, float f) const;
  // End i fails: the bearings fail with it.
  void Fail(int i);

  bool fOK = true;
  // Each end's own verdict at the last Redo (R2 shown "as R1" shares R1's).
  std::array<bool, 2> fEndFailed{};
  // Why an end's additional load could not be read ("" when it could).
  std::array<std::string, 2> fAddLoadRefusal;
  // Dead + live: the live part of each end's additional load as the bearing takes it, kN: each
  // live piece of the additional load present where it adds to the load on the bearing,
  // together with the beam's own reaction (a typed upward live load is absent; a reference
  // brings its giver's pieces).
  std::array<float, 2> fAddLiveTaken{};
  // The smallest unfactored load on each end, its additional load with it, kN: below 0 the
  // bearing must hold the beam down.
  std::array<float, 2> fLeast{};
  // Factored additional load and total factored load on each end, kN.
  std::array<float, 2> fAddFact{};
  std::array<float, 2> fTotal{};
};
