/*
 * Holds the process-wide design defaults, ProjectInfo and the standard load descriptions.
 * CreateDefaultData allocates the default steel and timber data and FreeDefaultData deletes them.
 * MakeDefault copies an item's data into the defaults, and CopyDefaults copies them back without
 * notes. Each Assign copies the base fields, then the kind's own fields only when the source is of
 * the same kind. The default steel grade comes from a replaceable source function.
 */
#include "core/model/DesignData.h"

#include "core/text/NumberFormat.h"
#include "core/text/TextHelpers.h"

TStlData* DefaultStlData = nullptr;
TTimData* DefaultTimData = nullptr;
TPRJInfo ProjectInfo;
// Entries past the ten given start empty. The name of an entry is its text before the first '|'.
std::array<std::string, StdLoadDescCount> StdLoadDescs = {
    "o.w.|U|D|0.5", "Wall|U|D", "Floor", "Roof", "Partition|U|D", "UDL|U", "VL|V", "PL|P", "Column over", "Beam"};
std::string ProjectStartedText;
std::string VersionText;
std::string BuildDateText;

namespace {

TStlGrade SettingsGradeS355() { return S355; }
// The default steel grade is S355 until SetDefaultSteelGradeSource installs another source;
// passing null restores this one.
TDefaultSteelGradeSource gSteelGradeSource = &SettingsGradeS355;

// A deflection limit as a fraction of the length: three decimals in the user's number
// format, then "L" (0.003 gives "0.003L", or "0,003L" with a decimal comma).
std::string LengthFraction(double fraction) { return FloatToStrF(fraction, ffFixed, 15, 3) + "L"; }

}  // namespace

// ---- TBaseData ------------------------------------------------------------------------------

void TBaseData::Assign(const TBaseData* Source) {
  // A null source or self-assignment leaves everything unchanged.
  if (Source == nullptr || Source == this) return;
  FlagIf = Source->FlagIf;
  ShowDetails = Source->ShowDetails;
  Notes = Source->Notes;
}

// ---- TStlData -------------------------------------------------------------------------------

void TStlData::Assign(const TBaseData* Source) {
  if (Source == nullptr) return;
  TBaseData::Assign(Source);
  // A source of another kind gives only the base fields.
  if (const auto* s = dynamic_cast<const TStlData*>(Source); s != nullptr && s != this) {
    AutoAddMultiSecNote = s->AutoAddMultiSecNote;
    MinW = s->MinW;
    MaxW = s->MaxW;
    SpanEffLXP = s->SpanEffLXP;
    CantR1EffLXP = s->CantR1EffLXP;
    CantR2EffLXP = s->CantR2EffLXP;
    SpanMaxDefXP = s->SpanMaxDefXP;
    CantR1MaxDefXP = s->CantR1MaxDefXP;
    CantR2MaxDefXP = s->CantR2MaxDefXP;
    SSort = s->SSort;
    Multi = s->Multi;
    UseWhat = s->UseWhat;
    Table = s->Table;
    Grade = s->Grade;
  }
  // Steel data always ends without notes, even though the base copy took them.
  Notes.clear();
}

void TStlData::MakeDefault() {
  // Show-details is set on both defaults, steel and timber alike.
  if (DefaultStlData != nullptr) DefaultStlData->Assign(this);
  SetDefaultShowDetails(ShowDetails);
}

void TStlData::CopyDefaults() {
  Assign(DefaultStlData);
  Notes.clear();
}

// ---- TTimData -------------------------------------------------------------------------------

void TTimData::Assign(const TBaseData* Source) {
  if (Source == nullptr) return;
  TBaseData::Assign(Source);
  if (const auto* s = dynamic_cast<const TTimData*>(Source); s != nullptr && s != this) {
    bXP = s->bXP;
    dXP = s->dXP;
    fbXP = s->fbXP;
    fdXP = s->fdXP;
    SpanMaxDefXP = s->SpanMaxDefXP;
    CantR1MaxDefXP = s->CantR1MaxDefXP;
    CantR2MaxDefXP = s->CantR2MaxDefXP;
    ENet = s->ENet;
    Wet = s->Wet;
    Flitched = s->Flitched;
    GradeNo = s->GradeNo;
    K3value = s->K3value;
    Members = s->Members;
    LLClass = s->LLClass;
    fBoltDiam = s->fBoltDiam;
    fBoltOffset = s->fBoltOffset;
    IsGlulam = s->IsGlulam;
    GlulamGrade = s->GlulamGrade;
    GlulamLamCt = s->GlulamLamCt;
    GlulamLamThk = s->GlulamLamThk;
  }
  // After the copy, a lamination count of 0 or less becomes 5 and a thickness of 10 or less
  // becomes 45.
  if (GlulamLamCt <= 0) GlulamLamCt = 5;
  if (GlulamLamThk <= 10) GlulamLamThk = 45;
}

void TTimData::MakeDefault() {
  if (DefaultTimData != nullptr) DefaultTimData->Assign(this);
  SetDefaultShowDetails(ShowDetails);
}

void TTimData::CopyDefaults() {
  // Timber Assign carries the notes across, so they are cleared here. With no default at all,
  // Assign does nothing and only the notes are cleared.
  Assign(DefaultTimData);
  Notes.clear();
}

// ---- Globals --------------------------------------------------------------------------------

void CreateDefaultData() {
  // Freeing first means a second call replaces the defaults instead of keeping the old ones; these
  // globals own both objects.
  FreeDefaultData();

  auto* stl = new TStlData;
  stl->SpanEffLXP = "1.0L";
  stl->SpanMaxDefXP = "L/360";
  stl->CantR1EffLXP = "2.5L";
  stl->CantR2EffLXP = "2.5L";
  stl->CantR1MaxDefXP = "L/180";
  stl->CantR2MaxDefXP = "L/180";
  stl->MinW = 0;
  stl->MaxW = 500;
  stl->UseWhat = "BC";
  stl->SSort = soWeight;
  stl->FlagIf = 99;
  stl->Grade = S355;
  stl->AutoAddMultiSecNote = true;
  stl->ShowDetails = true;
  DefaultStlData = stl;

  auto* tim = new TTimData;
  tim->bXP = "50";
  tim->dXP = "?";
  tim->Members = 4;
  tim->FlagIf = 99;
  tim->GradeNo = 0;
  tim->K3value = 0;
  // The text is formatted in the user's number format at creation, so a decimal comma is kept in
  // it.
  tim->SpanMaxDefXP = LengthFraction(0.003);
  tim->CantR1MaxDefXP = LengthFraction(0.006);
  tim->CantR2MaxDefXP = LengthFraction(0.006);
  tim->GlulamLamCt = 5;
  tim->GlulamLamThk = 45;
  tim->Flitched = false;
  tim->fbXP = "N/A";
  tim->fdXP = "N/A";
  tim->ShowDetails = true;
  DefaultTimData = tim;
}

void FreeDefaultData() {
  delete DefaultStlData;
  DefaultStlData = nullptr;
  delete DefaultTimData;
  DefaultTimData = nullptr;
}

void SetDefaultSteelGradeSource(TDefaultSteelGradeSource source) {
  gSteelGradeSource = source != nullptr ? source : &SettingsGradeS355;
}

void ResetSteelDefaults() {
  if (DefaultStlData == nullptr) return;
  // Only grade, section list, sort and flag percentage are reset; nothing happens before the
  // defaults exist.
  DefaultStlData->Grade = gSteelGradeSource();
  DefaultStlData->UseWhat = "BC";
  DefaultStlData->SSort = soWeight;
  DefaultStlData->FlagIf = 99;
}

void SetDefaultShowDetails(bool b) {
  if (DefaultStlData != nullptr) DefaultStlData->ShowDetails = b;
  if (DefaultTimData != nullptr) DefaultTimData->ShowDetails = b;
}

int GlulamGradeIndex(const std::string& name) {
  // Blanks are trimmed and the match is exact and case-sensitive; an unknown name gives ggC24.
  const std::string grade = TrimBlanks(name);
  for (int i = 0; i < GlulamGradeCount; ++i)
    if (grade == GlulamGradeNames[i]) return i;
  return ggC24;
}

std::string LoadDescName(int n) {
  // An index out of range gives an empty name. An entry without '|' is returned whole, because
  // find gives npos and substr takes the rest.
  if (n < 0 || n >= StdLoadDescCount) return {};
  const std::string& entry = StdLoadDescs[static_cast<std::size_t>(n)];
  return entry.substr(0, entry.find('|'));
}

void ResetStdLoadDescs() {
  static const char* const first[] = {"o.w.|U|D|0.5", "Wall|U|D", "Floor",  "Roof",        "Partition|U|D",
                                      "UDL|U",        "VL|V",     "PL|P",   "Column over", "Beam"};
  // The first ten entries are restored; any further ones are emptied.
  for (std::size_t i = 0; i < StdLoadDescs.size(); ++i) StdLoadDescs[i] = i < 10 ? first[i] : "";
}

void SetVersionInfo() {
  BuildDateText = "30 August 2016";
  VersionText = "7.02";
}

TStlGrade DefaultSteelGrade() { return gSteelGradeSource(); }
