#pragma once
// What the user enters for a timber post or stud: the design data (sizes, effective
// lengths, grade, duration, members, service class, added moments, notes) and its axial
// loads, each applied on the axis or beyond one of the four faces. One global default
// holds the settings every new post starts from; the last designed post updates it.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/model/DesignData.h"
#include "core/model/LiveShares.h"
#include "core/model/LoadRowWork.h"

class TPostData;

// How a post works a load row where it differs from a column (core/model/LoadRowWork.h).
extern const TLoadRowRules PostLoadRowRules;

// One post load. Redo turns the typed texts into numbers (dead, live, total, the moments
// that the face position causes) and into the eight column texts of the sheet.
class TPostLoad {
 public:
  // Owner must not be null ("No owner").
  explicit TPostLoad(TPostData* ParentData);

  // Evaluates the load for a section b wide and d deep (mm).
  void Redo(float Width, float Depth);
  // The dead or live text brings a reaction forward (found or not yet found): such a load
  // is kept when it comes to 0, so a reference that cannot be resolved is never lost.
  bool HoldsReference() const;
  // A copy of the load at its place carrying the parts given (a piece of a live part brought
  // forward, as the checks arrange it).
  std::unique_ptr<TPostLoad> PartOf(float dead, float live, const std::string& name) const;

  TColDataRec fData;
  // What the sheet and a box say when the load is worked otherwise than typed (the typed
  // text stays), or empty.
  std::string Note;
  // Why a typed part or offset of the load cannot be read (the check is then refused), or
  // empty.
  std::string Unreadable;
  float Dead = 0;
  float Live = 0;
  float Total = 0;
  float Offset = 0;  // mm from the face; -1 on the axis
  float Mxx = 0;     // kNm, signed
  float Myy = 0;     // kNm, signed
  float DeadMxx = 0, DeadMyy = 0;  // kNm, signed: the moments of the dead part alone
  float Arm = 0;  // mm, signed: the arm of the moment a face load makes (0 on the axis)
  // The live part brought forward as its giver's pieces (empty for a typed live part).
  TLiveShares BroughtLive;
  std::array<std::string, 9> ColText;  // 1..8
  std::array<int, 9> ColWid{};          // 1..8
  TPostData* Owner = nullptr;

 private:
  // field: "dead load" or "live load", for a refusal.
  float LoadPart(std::string& xp, const char* field);
};

class TPostData : public TBaseData {
 public:
  TPostData() = default;
  TPostData(const TPostData&) = delete;
  TPostData& operator=(const TPostData&) = delete;

  // FlagIf, ShowDetails and notes, every field below, and a copy of each source load's
  // typed record (its numbers wait for the next Redo).
  void Assign(const TBaseData* Source) override;
  // This post's settings become the default for new posts, without loads or moments.
  void MakeDefault() override;
  // The default's settings, without location and notes.
  void CopyDefaults() override;

  TPostLoad* AddLoad();

  std::vector<std::unique_ptr<TPostLoad>> LoadList;
  std::string Location;
  float ActLength = 0;  // m
  std::string bXP;
  std::string dXP;
  std::string LxEffXP;
  std::string LyEffXP;
  int GradeNo = 0;
  int K3value = 0;
  int Members = 0;  // 0 load sharing, 1..4 members acting together
  bool Wet = false;
  bool DeadLive = false;
  // The number of the item that owns the data (0 for the default data): a load brought
  // forward names an earlier item.
  int ItemNo = 0;
  std::string AddXMomentXP;
  std::string AddYMomentXP;
  std::string AddMomentDesc;
};

// The default for new posts: "1.0L" both ways and one member at start.
TPostData& DefaultPostData();
// Back to the starting default (the main window at start-up; tests).
void ResetDefaultPostData();

// Checks the form "#" + item number + "R..." of a brought-forward reference: a text
// without one to three characters before the first "R" gets "?" in front (cut to 14
// characters); an item number below 1 is reported and marked the same way.
void ValidateBFRef(std::string& Expr);
