#pragma once
// The steel column item (kind Stanch, letter "A" in project files). TBaseStanchion owns the
// column's data and the results of the last check, and gives the item's window, texts,
// reactions and file lines; TStanchion adds the check to BS 449-2, the section property
// lines, the summary lines and the switch between total and dead + live loads.
//
// Files: StanchionItem.cpp (item operations), ColumnCheck.cpp (the check),
// ColumnBasePlate.cpp (the base plate), ColumnSheetData.cpp (the data lines of the sheet),
// ColumnSelect.cpp (selection, summary, load-mode switch), ColumnFileLines.cpp (project
// lines, XML).
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/model/BaseCalcItem.h"
#include "core/model/LiveArrangements.h"
#include "core/model/ReadFinished.h"
#include "core/queue/LinesSeen.h"
#include "core/text/FieldRead.h"
#include "steel/column/StnLoad.h"

class TBaseStanchion : public TBaseCalcItem, public IReadFinished {
 public:
  TBaseStanchion(TItemTypes Wht, int IdNo, int wn, TWinOps wco);
  ~TBaseStanchion() override;

  // ---- Item operations ----
  void ResetPrtOps() override;
  void SetId(int value) override;
  std::string GetCaption() const override;
  TLines GetPrintLines(int PrintWhat) override;
  std::string ItemName() const override;
  std::string PrintDesc(int x) const override;
  std::string PrjMgrLine() const override;
  bool Renumber(int OldId, int NewId) override;
  // The dead and live texts of every load.
  void EachReferenceText(const std::function<void(std::string&)>& f) override;
  int ValidPrtOps() const override;
  void AddSaveLines(TLines& ts) override;
  void AddXMLSaveLines(TXmlNode& Node) override;
  void Disp(bool BTF) override;
  void Edit() override;
  void Process(std::string& lcm) override;
  // Reading a project: the column is worked out once the whole file is read, its loads
  // folded into totals first when the project takes total loads.
  void ReadStarted() override {
    fReadSinceCalc = true;
    fSeen.Clear();
  }
  void ReadFinished() override;
  void Refresh() override;
  void StlDisp(TDispOps TDO) override;
  TStlGrade GetGrade() const override;
  float React(int ReactNo, TWhichLoads LdTypes, TFactored Factored) override;
  void StlCheck() override;

  // The two section property lines of the detailed sheet.
  virtual void AddSectionLines() = 0;
  // The check of the section in Data->Sect; writes the sheets when WriteSheet. True when
  // the section passes.
  virtual bool Calc(bool WriteSheet) = 0;

  // ---- Column operations ----
  TStnLoad* GetLoad(int Index);  // from 0, appending loads until it exists
  TStnLoad* NewLoad();
  TStnLoad* LastLoad();
  // Loads in the order of their keys in "A1234" (other keys first); equal keys keep order.
  void SortLoads();
  std::string GradeName() const;
  // The section the caption, the project manager and the files name: none for a column
  // that is not designed, unless the user gave the section to check.
  const TStlSection* NamedSection() const;
  // The walk over the catalogue in design mode, then the writing check (the recalculation).
  void AutoSelect();
  // The hint of the sheet window.
  std::string HintText();

  std::unique_ptr<TStanchData> Data;
  // The loads the last check worked on: the data's own, or, in a project of total loads where
  // a load still holds a live part, those loads folded into totals in a copy (a check never
  // rewrites what the user entered).
  const std::vector<std::unique_ptr<TStnLoad>>& WrittenLoads() const {
    return fFolded ? fFoldedLoads : Data->LoadList;
  }
  // The loads the checks arrange: the written ones, a live part brought forward split into
  // the pieces it is made of (LoadsByPiece).
  const std::vector<std::unique_ptr<TStnLoad>>& CheckedLoads() const {
    return fPieced ? fPieceLoads : WrittenLoads();
  }
  // The live part of the axial load as pieces (see LiveShares.h), of the last check.
  TLiveShares LiveReactionShares(int ReactNo) override;
  std::vector<std::string> UpwardLiveLoads() override;
  float MomentX = 0, MomentY = 0;
  float NetMomentX = 0, NetMomentY = 0;
  std::string MomPropLine;
  float LenBelow = 0, LenAbove = 0;
  float Lex = 0, Ley = 0;
  // The effective lengths' texts the check worked with (units added, "l" read as "L").
  std::string LexText, LeyText;
  float SRx = 0, SRy = 0, SR = 0;
  bool Reacts = false;
  // The ratios of the governing live-load arrangement (see ColumnCheck.cpp): its axial load
  // and net moments, and the sheet's note naming it (empty: every live load present).
  std::array<float, 4> StressRatio{};  // [1] axial, [2] major bending, [3] minor bending
  float SumStress = 0;
  double GovLoad = 0;
  float GovMomentX = 0, GovMomentY = 0;  // before the share with the length above
  float GovNetMomentX = 0, GovNetMomentY = 0;
  std::string GovNote;
  // The major-axis table is forced past the live loads that are arranged, against the one the
  // arrangement's own moment takes: pbc,x and the figures from it are a bound.
  bool GovTableBound = false;
  // Net axial tension under some arrangement: the tension and bending rule's sum, its
  // arrangement and axial load (kN, negative), or why it cannot be worked (the member then
  // fails). TensionSum < 0: no arrangement puts the column in tension.
  double TensionSum = -1, TensionLoad = 0;
  std::string TensionNote, TensionRefusal;
  bool TensionBound = false;
  // How many live loads the checks walk every arrangement of; past that they take a bound on
  // the safe side (a test lowers it to reach the bound with few loads).
  std::size_t fMaxWalked = kMaxEnumeratedLiveLoads;
  // The largest net uplift of any arrangement (kN, negative; 0: none) and the note naming it.
  double UpliftLoad = 0;
  std::string UpliftNote;
  float TotDead = 0, TotLive = 0;
  double TotLoad = 0;
  int S275HollowWarnTime = 0;

 protected:
  void AddColumnDataLines();
  // The parts of the data lines (ColumnSheetData.cpp).
  void WriteLoadTable(const std::vector<const TStnLoad*>& loads);
  void WriteUserMoments();
  void WriteLengthAbove();
  void BasePlateCalc();
  // Sets the flag mode when the sum of stress ratios is above the FlagIf percentage.
  void UpdateFlag();

 private:
  // Applies one column line; false for a line the column does not know.
  bool ProcessLine(const std::string& line);
  // The kinds of line ProcessLine hands on (k3, k4: the third and fourth characters).
  bool ReadNoteLine(const std::string& line);
  bool ReadAxialLine(char k3, const std::string& value);
  bool ReadLoadLine(char k3, const std::string& value);
  bool ReadReactionLine(char k3, char k4, const std::string& line, const std::string& value);
  // The factor of the loads on the base, 1.4 to 1.6: a factor outside is taken to the nearer
  // end, and the user is told.
  void ReadBaseFactor(const char* key, const std::string& value);
  // A number field of a line (ReadItemField): its value, or 0 and the field refused.
  double Field(const char* key, const std::string& value);
  // The line that starts a column's lines ("az"): the starting values of every field whose
  // own line has not been read.
  void ReadStartingValues();
  bool fSelecting = false;  // AutoSelect is running
  // The fields read from their own lines (core/queue/LinesSeen.h).
  TLinesSeen fSeen;

 protected:
  // Lines of the column were read (or it was made by its header) since it was last worked
  // out.
  bool fReadSinceCalc = false;
  std::vector<std::unique_ptr<TStnLoad>> fFoldedLoads;
  bool fFolded = false;
  std::vector<std::unique_ptr<TStnLoad>> fPieceLoads;
  bool fPieced = false;
  TLiveShares fLiveShares;
};

// The projection K, mm, of a base plate around the section's profile whose effective area
// is A mm2.
double BaseProjection(const TStlSection& Sect, double A);

class TStanchion : public TBaseStanchion {
 public:
  using TBaseStanchion::TBaseStanchion;

  void SetDeadLive(bool dl) override;
  // The load entry of a file read after the column's lines: the column and its loads take it
  // as if it had come first, their texts as read.
  void TakeLoadEntryAsRead(bool dl) override;
  void AddSummaryLines(TLines& ts) override;
  void AddSectionLines() override;
  bool Calc(bool WriteSheet) override;

  std::string PbcxTableName, PbcyTableName;

 private:
  struct TStrengths;
  struct TRatios;
  // The steps of the check, in order.
  void StartCheck(bool WriteSheet);
  bool DataComplete();
  bool Refuse(const std::string& what, bool WriteSheet);
  bool WorkOutEffectiveLengths(bool WriteSheet);
  void TotalTheLoads();
  std::string UnreadableUserMoment() const;
  void ReadUserMoments();
  void ShareMomentsAbove(bool WriteSheet);
  bool SlendernessAllowed();
  bool ReadStrengths(TStrengths& st);
  TRatios RatiosOf(const std::vector<char>& on, const TStrengths& st, int forcedTable) const;
  std::vector<char> GoverningArrangement(const TStrengths& st, int& forcedTable, bool withAxial) const;
  void TakeGoverningArrangement(const TStrengths& st);
  void CheckTension(const TStrengths& st);
  void WriteCheckLines(const TStrengths& st);
  void WriteTensionLines();

  float fShare = 1;
  bool fShared = false;
  double fPbcx = 0, fFbcx = 0, fFbcy = 0;
};

// The old column default lines of projects written before columns were items: the grade,
// details and section-type lines ("ag", "aq", "au") are consumed, other lines handed back.
void FilterOldColumnDefaults(std::string& Line);
