#pragma once
// The page heading template: 32 cells (4 columns A..D by 8 rows), four heading fonts, the
// relative column widths, the values "LM", "PW", "RM", the eight copy allocations and the
// template's name; how templates are kept in a settings file (an index section "Headings"
// and one section "H_" + name per template) and in heading export files.
#include <array>
#include <string>
#include <vector>

#include "core/fonts/FontInfo.h"
#include "sheets/print/HeadingCell.h"

namespace txp {
class TMemIniFile;
}

inline constexpr int HeadingCols = 4;
inline constexpr int HeadingRows = 8;
inline constexpr int HeadingCellCount = HeadingCols * HeadingRows;
inline constexpr int CopyAllocationCount = 8;

// The index section of the templates and the export file's texts.
inline constexpr const char* HeadingsSection = "Headings";
inline constexpr const char* LastExportKey = "Last export";
inline constexpr const char* HeadingExportDescription = "Heading export file produced by Torvex 7";
inline constexpr const char* HeadingFileExt = ".arheading";
// The longest template name kept (the index's keys are cut to it).
inline constexpr std::size_t MaxHeadingNameLength = 30;

struct THeadingTemplate {
  THeadingTemplate();

  std::string Name = "Default";
  // Column by column: A1..A8, B1..B8, C1..C8, D1..D8 (ids "A0".."D7").
  std::array<THeadingCell, HeadingCellCount> Cells;
  std::array<TFontSpec, 4> Fonts;
  std::array<int, HeadingCols> ColWidths{500, 10, 150, 35};
  int LM = 45, PW = 480, RM = 20;
  std::array<std::string, CopyAllocationCount> CopyAllocations{"File copy", "Client copy", "L.A. copy"};

  // col 0..3 (A..D), row 0..7
  THeadingCell& Cell(int col, int row) { return Cells[static_cast<std::size_t>(col * HeadingRows + row)]; }
  const THeadingCell& Cell(int col, int row) const { return Cells[static_cast<std::size_t>(col * HeadingRows + row)]; }

  // Every cell "0," and the cells of the built-in "Default" template set.
  void SetDefaultCells();
};

// The current template and the names of the stored ones (sorted, no duplicates).
THeadingTemplate& CurrentHeading();
std::vector<std::string>& HeadingNames();

// The settings key of a cell: "A1".."D8" (row from 1).
std::string HeadingCellKey(int col, int row);
// "Font 1".."Font 4" default: Arial 8, 10, 12, 14 points, bold.
TFontSpec DefaultHeadingFont(int n);

// Loads template name from the file into t: the section named by name's key in "Headings"
// ("Default" when absent); margins, allocations, widths and fonts with their defaults; the
// cells from the section, or the built-in cells when the section is "Default". The names of
// the stored templates come from the index.
void ReadHeadingTemplate(const txp::TMemIniFile& ini, const std::string& name, THeadingTemplate& t,
                         std::vector<std::string>& names);
// Writes t under name (an empty name becomes "Standard") with its index key and
// "Last export"; the names of the stored templates come from the index afterwards.
void WriteHeadingTemplate(txp::TMemIniFile& ini, std::string& name, const THeadingTemplate& t,
                          std::vector<std::string>& names, const std::string& lastUpdated);

// Checks the index against the "H_" sections and rebuilds it when they differ; writes the
// check date (today) in "TorvexFamily", "Heading check", with " (OK)" when the index was complete.
// True when the index had to be rebuilt.
bool RebuildHeadingList(txp::TMemIniFile& ini, std::vector<std::string>& names, const std::string& today);

// The export file of t under name: "Headings" with the name, description, creation time and
// "Last export"; the template section with cells, widths and fonts.
void WriteHeadingExport(txp::TMemIniFile& ini, const std::string& name, const THeadingTemplate& t,
                        const std::string& created);
// The section the export file names ("Last export"), '' when it does not begin with "H_".
std::string HeadingExportSection(const txp::TMemIniFile& ini);
// Loads cells, widths (default 1 each, as stored) and fonts of section sec into t; its name
// becomes the section name from its third character. False when sec does not begin with "H_".
bool LoadHeadingSection(const txp::TMemIniFile& ini, const std::string& sec, THeadingTemplate& t);

// Why a template name cannot be kept ('' when it can): empty, "DEFAULT", longer than 30
// characters, holding "=", "[" or "]", or with leading or trailing blanks.
std::string HeadingNameProblem(const std::string& name);

// Whether a file name ends in the heading file extension, in any case.
bool IsHeadingFileName(const std::string& fileName);
