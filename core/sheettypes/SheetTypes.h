#pragma once
// Small shared types of sheet lines, notes and pictures.
#include <array>
#include <cstdint>
#include <string>

enum TTabAlign { TabLeft, TabRight, TabCenter };

struct TTabInfo {
  int TabX = 0;  // pixels from the line origin
  TTabAlign TabAlign = TabLeft;
};

// The tab stops of a sheet line.
using TArrayTabs = std::array<TTabInfo, 21>;

// A standard note is plain text or a script.
enum TNoteFormat { nfText, nfPascal };

enum TCellAlign { txLeft, txCentre, txRight };

struct TBMPRect {
  std::uint16_t Width = 0;
  std::uint16_t Height = 0;
};

// What a sheet window shows.
enum TViewerContent {
  vcUnknown, vcData, vcReport, vcGroup, vcMAP, vcErrorMsg, vcSummary, vcCatalogue, vcPrtPrj,
  vcLoads, vcStlBeam, vcStlAnalysis, vcSpliceCalc, vcSpliceDwg, vcTimBeam, vcTimAnalysis,
  vcRCBeam, vcRCAnalysis, vcStanchion, vcTimPost, vcPrjText, vcUTP, vcScriptPage, vcOLE,
  vcWebHoles, vcConnection, vcLoadDiagram, vcBMSFDiagram, vcConnDwg
};

// The current page-heading template.
extern std::string HeadingTemplateName;
