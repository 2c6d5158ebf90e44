#pragma once
// TBeam: the project item of a beam, for the four beam kinds (LoadsOnly, StlBeam, TimBeam,
// ABeam). It adds to the analysis (beam/BeamAnalysis.h) its calculation sheet and QA lines
// (BeamSheet.cpp), its windows, change of kind and load-entry mode and its design objects
// (Beam.cpp, BeamDesign.cpp), the loading-diagram point lists (BeamLoadDiagram.cpp) and its
// project-file lines, XML element and summary (BeamFileLines.cpp).
#include <memory>
#include <string>
#include <vector>

#include "beam/BeamAnalysis.h"
#include "core/model/ReadFinished.h"
#include "core/queue/LinesSeen.h"

class TChartPointList;
class IScriptSeam;

// The most loads a beam reads from a project file: a load number above it is refused with
// a message (the reader appends loads up to the number it reads).
inline constexpr int MaxBeamLoads = 999;

class TBeam : public TBeamAnalysis, public IReadFinished {
 public:
  TBeam(TItemTypes Wht, int IdNo, int wn, TWinOps wco);
  ~TBeam() override;

  // ---- Item operations ----
  bool GetIfSpliced() const override;
  void ResetPrtOps() override;
  void SetDeadLive(bool dl) override;
  // Every load read from the file takes its data as read, its duration letter by dl.
  void TakeLoadEntryAsRead(bool dl) override;
  void SetEdited(bool value) override;
  void SetId(int value) override;
  void SetWhat(TItemTypes Wh) override;
  void SetWinRect(const TRect& rect) override;
  bool CanShowStl() const override;
  bool CanShowTim() const override;
  std::string GetCaption() const override;
  TLines GetPrintLines(int PrintWhat) override;
  std::string ItemName() const override;
  std::unique_ptr<TJPEGImage> JPEG(int ImageNo, TBMPRect Sz) override;
  char32_t MinVerCh() const override;
  std::string PrintDesc(int x) const override;
  std::string PrjMgrLine() const override;
  bool Renumber(int OldId, int NewId) override;
  // The loads' values and the bearings' additional loads of both designs.
  void EachReferenceText(const std::function<void(std::string&)>& f) override;
  int ValidPrtOps() const override;
  void AddQALines(TLines& ts) override;
  void AddSaveLines(TLines& ts) override;
  void AddSummaryLines(TLines& ts) override;
  void AddXMLSaveLines(TXmlNode& Node) override;
  void CopyFrom(const TBaseItem& p) override;
  void DeleteAllWindows() override;
  void Disp(bool BTF) override;
  void Edit() override;
  void PrintDiag(int DiagNo) override;
  void Process(std::string& lcm) override;
  void ReadStarted() override {
    fReadSinceRecalc = true;
    fSeen.Clear();
  }
  void ReadFinished() override;
  void Refresh() override;
  // The beam and each of its designs are not designed, their sheets naming the error.
  void CalculationFailed(const std::string& what) override;
  void RetagWin(int NewTag) override;
  void SetScripterVars(IScriptSeam* Scripter) override;
  void StlDisp(TDispOps TDO) override;
  void StlCheck() override;
  void StlDesign() override;
  void TimDisp(TDispOps TDO) override;
  void TimDesign() override;

  // ---- Beam operations ----
  bool CheckHash(int ChId) override;
  void HashVars(TLines& t) override;
  void LoadsChanged() override;
  void ShowStlAnalysis() override;
  TTypedValue Span4L(const std::string& xp) override;
  TTypedValue Cant4L(int ReactNo, const std::string& xp) override;
  TLines StlAnalysis() override;
  void ShowTimAnalysis() override;
  int PLCount() override;
  float PLPos(int PLNo) override;
  TAbstractStlBeam* Stl() override;
  std::string StlFailMessage() override;
  TBaseTimBeam* Tim() override;
  void ShowLoadDiagram() override;
  void ShowBMSFDiagram() override;

  // ---- Loads ----
  // A new empty load with the beam's span and item number, appended.
  TLoad* AddLoad();
  // The load at Index, appending new loads first until it exists.
  TLoad* GetLoad(int Index);
  // A copy of every load's typed data, in order.
  std::vector<BmDataRec> LoadList();
  void ZapLoads() { FreeLoads(); }

  // " at R1", " at R2" or " at 2.50 m. from R1".
  std::string SpanPos(float p) const;
  // Puts every print line at the top of t, in order.
  void InsertPrintLines(TLines& t) const;
  void BuildLoadDiagLists();
  // Runs the note script Source; its output goes to Output, framed, and its summary lines
  // to Summary and ScriptSummary.
  void RunScript(const TLines* Source, TLines* Output, TLines* Summary);

  bool GetDeadLive() const { return DeadLive(); }

  TLines ScriptSummary;

  void NoteDiagramPrintChanged() override;

 protected:
  void WriteResults() override;

 private:
  // ---- Sheet (BeamSheet.cpp) ----
  void HeadingLines();
  void LoadTableLines();
  // The line of each support that must hold the beam down, with the value.
  void HoldDownLines();
  void SpanResultLines();
  void CantResultLines();
  void SpanCantResultLines();
  void SpanPatternLines();
  void CantPatternLines();
  void SpanCantPatternLines();
  void DiagramMarkerLine();
  std::string DiagramMarker() const;
  void MakeQALines();
  void NotesLines();
  void BothPrintSpaced(const std::string& q);

  // ---- File lines (BeamFileLines.cpp) ----
  void ProcessLoadLine(const std::string& line);
  void ProcessReadLine(std::string& lcm);
  // With the own weight added automatically: the own-weight load raised to the weight of
  // the member the design objects hold. True when the beam is edited after it, so that its
  // analysis and design are out of date; always false without the automatic own weight.
  bool OwnWeightRaisedByDesign();
  // Keeps a design line that no design object took because there is none; true when kept.
  bool KeepDesignLine(const std::string& line);

  // The analysis window shared by the steel and timber analyses.
  void ShowAnalysisWindow(int tag, const std::string& caption, const TLines& lines);
  void CloseTag(int tag) const;
  void PostCloseTag(int tag) const;
  bool WindowOpen(int tag) const;
  float AllReact(int ReactNo);

  // Design lines read for a design object this build cannot make (no maker installed):
  // kept as read and written back in their place, steel lines and timber lines apart.
  TLines fKeptStlLines;
  TLines fKeptTimLines;
  // Reading a project: lines of the beam were read (or the beam was made by its header) since
  // it was last worked out.
  bool fReadSinceRecalc = false;
  // The fields read from their own lines (core/queue/LinesSeen.h).
  TLinesSeen fSeen;

  // The table tab line of the sheet, made by HeadingLines.
  std::string fTabLine;
  bool fInLoadsChanged = false;
  // Where the diagram marker stands (or would stand) in PrintLines; npos: no sheet yet.
  std::size_t fMarkerAt = std::string::npos;
};

// The print-option defaults by kind (2, 4, 16, 20) and the valid sets (3, 15, 51, 63).
int BeamDefPrint(TItemTypes kind);
int BeamValidPrtOps(TItemTypes kind);
// The kind text of the project file's item line ("Loads only beam: " ...).
std::string BeamKindText(TItemTypes kind);
