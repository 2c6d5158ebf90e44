#pragma once
// One load row of a column or a post worked out: its position key put right, its offset
// read (or worked otherwise than typed, and said), its dead and live parts, the moment a face
// load makes and the eight cells of the row in the sheet's load table. The column and the
// post work a row by this one rule; where they differ (what a "-" row keeps, the offset an
// axial row holds, the offsets a face load may take and what is worked in place of one out
// of range, how the cells are written) the item kind's rules (TLoadRowRules) say which.
#include <array>
#include <functional>
#include <string>

#include "core/model/DesignData.h"

struct TLoadRowRules {
  // A key "a".."z" is taken as its capital (else it is an unknown key, made "A").
  bool keyTakesCapital;
  // A "-" row keeps its description (its texts are always emptied).
  bool deletedRowKeepsName;
  // The offset an axial row holds once worked.
  const char* axialOffset;
  // What the offset cell of a face row shows when no offset was typed (the face, 0 mm).
  const char* emptyOffsetShown;
  // A face load may lie inside the section down to its axis (an offset of minus the
  // distance from the axis to that face); else the offset starts at the face (0).
  bool offsetReachesAxis;
  // What is worked, and shown, in place of an offset out of range.
  float offsetOutOfRange;
  // A load whose parts are both 0, holding no reference and nothing refused, becomes a "-"
  // row without description.
  bool emptyLoadBecomesDeleted;
  // The load cells (dead, live, total) are written with thousands separators.
  bool thousandsInLoadCells;
  // Both moment cells are written on every row that is not axial (else only the moment of
  // a face row's own axis).
  bool bothMomentCells;
};

// What the item gives the rule of its own: the value of a dead or live text (which may
// rewrite it, and notes a refusal in the row's refusal), the distance from the axis to the
// face a key names and the lever arm of a face load at an offset (mm, signed).
struct TLoadRowItem {
  std::function<float(std::string& xp, bool live)> part;
  std::function<double(char key)> faceFromAxis;
  std::function<double(char key, float offset)> armMm;
  bool deadLive = true;
};

struct TWorkedLoadRow {
  float dead = 0, live = 0, total = 0;
  float offset = -1;  // mm for a face load, -1 otherwise
  double armMm = 0;   // signed, 0 off the faces
  float mxx = 0, myy = 0, deadMxx = 0, deadMyy = 0;  // kNm, signed
  std::array<std::string, 9> cells;  // 1..8
  std::array<int, 9> widths{};
  // The offset worked otherwise than typed, said (the typed text stays), or empty.
  std::string note;
};

// The dead or live text brings a reaction forward, found or marked not found ("?#...").
bool HoldsLoadReference(const TColDataRec& r);

// Works row r (its key, description and texts may be rewritten as the rules say). unreadable
// is the row's refusal: an offset that cannot be read is put there first (it is then worked
// as 0), and the part hook may add to it.
TWorkedLoadRow WorkLoadRow(TColDataRec& r, const TLoadRowRules& rules, const TLoadRowItem& hooks,
                           std::string& unreadable);

// The worked row into a load's own fields, which a column's and a post's loads name alike
// (each keeps its lever arm its own way).
template <class Load>
void TakeWorkedRow(Load& load, const TWorkedLoadRow& w) {
  load.Dead = w.dead;
  load.Live = w.live;
  load.Total = w.total;
  load.Offset = w.offset;
  load.Mxx = w.mxx;
  load.Myy = w.myy;
  load.DeadMxx = w.deadMxx;
  load.DeadMyy = w.deadMyy;
  load.ColText = w.cells;
  load.ColWid = w.widths;
  load.Note = w.note;
}
