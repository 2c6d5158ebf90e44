#pragma once
// TStlBeam: the steel design object of a beam, checked to BS 449-2 (StlBeamCheck.cpp,
// StlBeamWeb.cpp, StlBeamDeflection.cpp), selected from the catalogue (StlBeamSelect.cpp)
// and written to and read from project files, XML and QA lines (StlBeamFileLines.cpp).
#include <array>
#include <string>
#include <vector>

#include "beam/CheckPatterns.h"
#include "steel/BaseStlBeam.h"

class TStlBeam : public TBaseStlBeam {
 public:
  using TBaseStlBeam::TBaseStlBeam;

  void AddSaveLines(TLines& ts) override;
  void AddXMLSaveLines(TXmlNode& Node) override;
  void CreatePDF(const std::string&) override {}
  void Process(std::string& lcm) override;
  float OWkgm() override;
  bool Calc(bool CheckAll) override;
  void AutoSelect() override;
  void SetTable3() override;
  void SetTable4() override;
  // What the project lines carry: the steel data, the checked section, the bearings.
  void CopyFrom(const TBaseItem& p) override;

  // "Table 2", "Table 3a", "Table 3b", "Table 4a" or "Table 4b": of the data's table, or of
  // the one given.
  std::string TableName() const;
  std::string TableNameOf(TStlTable table) const;

  int S275HollowWarnTime = 0;
  bool Table2Pbc = false;

 private:
  // The table of the bending check last run (each arrangement's loading decides it).
  TStlTable fTableUsed = Table3;

 public:

 private:
  // ---- One run of the check ----
  struct TRun {
    bool CheckAll = false;
    double SpanMomentCap = 0;
    std::array<double, 2> CantMomentCap{};  // left, right
    // By part (span, left, right cantilever): the moment capacity on Table 3 and on Table 4
    // where the live loads' arrangements take both tables; 0 where they do not.
    std::array<std::array<double, 2>, 3> TableCap{};
    double ShearCap = 0;
    double ps = 0;
  };
  // The deflection quantities (EI x deflection, kNm3) of the beam; they do not depend on
  // the section, so a selection works them out once.
  struct TDeflections {
    TValPos SpanLL, SpanTL;
    float CantR1LL = 0, CantR1TL = 0, CantR2LL = 0, CantR2TL = 0;
    // The live loads' arrangement of each, where one that no pattern is governs: span LL,
    // span TL, R1 tip LL, R1 tip TL, R2 tip LL, R2 tip TL.
    std::array<std::string, 6> names;
  };
  TDeflections BeamDeflections();
  // The moments and shears of every load pattern along the beam, for the combined check;
  // like the deflections they do not depend on the section.
  const TPatternSamples& PatternSamples();

  bool Guarded(const TRun& run) const { return run.CheckAll || MemberOK(); }
  // Calc without its guard; Calc turns an error it raises into the member's failure with
  // the error's message (told in a box when tell is set).
  bool CheckRun(bool CheckAll);
  void CalcError(const std::string& what, bool tell);
  void Select();
  void HeadingLines();
  // Region 0 span without cantilevers, 1 span with cantilevers, 2 left, 3 right cantilever.
  // arrangement: the live loads' arrangement that gives M (or V), when no pattern does.
  void BendingCheck(TRun& run, std::string& E, int region, float L, float M, const std::string& arrangement = "");
  void ShearCheck(TRun& run, float V, const std::string& arrangement = "");
  void CombinedCheck(TRun& run);
  void WebCheck(TRun& run);
  // Whether a point load (not 0) stands anywhere but over a support.
  bool PointLoadOffSupports() const;
  // Mode 0 total (total entry), 1 live (dead + live entry), 2 total shown only.
  // typed: the limit as the user typed it; one that cannot be read gives L/360, and the
  // sheet says so.
  void DeflectionCheck(TRun& run, const std::string& typed, int mode, const std::string& title, float L, float Def,
                       const std::string& where);
  void RegionDeflections(TRun& run, int region, const std::string& totalTitle);
  void MultiSectionNote();
  void InputWarningLines();
  // Rewrites an effective-length text as it is evaluated; false when it cannot be read.
  bool EffectiveLength(std::string& E, float L, double& Le, std::string& text);

  bool fDeflCached = false;
  TDeflections fDefl;
  bool fSamplesCached = false;
  TPatternSamples fSamples;
  // Deflection limits already worked out during a selection (text and length to mm).
  struct TLimit {
    std::string text;
    float L = 0;
    double limit = 0;
    bool unreadable = false;
  };
  std::vector<TLimit> fLimits;
};

// Old project-file lines: "s" lines of the first formats and "b" lines that once held
// project defaults. A consumed line is emptied; any other is left unchanged.
void FilterOldSteelLine(std::string& line);
void FilterOldBeamDefaults(std::string& line);

// Makes the steel design object of a beam: the maker the beam item uses, and its
// installation (with the old-line filters) at start-up.
void InstallSteelBeamDesign();
