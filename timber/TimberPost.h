#pragma once
// The timber post or stud item (kind TPost): a solid rectangular section carrying axial
// loads on its axis or at its faces and user-entered moments, checked to BS 5268-2:2002
// for slenderness, compression with K12, bending about both axes and combined compression
// and bending (clause 2.11.6).
//
// TBasePost holds the data and loads, the totals that later items bring forward, the sheet
// window, the load conversion between total and dead + live entry and the project lines;
// TTimbPost adds the design run and the texts by which the item shows itself.
//
// Files: TimberPost.cpp (item, loads, texts, reactions, conversion, window),
// TimberPostCheck.cpp (the design run and its sheet), TimberPostLines.cpp (project lines,
// XML, summary).
#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "core/model/BaseCalcItem.h"
#include "core/model/LiveArrangements.h"
#include "core/model/ReadFinished.h"
#include "core/queue/LinesSeen.h"
#include "timber/PostData.h"

class TSpecies;

class TBasePost : public TBaseCalcItem, public IReadFinished {
 public:
  TBasePost(TItemTypes Wht, int IdNo, int wn, TWinOps wco);
  ~TBasePost() override;

  // ---- Item operations ----
  void ResetPrtOps() override;
  void SetId(int value) override;
  // Converts the loads between total and dead + live entry (marks the item edited).
  void SetDeadLive(bool dl) override;
  // A load-entry line read after the post: its loads are converted as SetDeadLive does.
  void TakeLoadEntryAsRead(bool dl) override;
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
  void CopyFrom(const TBaseItem& p) override;
  void Disp(bool BTF) override;
  void Edit() override;
  void Process(std::string& lcm) override;
  // An edited post is worked out first, its window or not (a change of load entry refreshes
  // every item, and the QA file and the saved project take what the post then holds).
  void Refresh() override;
  void ReadStarted() override {
    fReadSinceCalc = true;
    fSeen.Clear();
  }
  void ReadFinished() override;
  float React(int ReactNo, TWhichLoads LdTypes, TFactored Factored) override;
  // The live part of the axial load as pieces (see LiveShares.h), of the last run.
  TLiveShares LiveReactionShares(int ReactNo) override;
  std::vector<std::string> UpwardLiveLoads() override;
  void TimDisp(TDispOps TDO) override;

  // The design run; true when the member passes.
  virtual bool Calc(bool CheckAll) = 0;
  virtual std::string HintLine() const;

  TPostLoad* AddLoad();
  // Load Index (from 0), appending empty loads up to it.
  TPostLoad* GetLoad(int Index);
  // The last load; a new one when there is none.
  TPostLoad* LastLoad();
  virtual std::string Name() const;
  void AutoSelect();
  void SetNoLoadsMessage();
  void ZapLoads();

  // ---- Fields ----
  float b = 0;
  float d = 0;
  float TotLoad = 0;
  float TotDead = 0;
  float TotLive = 0;
  std::string LoadLine;
  TSpecies* gr = nullptr;
  float E = 0;
  std::unique_ptr<TPostData> Data;
  // Why the last run could not check the member (a size or effective length that cannot
  // be designed with); empty when the run checked it. Such a post counts as failing.
  std::string InputError;

 protected:
  bool Fails() const { return MemberFails() || !InputError.empty(); }
  // The loads the checks arrange: the data's, a live part brought forward split into the
  // pieces it is made of (LoadsByPiece).
  const std::vector<std::unique_ptr<TPostLoad>>& ArrangedLoads() const {
    return fPieced ? fPieceLoads : Data->LoadList;
  }
  std::vector<std::unique_ptr<TPostLoad>> fPieceLoads;
  bool fPieced = false;
  TLiveShares fLiveShares;

 private:
  void ProcessLine(std::string& lcm);
  // The loads taken into total-load entry by the one fold rule (core/model/LoadFold.h).
  void FoldLoadsIntoTotals();
  // Reading a project: lines of the post were read (or the post was made by its header) since
  // it was last worked out.
  bool fReadSinceCalc = false;
  // The fields read from their own lines (core/queue/LinesSeen.h).
  TLinesSeen fSeen;
};

class TTimbPost : public TBasePost {
 public:
  TTimbPost(TItemTypes Wht, int IdNo, int wn, TWinOps wco);

  std::string GetCaption() const override;
  std::string ItemName() const override;
  std::string PrjMgrLine() const override;
  void AddSummaryLines(TLines& ts) override;
  void CopyFrom(const TBaseItem& p) override;
  void Edit() override;
  bool Calc(bool CheckAll) override;
  std::string HintLine() const override;
  std::string Name() const override;

  bool Reacts = false;
  float AddMomentX = 0;
  float AddMomentY = 0;
  // How many live loads the combined check walks every arrangement of; past that it takes a
  // bound on the safe side (a test lowers it to reach the bound with few loads).
  std::size_t fMaxWalked = kMaxEnumeratedLiveLoads;

 private:
  struct TRun;
  // The steps of the run, in order.
  void ResetRun();
  bool Refuse(const std::string& why);
  void TotalTheLoads(TRun& w);
  std::string WorkOutLengths(TRun& w);
  std::string ReadAddedMoments(TRun& w);
  void SectionProperties(TRun& w);
  void Slenderness(TRun& w);
  void CompressionFactor(TRun& w);
  void CheckCompression(TRun& w, bool deadOnly);
  void CheckBendingAndCombined(TRun& w, bool deadOnly);
  void RecordBendingAndCombined(const TRun& w);
  bool LongTermRun(const TRun& w, TRun& lt);
  void CheckTension(TRun& w);
  void WriteSheet(const TRun& w, const TRun* longTerm);
  void WriteTension(const TRun& w);
  // The parts of the sheet, in order.
  std::array<int, 9> LoadTableStops() const;
  void WriteLoadTable(const TRun& w, float govMx);
  void WriteLengthsAndSection(const TRun& w);
  void WriteCompression(const TRun& w);
  void WriteBending(const TRun& w, bool x);
  void WriteCombined(const TRun& w);
};

// Makes the item factory create a TTimbPost for the kind TPost.
void RegisterTimberPost();
