#include "steel/column/ColumnPage.h"

#include <algorithm>
#include <cmath>

#include "core/expr/Evaluate.h"
#include "core/expr/TypedValue.h"
#include "core/model/EffectiveLengthText.h"
#include "core/model/ItemTypedFields.h"
#include "core/text/NumberFormat.h"
#include "core/text/FieldRead.h"
#include "core/text/TextHelpers.h"
#include "core/text/TypedNumberRead.h"
#include "steel/column/ColumnLengthText.h"
#include "steel/column/StnLoad.h"

float BaseFactorOfPercentLive(int PercentLive) {
  return static_cast<float>(std::clamp(PercentLive, 0, 100) * 0.002 + 1.4);
}

int PercentLiveOfBaseFactor(float BaseFactor) {
  return std::min(100, static_cast<int>(std::lround((BaseFactor - 1.4) * 500)));
}

namespace {

// A length as the page shows it: its usual form (in the user's number format) when that
// reads back as the length, else with the decimals it holds, so that the length worked with
// is the length shown, applied and saved (a length read as 1.2345 m is not taken as 1.23).
std::string LengthShown(const std::string& usual, float x) {
  return ReplaceChar('.', DecimalSeparator(), KeptDotText(LocalToDotNumber(usual), x));
}

}  // namespace

std::string ColumnFamilyCodes(const std::string& SelSecTypes) {
  std::string out;
  for (char c : SelSecTypes)
    if (c != 'F' && c != 'G') out += c;
  return out;
}

TColumnPage GatherColumnPage(TStanchData& Data, bool DeadLive) {
  TColumnPage p;
  p.Loads = ColumnLoadGrid(DeadLive);
  std::vector<TColDataRec> loads;
  for (const auto& l : Data.LoadList) loads.push_back(l->fData);
  p.Loads.Gather(loads);
  p.Location = Data.Location;
  p.Notes = Data.Notes;
  p.ShowDetails = Data.ShowDetails;
  p.LengthBelow = LengthShown(FloatToStrF(Data.LengthBelow, ffFixed, 15, 2), Data.LengthBelow);
  p.LexXP = Data.LexXP;
  p.LeyXP = Data.LeyXP;
  p.ExtendsAbove = Data.ExtendsAbove;
  p.LengthAbove = LengthShown(SigFig4Str(Data.LengthAbove), Data.LengthAbove);
  p.AddMomentDesc = Data.AddMomentDesc;
  p.MxxXP = Data.UserAddMxxXP;
  p.MyyXP = Data.UserAddMyyXP;
  p.UseWhat = Data.UseWhat;
  p.Grade = Data.Grade;
  p.SSort = Data.SSort == soTable ? soWeight : Data.SSort;
  p.Base = Data.Base;
  if (Data.BaseFactor < 1.399f || Data.BaseFactor > 1.601f) Data.BaseFactor = 1.6f;
  p.PercentLive = PercentLiveOfBaseFactor(Data.BaseFactor);
  p.BaseB = Data.BaseB;
  p.BaseD = Data.BaseD;
  p.BaseT = Data.BaseT;
  p.Fcu = Data.fcu;
  return p;
}

namespace {

// A length field: a number of metres, not below 0, taken with every decimal it is given.
bool ReadLength(const std::string& text, const char* name, float& value, std::string& Problem) {
  std::string s = TrimBlanks(text);
  if (s.empty()) s = "0";
  if (!CheckNumberText(s, 0, 0, 1e4)) {
    Problem = std::string(name) + ": \"" + text + "\" is not a length in metres";
    return false;
  }
  double read = 0;
  ReadTypedNumber(s, read);
  value = SingleOf(read);
  return true;
}

// The offset of an eccentric load: mm from the face of the member, 0 to 999, kept in the
// file's form (a "." for the decimal point). An empty offset is the face itself. A text
// that is no such distance would be read as 0 by the check, a moment smaller than the one
// the engineer meant, so the page is refused instead.
bool CheckOffsets(const TItemLoadGrid& Loads, std::string& Problem) {
  for (int r = 1; r <= Loads.RowCount(); ++r) {
    const TColDataRec& rec = Loads.Row(r);
    if (!IsFaceKey(rec.ActsAt) || TrimBlanks(rec.OffsetXP).empty()) continue;
    std::string t = ReplaceChar('.', DecimalSeparator(), TrimBlanks(rec.OffsetXP));
    if (!CheckNumberText(t, 0, 0, 999)) {
      Problem = "Load " + std::to_string(r) + ": offset \"" + rec.OffsetXP +
                "\" is not a distance of 0 to 999 mm from the face of the member";
      return false;
    }
  }
  return true;
}

// An effective length that reads as a negative length (on the column length given) would
// give a negative slenderness: the page is refused. A text that does not read at all is
// left to the check, which offers its correction.
bool CheckEffectiveLength(const std::string& xp, const char* name, float below, std::string& Problem) {
  const TTypedValue o = ReadTypedValue(EffectiveLengthText(TrimBlanks(xp)), Named(ItemTypedField(kColumnItem, "aex"), name), below);
  if (!o.Ok() || o.value >= 0) return true;
  Problem = std::string(name) + ": \"" + xp + "\" is a negative length: enter 0 or more";
  return false;
}

}  // namespace

bool ScatterColumnPage(const TColumnPage& Page, TStanchData& Data, std::string& Problem) {
  float below = 0, above = 0;
  if (!ReadLength(Page.LengthBelow, "Length", below, Problem)) return false;
  if (Page.ExtendsAbove && !ReadLength(Page.LengthAbove, "Length above", above, Problem)) return false;
  if (!CheckEffectiveLength(Page.LexXP, "Effective length Lex", below, Problem)) return false;
  if (!CheckEffectiveLength(Page.LeyXP, "Effective length Ley", below, Problem)) return false;
  if (!CheckOffsets(Page.Loads, Problem)) return false;
  Data.Location = Page.Location;
  Data.Notes = Page.Notes;
  Data.ShowDetails = Page.ShowDetails;
  Data.ZapLoads();
  for (const TColDataRec& rec : Page.Loads.Scatter()) Data.AddLoad()->fData = rec;
  Data.LengthBelow = below;
  Data.LexXP = Page.LexXP;
  Data.LeyXP = Page.LeyXP;
  Data.ExtendsAbove = Page.ExtendsAbove;
  Data.LengthAbove = Page.ExtendsAbove ? above : 0;
  Data.UserAddMxxXP = Page.MxxXP;
  Data.UserAddMyyXP = Page.MyyXP;
  Data.AddMomentDesc = Page.AddMomentDesc;
  // The families stay chosen while the column is checked: they are the choice of the next
  // design, and the file keeps them.
  Data.UseWhat = Page.UseWhat;
  Data.Grade = Page.Grade;
  Data.SSort = Page.SSort;
  Data.Base = Page.Base;
  Data.BaseB = Page.BaseB;
  Data.BaseD = Page.BaseD;
  Data.BaseT = Page.BaseT;
  Data.fcu = Page.Fcu;
  // The factor read is kept until the page's share of live load is changed: the share shows
  // it to the nearest per cent, and the factor worked with is the one saved.
  if (!Data.DeadLive && Page.PercentLive != PercentLiveOfBaseFactor(Data.BaseFactor))
    Data.BaseFactor = BaseFactorOfPercentLive(Page.PercentLive);
  return true;
}
