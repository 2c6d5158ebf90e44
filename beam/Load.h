#pragma once
// One load on a beam: the load as typed (a BmDataRec) with the values evaluated from it, and
// the closed-form statics of that one load on a span with its cantilevers.
//
// Conventions: positions in m from the left support R1, negative on the left cantilever,
// beyond the span on the right one; loads act downward and are positive downward (kN for a
// point load, kN/m for distributed loads); a sagging moment is positive (kNm); the shear at x
// is the upward reactions left of x less the loads left of x (kN). Nothing is factored: the
// Factored arguments have no effect.
//
// Evaluation is lazy: changing the typed data or the span marks the load edited, and the
// next reader of an evaluated value runs the evaluation. The statics (BMat, SFat,
// DistLoadAt, LoadBetween) never allocate once the load is evaluated.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/model/DesignData.h"
#include "core/model/Enums.h"
#include "core/model/LiveShares.h"

// The kind of a load, in the order the beam sorts its loads.
enum TLoadKind { aUDL, aRL, aVL, aPL, Undefined };

// Which parts of the beam a load lies on; the last three straddle a support.
enum TWhereActs { waCantR1, waSpanOnly, waCantR2, waCantR1Span, waSpanCantR2, waSpanCantR1R2 };

// A number never given before in the program (never 0): what the analysis keeps between
// runs is keyed on such numbers, so that two things made apart never pass for each other.
std::uint64_t NewStamp();

// A form's stretches along a row and the values their terms take, as a load last worked
// them out on that row (LoadStationForms.cpp).
struct TLoadStretchPlan {
  int count = -1;  // -1: none kept
  double R1 = 0, R2 = 0;
  std::array<double, 13> values{};
  std::array<int, 6> p{}, q{};
  std::array<unsigned char, 6> term{};
  std::array<bool, 6> r1{}, r2{};
};

class TLoadSweep;

class TLoad {
 public:
  // A copy of the source's letters, name, expressions and owner id (not its span); without a
  // source an empty row (type "-") on a span of SpanM.
  explicit TLoad(const TLoad* Source = nullptr, float SpanM = 0.0f);
  TLoad(const TLoad&) = delete;
  TLoad& operator=(const TLoad&) = delete;
  virtual ~TLoad();

  // ---- Statics ----
  // Moment and shear at p from this load for the live-load pattern LLon; 0 when its
  // duration is not in LdTypes. loMax gives 0 for every load that is not dead.
  float BMat(float p, TWhichLoads LdTypes, TLiveOn LLon, TFactored Factored);
  float SFat(float p, TWhichLoads LdTypes, TLiveOn LLon, TFactored Factored);
  // Intensity (kN/m) at p; 0 outside the load or when its duration is not in LdTypes. Does
  // not evaluate first.
  float DistLoadAt(float p, TWhichLoads LdTypes, TFactored Factored) const;
  // The part of the load between positions a and b (kN), whatever its duration.
  float LoadBetween(float a, float b) const;

  // The form of the load that BMat and SFat take for a duration set and pattern: none, the
  // whole load, its part on the span, or the whole less the span part (each a float, the
  // last their difference in float). Read without evaluating: the caller evaluates first.
  enum class TPart : unsigned char { kNone, kWhole, kSpan, kWholeLessSpan };
  TPart PartOf(TWhichLoads LdTypes, TLiveOn LLon) const;
  // The parts of count pairs of duration set and pattern, into parts[k], the load evaluated
  // first when edited (as BMat and SFat evaluate it).
  void PartsOf(const TWhichLoads* LdTypes, const TLiveOn* LLon, int count, TPart* parts);
  // Which making of the load's forms (and of its kind, duration and place, made with them)
  // it has now: another number for every evaluation of any load.
  std::uint64_t FormsMade() const { return fFormsMade; }
  // The closed forms BMat and SFat are made of, on the load as last evaluated.
  inline float WholeBM(float x) const;
  inline float SpanPartBM(float x) const;
  inline float WholeSF(float x) const;
  inline float SpanPartSF(float x) const;
  // The same forms at the stations xs[0..n), in ascending order, into out: each value the
  // one the form gives at that station. Returns the first station whose value is not
  // exactly 0; out is written from there on only. Given sums in add, each value is added
  // (in double) into add.first[i] and, when given, add.second[i] instead. A row given a
  // stamp (not 0) holds the same stations whenever it comes with that stamp again, so the
  // places of the load's points found on it last are taken again without a look.
  struct TSums {
    double* first;
    double* second;
  };
  int WholeBMAlong(const float* xs, int n, float* out, TSums add = {}, std::uint64_t stamp = 0) const;
  int SpanPartBMAlong(const float* xs, int n, float* out, TSums add = {}, std::uint64_t stamp = 0) const;
  int WholeSFAlong(const float* xs, int n, float* out, TSums add = {}, std::uint64_t stamp = 0) const;
  int SpanPartSFAlong(const float* xs, int n, float* out, TSums add = {}, std::uint64_t stamp = 0) const;
  // The same forms as the changes of a running polynomial at the load's points, times sign,
  // into sum k of a sweep (LoadSweep.h); false when the sweep does not keep the form.
  bool AddToSweep(TLoadSweep& sweep, bool spanPart, bool shear, int sum, double sign) const;

  // The load's reaction shares split at the supports into the part on the left cantilever
  // [0], the part on the span [1] and the part on the right cantilever [2] (kN, upward
  // positive); a part the load does not reach is (0, 0). The three add up to R1comp and
  // R2comp. A part on a cantilever pushes on its own support and lifts the other one, so a
  // live load that straddles a support may do both: the beam takes each part by its sign
  // for the largest and smallest reactions. Evaluates first when edited.
  struct TShares {
    double r1 = 0;
    double r2 = 0;
  };
  std::array<TShares, 3> PartShares();

  // ---- Typed data ----
  // A copy of the typed data, evaluated first when edited.
  BmDataRec DataRec();
  // Replaces the whole typed data and marks the load edited.
  void SetData(const BmDataRec& d);
  // The typed data as it stands, without evaluating.
  const BmDataRec& Typed() const { return fData; }

  char TypChar();
  char DurChar();
  std::string LdName();
  std::string Ld1XP();
  std::string FromXP();
  std::string Ld2XP();
  std::string ThruXP();
  void SetTypChar(char c);
  void SetDurChar(char c);
  void SetLdName(const std::string& s);  // does not mark the load edited
  void SetLd1XP(const std::string& s);
  void SetFromXP(const std::string& s);
  void SetLd2XP(const std::string& s);
  void SetThruXP(const std::string& s);

  int OwnerId() const { return fOwnerId; }
  void SetOwnerId(int id);
  float Span() const { return fSpan; }
  void SetSpan(float s);

  // ---- Evaluated values ----
  float From() const { return fFrom; }
  float Thru() const { return fThru; }
  float R1comp();
  float R2comp();
  float R1compLLSpanOnly() const { return fR1compLLSpanOnly; }
  float R2compLLSpanOnly() const { return fR2compLLSpanOnly; }
  float RoC() const { return fRoC; }
  float LdW1() const { return Ld1Val; }
  float LdW2() const { return Ld2Val; }
  // Why a typed value or position of the load cannot be read (counted as nothing), or empty.
  const std::string& Unreadable() const { return fUnreadable; }
  TWhereActs WhereActs();
  bool IsEdited() const { return Edited; }
  // The live pieces of a live reaction w1 brings forward ("#3R2L"), each with its share of
  // LdW1's place; empty for any other load (see core/model/LiveShares.h).
  const TLiveShares& BroughtLive() const { return fBroughtLive; }

  // ---- Rows and file lines ----
  // The project-file lines of the load with 0-based index i.
  void AddLoadSaveLines(int i, std::vector<std::string>& ts);
  // The attributes of the load's XML element, in order (name, value).
  std::vector<std::pair<std::string, std::string>> XMLLoadAttributes();
  // The load-table row and the cantilever-table row of the calculation sheet.
  std::string TableLine() const;
  std::string CantLine() const;

  void MarkAsChanged() { Edited = true; }
  // Before the beam's analysis: takes the beam's span and marks the load for evaluation
  // unless its last evaluation still holds, that is unless that evaluation changed or
  // questioned a text, met an error or a warning, or read a brought-forward reaction, or
  // the load-entry mode or the decimal separator has changed since. Evaluating such a
  // load again would give the very same values and texts.
  void PrepareForAnalysis(float span);
  // Hands w1 and w2, the texts that may bring forward a reaction, to f; a text f rewrites
  // is evaluated again at the next analysis.
  void EachReferenceText(const std::function<void(std::string&)>& f);
  // Empties the row: duration "D", type "-", name and expressions cleared.
  void Zero();

  // ---- Fields ----
 private:
  BmDataRec fData;

  // What every pass of the analysis reads of each load, together: the kind, the duration and
  // whether it waits on an evaluation, where it acts, its forms and the cuts of its rows.
 public:
  bool Edited = true;
  TLoadKind Typ = Undefined;
  TDuration Dur = duDead;

 private:
  float fFrom = 0.0f;
  float fThru = 0.0f;
  float fR1comp = 0.0f;
  float fR2comp = 0.0f;
  float fR1compLLSpanOnly = 0.0f;
  float fR2compLLSpanOnly = 0.0f;
  float fSpan = 0.0f;
  float fRoC = 0.0f;
  TWhereActs fWhereActs = waSpanOnly;
  // The evaluated values in double, and what the span-part forms take from them, set by
  // the evaluation (PrepareForms).
  struct TForms {
    double a = 0, b = 0, w1 = 0, w2 = 0, r = 0, L = 0, W = 0, c = 0, R1 = 0, R2 = 0;
    double s = 0, e = 0, p1 = 0;                   // the span part: start, end, intensity at s
    double F = 0, g = 0;                           // part UDL: its span part's load and centre
    double F1 = 0, F2 = 0, c1 = 0, c2 = 0, F12 = 0;  // varying load: its span part's triangles
    double R1span = 0, R2span = 0;                 // the span part's reactions in the moment
    double R1spanSF = 0, R2spanSF = 0;             // and in the shear of a varying load
  };
  TForms fForms;
  // Which making of fForms they are: a number no other making of any load's forms had.
  std::uint64_t fFormsMade = 0;
  inline void PrepareForms();
  // Where the stretches of the forms along a row start (the supports and the load's own
  // points), as last found on each row: the next row of the same stations finds them again
  // at once, after checking them against their neighbours (LoadStationForms.cpp).
  struct TCuts {
    const float* xs = nullptr;
    int n = -1;
    std::uint64_t stamp = 0;  // the row's stamp when every cut below was last found or checked
    std::uint64_t formsMade = 0;  // fFormsMade then
    TLoadStretchPlan plan;        // the stretches worked out on these cuts
    std::array<double, 5> t{};
    std::array<int, 5> at{};
    std::array<bool, 5> orEqual{};
  };
  // One set for each of WholeBMAlong, WholeSFAlong, SpanPartBMAlong and SpanPartSFAlong.
  mutable std::array<TCuts, 4> fCuts{};
  // at[k]: the first of the stations xs[0..n) past t[k] (x > t, or x >= t when orEqual[k]).
  template <int K>
  void CutsAt(int set, const float* xs, int n, std::uint64_t stamp, const double (&t)[K], const bool (&orEqual)[K],
              int (&at)[K]) const;
  // The stretches of a set as last worked out, when the row (by its stamp) and the forms are
  // the same as then; else null.
  const TLoadStretchPlan* KeptPlan(int set, const float* xs, int n, std::uint64_t stamp) const;
  TLiveShares fBroughtLive;
  // What the last evaluation leaves to the next one (see PrepareForAnalysis).
  bool fSettled = false;
  bool fEvalFailed = false;  // an expression of this evaluation gave an error
  std::string fUnreadable;   // why a text of this evaluation cannot be read, or empty
  TLoadEntry fEvalEntry = leTotal;
  char fEvalSeparator = '.';

 public:
  // The texts of the load-table row: Txt[0] type letter .. Txt[8] R2 share.
  std::array<std::string, 9> Txt;
  float Cent = 0.0f;
  float Ld1Val = 0.0f;
  float Ld2Val = 0.0f;
  float TotL = 0.0f;

 private:
  int fOwnerId = 0;

 public:
  std::array<int, 9> Txw{};
  // The typed data as the project file's lines gave them, the duration letter as written
  // whatever the mode (evaluation may mark or change the working texts); HasReadData is
  // false for a load that was not read from a file.
  BmDataRec ReadData;
  bool HasReadData = false;

 private:
  void EvaluateIfEdited() {
    if (Edited) Evaluate();
  }
  void Evaluate();
  // The steps of Evaluate, in order.
  void TrimNameAndSetDuration();
  void SetKindAndDefaultPositions();
  void EvaluateFirstValue(const std::string& owner);
  void EvaluateSecondValue(const std::string& owner);
  void EvaluatePositions(const std::string& owner);
  void NoteWhetherSettled(const BmDataRec& typed);
  // The span put into a load value or a position text (see the .cpp).
  std::string PutSpanInLoad(const std::string& xp) const;
  std::string PutSpanInPos(const std::string& xp, bool IsThru) const;
  // Evaluates a load value text (w1 or w2) into val; a corrected text replaces xp.
  // field: the name of the text ("Loading w1", "Start x1", ...), for a refusal.
  void EvaluateLoadText(std::string& xp, float& val, const char* field);
  void EvaluatePosText(std::string& xp, float& val, bool IsThru, const char* field);
  void ReadByTheRule(const std::string& work, const char* field, float& val);
  static bool IsDefaultPosition(const std::string& xp);
  std::string ExprWhere(const std::string& field) const;
  void CheckBFReference(std::string& xp);
  void SetWhereActsAndTotals();
  void SetSpanOnlyShares();
  void SetTableTexts();

  // The part of the load on the span: start, end and the intensities there.
  inline void SpanPart(float& s, float& e, float& p1, float& p2) const;
  bool OnSpanOnly() const { return fWhereActs == waSpanOnly; }
  bool OnCantOnly() const { return fWhereActs == waCantR1 || fWhereActs == waCantR2; }
};

#include "beam/LoadForms.h"
