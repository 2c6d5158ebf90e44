/*
 * Works one typed load row of a column or post. The key and offset are put right first, and the
 * dead and live parts are read through the item's hooks. A row with nothing in it may be deleted,
 * and the face moments follow from the arm. The display cells and their widths are written last
 * from the worked figures. The rules set what differs between the dialogs, and the hooks supply
 * the readings.
 */
#include "core/model/LoadRowWork.h"

#include "core/expr/Evaluate.h"
#include "core/expr/TypedValue.h"
#include "core/model/ItemTypedFields.h"
#include "core/text/TextHelpers.h"

namespace {

bool IsFace(char key) { return key >= '1' && key <= '4'; }

// The key put right and the offset read. Returns the text the offset cell shows (empty off
// the faces); out.offset is the offset worked.
std::string WorkKeyAndOffset(TColDataRec& r, const TLoadRowRules& rules, const TLoadRowItem& hooks,
                             std::string& unreadable, TWorkedLoadRow& out) {
  if (rules.keyTakesCapital && r.ActsAt >= 'a' && r.ActsAt <= 'z') r.ActsAt = static_cast<char>(r.ActsAt - 'a' + 'A');
  // -1 stands for no offset; only a face row works a real one.
  out.offset = -1;
  if (r.ActsAt == '-') {
    if (!rules.deletedRowKeepsName) r.LdName.clear();
    r.DeadXP.clear();
    r.LiveXP.clear();
    r.OffsetXP.clear();
    return {};
  }
  if (r.ActsAt == 'A') {
    r.OffsetXP = rules.axialOffset;
    return {};
  }
  // Any key other than a face, 'A' or '-' is taken as axial.
  if (!IsFace(r.ActsAt)) {
    r.ActsAt = 'A';
    r.OffsetXP.clear();
    return {};
  }
  // What the user typed stays as typed, also when another offset is worked in its place.
  std::string shown = r.OffsetXP.empty() ? std::string(rules.emptyOffsetShown) : r.OffsetXP;
  // An unreadable offset leaves its refusal in unreadable and is worked as 0.
  if (const TTypedValue v = ReadTypedValue(r.OffsetXP, Named(ItemTypedField(kColumnItem, "alo"), LoadFieldName(r.LdName, "offset"))); v.Ok()) {
    out.offset = SingleOf(v.value);
  } else {
    unreadable = v.refusal;
    out.offset = 0;
  }
  // With offsetReachesAxis and the hook present, the lowest offset is minus what faceFromAxis
  // gives for the face; otherwise it is 0.
  const double lowest = rules.offsetReachesAxis && hooks.faceFromAxis ? -hooks.faceFromAxis(r.ActsAt) : 0.0;
  if (out.offset < lowest || out.offset > 999) {
    shown = FloatToStrDec(0, false, rules.offsetOutOfRange);
    out.note = "Load " + r.LdName + ": offset " + r.OffsetXP + " mm is outside " + FloatToStrDec(0, false, lowest) +
               " to 999 mm: " + shown + " mm is used";
    out.offset = rules.offsetOutOfRange;
  }
  return shown;
}

void WriteCells(const TColDataRec& r, const TLoadRowRules& rules, bool deadLive, const std::string& offsetShown,
                TWorkedLoadRow& out) {
  const bool sep = rules.thousandsInLoadCells;
  auto& c = out.cells;
  for (auto& t : c) t.clear();
  c[1] = std::string(1, r.ActsAt);
  c[2] = r.LdName;
  c[3] = (FirstChar(r.DeadXP) == '#' ? std::string("[B/F] ") : ExprLabel(r.DeadXP)) + FloatToStrDec(2, sep, out.dead);
  if (deadLive) {
    c[4] = (FirstChar(r.LiveXP) == '#' ? std::string() : ExprLabel(r.LiveXP)) + FloatToStrDec(2, sep, out.live);
    c[5] = FloatToStrDec(2, sep, out.total);
  }
  const bool major = r.ActsAt == '1' || r.ActsAt == '2';
  const bool minor = r.ActsAt == '3' || r.ActsAt == '4';
  if (rules.bothMomentCells ? r.ActsAt != 'A' : major || minor) {
    c[6] = offsetShown;
    if (rules.bothMomentCells || major) c[7] = FloatToStrDec(2, false, out.mxx);
    if (rules.bothMomentCells || minor) c[8] = FloatToStrDec(2, false, out.myy);
  }
  // Widths count the UTF-8 characters of cells 1 to 8; cell 0 is cleared but not measured.
  for (std::size_t i = 1; i <= 8; ++i) out.widths[i] = Utf8Length(c[i]);
}

}  // namespace

bool HoldsLoadReference(const TColDataRec& r) {
  for (const std::string* xp : {&r.DeadXP, &r.LiveXP})
    if (FirstChar(*xp) == '#' || xp->rfind("?#", 0) == 0) return true;
  return false;
}

TWorkedLoadRow WorkLoadRow(TColDataRec& r, const TLoadRowRules& rules, const TLoadRowItem& hooks,
                           std::string& unreadable) {
  TWorkedLoadRow out;
  const std::string offsetShown = WorkKeyAndOffset(r, rules, hooks, unreadable, out);
  out.dead = hooks.part(r.DeadXP, false);
  out.live = hooks.part(r.LiveXP, true);
  out.total = out.dead + out.live;
  // A load whose text cannot be read is kept as typed (its check is refused).
  if (rules.emptyLoadBecomesDeleted && out.dead == 0 && out.live == 0 && !HoldsLoadReference(r) && unreadable.empty()) {
    r.ActsAt = '-';
    r.LdName.clear();
  }
  // Only a face row with the armMm hook is given an arm here. For example, a face-1 load of 20 kN
  // total and 15 kN dead at an arm of 150 mm gives e = 0.15 m, mxx = 3.0 and deadMxx = 2.25.
  if (IsFace(r.ActsAt) && hooks.armMm) out.armMm = hooks.armMm(r.ActsAt, out.offset);
  const double e = out.armMm / 1000;  // m
  if (r.ActsAt == '1' || r.ActsAt == '2') {
    out.mxx = static_cast<float>(out.total * e);
    out.deadMxx = static_cast<float>(out.dead * e);
  } else if (r.ActsAt == '3' || r.ActsAt == '4') {
    out.myy = static_cast<float>(out.total * e);
    out.deadMyy = static_cast<float>(out.dead * e);
  }
  WriteCells(r, rules, hooks.deadLive, offsetShown, out);
  return out;
}
