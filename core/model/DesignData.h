#pragma once
// Design data shared by the model: the small records of the beam analysis and of typed
// loads, the design settings of steel and timber members with one global default each,
// the project options, the standard load descriptions and the program's version texts.
#include <array>
#include <string>
#include <vector>

#include "core/model/Enums.h"

// A value and the position in m where it occurs.
struct TValPos {
  float value = 0.0f;
  float pos = 0.0f;
};

// Section properties handed from a design object to the beam analysis table.
struct ABlock {
  float Z = 0.0f;   // section modulus
  float SA = 0.0f;  // shear area
  float EI = 0.0f;  // flexural rigidity
  bool IsTimber = false;
};

// One counter per beam load kind.
struct TLoadIndex {
  int udl = 0;
  int rl = 0;
  int vl = 0;
  int pl = 0;
};

// A beam load as typed.
struct BmDataRec {
  char TypChar = ' ';  // load type letter
  char DurChar = ' ';  // duration letter
  std::string LdName;
  std::string Ld1XP;   // value expression
  std::string FromXP;  // start position expression
  std::string Ld2XP;   // end value expression
  std::string ThruXP;  // end position or length expression
};

// A column or post load as typed.
struct TColDataRec {
  char ActsAt = ' ';
  std::string LdName;
  std::string DeadXP;
  std::string LiveXP;
  std::string OffsetXP;
};

// The project options.
struct TPRJInfo {
  std::array<std::string, 4> Field;  // project field values 1..4 (index 0..3)
  TLoadEntry LoadEntry = leDeadLive;
  bool SummaryNotes = false;
  bool ShowSectClass = false;
  bool PrtLoadDiagram = false;
  bool PrtBMSFDiagram = false;
  bool PrtPrjIncSummary = false;
  bool NewBeamAutoOW = false;
};

// Base of an item's design settings.
class TBaseData {
 public:
  TBaseData() = default;
  virtual ~TBaseData() = default;

  // Copies FlagIf, ShowDetails and the notes; nothing for a null source.
  virtual void Assign(const TBaseData* Source);
  // Makes this object's settings the default for the next member of its kind.
  virtual void MakeDefault() = 0;
  // Takes the settings of the default of its kind, without notes.
  virtual void CopyDefaults() = 0;

  int FlagIf = 0;  // a utilisation (%) above this flags the member (the defaults hold 99)
  std::vector<std::string> Notes;
  bool ShowDetails = true;

 protected:
  // Whole copies of the concrete kinds only (Assign is the copy with the kind's rules).
  TBaseData(const TBaseData&) = default;
  TBaseData& operator=(const TBaseData&) = default;
};

// Design settings of a steel member.
class TStlData : public TBaseData {
 public:
  // The base part, then every steel field; the notes are emptied.
  void Assign(const TBaseData* Source) override;
  void MakeDefault() override;
  void CopyDefaults() override;

  bool AutoAddMultiSecNote = false;
  int MinW = 0;  // narrowest overall section width to consider, mm
  int MaxW = 0;  // widest overall section width to consider, mm
  std::string SpanEffLXP;
  std::string CantR1EffLXP;
  std::string CantR2EffLXP;
  std::string SpanMaxDefXP;
  std::string CantR1MaxDefXP;
  std::string CantR2MaxDefXP;
  TStlOrder SSort = soCheck;
  int Multi = 0;  // number of extra sections side by side
  std::string UseWhat;  // family codes of the sections to use
  TStlTable Table = Table3;
  TStlGrade Grade = S275;
};

// Design settings of a timber, glulam or flitch member.
class TTimData : public TBaseData {
 public:
  // The base part (notes included), then every timber field; a lamination count of 0 or
  // less becomes 5 and a lamination thickness of 10 mm or less becomes 45 mm.
  void Assign(const TBaseData* Source) override;
  void MakeDefault() override;
  void CopyDefaults() override;

  std::string bXP;  // width expression ("?" asks for design)
  std::string dXP;  // depth expression ("?" asks for design)
  std::string fbXP;  // flitch plate width expression
  std::string fdXP;  // flitch plate depth expression
  std::string SpanMaxDefXP;
  std::string CantR1MaxDefXP;
  std::string CantR2MaxDefXP;
  int ENet = 0;
  bool Wet = false;
  bool Flitched = false;
  int GradeNo = 0;  // index of the strength class in the timber list
  int K3value = 0;
  int Members = 0;
  TLLClass LLClass = llDomestic;
  int fBoltDiam = 0;
  int fBoltOffset = 0;
  bool IsGlulam = false;
  TGlulamGrade GlulamGrade = ggC16;
  int GlulamLamCt = 0;   // number of laminations
  int GlulamLamThk = 0;  // lamination thickness, mm
};

// The one default of each kind, alive between CreateDefaultData and FreeDefaultData
// (null outside that time).
extern TStlData* DefaultStlData;
extern TTimData* DefaultTimData;

// The options of the open project.
extern TPRJInfo ProjectInfo;

inline constexpr int StdLoadDescCount = 40;
// Standard load descriptions: name "|" type letter "|" duration letter "|" value, the
// trailing parts optional.
extern std::array<std::string, StdLoadDescCount> StdLoadDescs;

extern std::string ProjectStartedText;  // the project-started text
extern std::string VersionText;         // set by SetVersionInfo
extern std::string BuildDateText;       // set by SetVersionInfo

// Creates both defaults with their starting values (replacing any that exist).
void CreateDefaultData();
void FreeDefaultData();
// Steel default back to the settings' default grade, "BC", lightest first, flag at 99.
void ResetSteelDefaults();
void SetDefaultShowDetails(bool b);
// Index 0..8 of an exact glulam grade name; 1 (C24) when not found.
int GlulamGradeIndex(const std::string& name);
// The name part of standard load description n (before its first "|"); empty out of range.
std::string LoadDescName(int n);
// Restores the standard load descriptions to their starting entries (the settings then
// replace them).
void ResetStdLoadDescs();
void SetVersionInfo();

// Where ResetSteelDefaults finds the default steel grade of the settings ("DefStlGrade").
// The settings module installs its reader; until then the grade is S355.
using TDefaultSteelGradeSource = TStlGrade (*)();
void SetDefaultSteelGradeSource(TDefaultSteelGradeSource source);
// The default steel grade of the settings, through that source.
TStlGrade DefaultSteelGrade();
