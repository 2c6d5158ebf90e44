#pragma once
// The design data of a steel column and its loads: TStanchData holds what the user enters
// (location, lengths, effective lengths, loads, additional moments, grade, design or check
// mode, base plate) and the section chosen; TStnLoad is one load, which evaluates its dead
// and live expressions or brought-forward reactions, turns an eccentric load into a moment
// about one axis and prepares the cells of its row in the sheet's load table.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/model/DesignData.h"
#include "core/model/Enums.h"
#include "core/model/LiveShares.h"
#include "core/model/LoadRowWork.h"

class TStlSection;
class TStanchData;

// The position keys of a load, in sorting order: axial, then major axis either side, then
// minor axis either side.
inline constexpr const char* ColumnLoadKeys = "A1234";

// How a column works a load row where it differs from a post (core/model/LoadRowWork.h).
extern const TLoadRowRules ColumnLoadRowRules;

class TBaseStnLoad {
 public:
  virtual ~TBaseStnLoad() = default;
  virtual void Redo() = 0;

  TColDataRec fData;
  float Dead = 0, Live = 0, Total = 0, TotalFact = 0;
  float Offset = -1;  // mm for keys 1 to 4, -1 otherwise
  float Mxx = 0, Myy = 0;  // kNm, signed
  float DeadMxx = 0, DeadMyy = 0;  // kNm, signed: the moments of the dead part alone
  double Lever = 0;  // m, signed: the arm of the moment a face load makes (0 on the axis)
  // The live part brought forward as its giver's pieces (empty for a typed live part).
  TLiveShares BroughtLive;
  std::array<std::string, 9> ColText;  // cells 1..8 (index 0 unused)
  std::array<int, 9> ColWid{};
  // What the sheet and a box say when the load is worked otherwise than typed (the typed
  // text stays), or empty.
  std::string Note;
  // Why a typed part or offset of the load cannot be read (the check is then refused), or
  // empty.
  std::string Unreadable;
};

class TStnLoad : public TBaseStnLoad {
 public:
  // Dead and live "0.00"; a load always belongs to a data object.
  explicit TStnLoad(TStanchData* ParentData);
  void Redo() override;
  // The value of a dead (live = false) or live text of this load as Redo reads it: "L" is
  // the column length and "#..R.." a brought-forward reaction. The text may be rewritten
  // (the "xL" form, a corrected expression, a reference marked invalid).
  float EvaluatePart(std::string& xp, bool live);
  // A copy of the load at its place carrying the parts given (a piece of a live part brought
  // forward, as the checks arrange it).
  std::unique_ptr<TStnLoad> PartOf(float dead, float live, const std::string& name) const;

  TStanchData* Owner;
};

// The loads of a column taken into a project of total loads, by the one fold rule
// (core/model/LoadFold.h): a live part is added into its dead part, or kept as a total load of
// its own where it cannot be added ("#nRmD" with a typed live part), never dropped. Typed
// parts are read as the column reads them in a dead + live project ("L" is its length).
void FoldColumnLoads(TStanchData& d);
// The same for a list of loads owned by d (a check's working copy).
void FoldColumnLoadList(std::vector<std::unique_ptr<TStnLoad>>& loads, TStanchData& d);
// Whether some load of d still holds a live part.
bool AnyLivePart(const TStanchData& d);

class TStanchData : public TBaseData {
 public:
  TStanchData();
  ~TStanchData() override;
  TStanchData(const TStanchData&) = delete;
  TStanchData& operator=(const TStanchData&) = delete;

  TStnLoad* AddLoad();
  void ZapLoads();
  // Copies the user's settings and the loads' typed records; the section is kept only in
  // check mode (else the lightest UC). DeadLive, BaseFactor and the minimum plate are not
  // copied.
  void Assign(const TBaseData* Source) override;
  void MakeDefault() override;
  void CopyDefaults() override;

  std::vector<std::unique_ptr<TStnLoad>> LoadList;
  std::string Location;
  float LengthBelow = 0;
  std::string LexXP = "1.0L";
  std::string LeyXP = "1.0L";
  bool ExtendsAbove = false;
  float LengthAbove = 0;
  std::string AddMomentDesc;
  std::string UserAddMxxXP;
  std::string UserAddMyyXP;
  float AddMomentX = 0, AddMomentY = 0;
  bool DeadLive = true;
  std::string UseWhat = "C";
  TStlGrade Grade = S275;
  TStlOrder SSort = soWeight;
  bool Base = true;
  float BaseFactor = 0;
  int fcu = 20;
  int BaseB = 0, BaseD = 0, BaseT = 0;
  int MinBaseB = 0, MinBaseD = 0;
  double MinBaseT = 0;
  TStlSection* Sect = nullptr;
  // The number of the item that owns the data, for the messages about its loads (0 for the
  // default data).
  int ItemNo = 0;
};

// The data new columns start from; alive between CreateDefaultStanchData and
// FreeDefaultStanchData.
extern TStanchData* DefaultStanchData;
void CreateDefaultStanchData();
void FreeDefaultStanchData();
// The default's section is one of the section lists': it is forgotten before the lists are
// freed, so that a column made after them never starts from a freed section.
void ForgetDefaultStanchSection();
// The default's grade back to the default steel grade of the settings.
void SetDefaultStanchGrade();

// Checks a brought-forward reference "#" + item + "R" ...: a malformed one gets a leading
// "?" (with the "B/F load error" box when the item number is not a positive integer).
void ValidateColumnBFRef(std::string& Expr);

// The lightest UC of the catalogue (null when there is none).
TStlSection* LightestUC();
