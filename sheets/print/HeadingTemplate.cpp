/*
 * Keeps heading templates in a settings file. An index section maps each template name to its "H_"
 * section, and each such section holds the margins, copy allocations, column widths, fonts and one
 * settings line per cell. Reading falls back to built-in values key by key, and when the section
 * is "Default" its cells come from SetDefaultCells rather than the file. Writing updates the index
 * and "Last export", then rereads the name list from the index; RebuildHeadingList re-creates the
 * index from the sections present when the counts differ. Export files use the same section
 * layout.
 */
#include "sheets/print/HeadingTemplate.h"

#include <algorithm>
#include <set>

#include "core/text/TextHelpers.h"
#include "platform/registry/MemIniFile.h"

namespace {

constexpr const char* DefaultSection = "Default";
constexpr const char* HeadingCheckSection = "TorvexFamily";
constexpr const char* HeadingCheckKey = "Heading check";

// A section named only "H_" does not count: a template section needs at least one character of
// name.
bool IsTemplateSection(const std::string& sec) { return sec.size() > 2 && sec.compare(0, 2, "H_") == 0; }

// The template names of the index: its keys but "Last export" (which names a section, not a
// template), sorted, without duplicates.
std::vector<std::string> IndexNames(const txp::TMemIniFile& ini) {
  std::set<std::string> names;
  // The comparison ignores ASCII case, so "last export" is skipped too; the set both sorts the
  // names and drops duplicates.
  for (const std::string& key : ini.ReadSection(HeadingsSection))
    if (UpperCaseAscii(key) != UpperCaseAscii(LastExportKey)) names.insert(key);
  return {names.begin(), names.end()};
}

// The widths used when a template section lacks a column key; they equal ColWidths' defaults.
constexpr std::array<int, HeadingCols> BuiltInWidths{500, 10, 150, 35};
constexpr std::array<int, HeadingCols> UnitWidths{1, 1, 1, 1};

void ReadWidthsAndFonts(const txp::TMemIniFile& ini, const std::string& sec, THeadingTemplate& t,
                        const std::array<int, HeadingCols>& defWidths) {
  static const char* const cols[HeadingCols] = {"A", "B", "C", "D"};
  for (int c = 0; c < HeadingCols; ++c) {
    int w = ini.ReadInteger(sec, cols[c], defWidths[static_cast<std::size_t>(c)]);
    // Stored widths below 2, including 0 and negative ones, become 4.
    if (w < 2) w = 4;
    t.ColWidths[static_cast<std::size_t>(c)] = w;
  }
  for (int n = 1; n <= 4; ++n) {
    TFontSpec f = DefaultHeadingFont(n);
    // The default font is both the fallback text for a missing key and the value TextToFont starts
    // from.
    TextToFont(f, ini.ReadString(sec, "Font " + std::to_string(n), FontToText(f)));
    t.Fonts[static_cast<std::size_t>(n - 1)] = f;
  }
}

void ReadCells(const txp::TMemIniFile& ini, const std::string& sec, THeadingTemplate& t) {
  for (int c = 0; c < HeadingCols; ++c)
    for (int r = 0; r < HeadingRows; ++r) {
      const std::string key = HeadingCellKey(c, r);
      // Only keys that are present are read, so a cell missing from the section keeps what t
      // already held.
      if (ini.ValueExists(sec, key)) t.Cell(c, r).SetIniLine(ini.ReadString(sec, key, ""));
    }
}

void WriteCellsWidthsFonts(txp::TMemIniFile& ini, const std::string& sec, const THeadingTemplate& t) {
  static const char* const cols[HeadingCols] = {"A", "B", "C", "D"};
  for (int n = 1; n <= 4; ++n)
    ini.WriteString(sec, "Font " + std::to_string(n), FontToText(t.Fonts[static_cast<std::size_t>(n - 1)]));
  for (int c = 0; c < HeadingCols; ++c) ini.WriteInteger(sec, cols[c], t.ColWidths[static_cast<std::size_t>(c)]);
  for (int c = 0; c < HeadingCols; ++c)
    for (int r = 0; r < HeadingRows; ++r) ini.WriteString(sec, HeadingCellKey(c, r), t.Cell(c, r).IniLine());
}

}  // namespace

THeadingTemplate::THeadingTemplate() {
  for (int c = 0; c < HeadingCols; ++c)
    for (int r = 0; r < HeadingRows; ++r)
      Cell(c, r).Id = std::string(1, static_cast<char>('A' + c)) + std::to_string(r);
  for (int n = 1; n <= 4; ++n) Fonts[static_cast<std::size_t>(n - 1)] = DefaultHeadingFont(n);
  SetDefaultCells();
}

void THeadingTemplate::SetDefaultCells() {
  // "0," is accepted because its comma is at index 1; it sets Attr to 0 and Text to empty.
  for (THeadingCell& cell : Cells) cell.SetIniLine("0,");
  struct Built {
    const char* key;
    const char* line;
  };
  static const Built builtIn[] = {
      {"A1", "419,Your name goes here"}, {"A2", "162,Your address goes here"},
      {"A4", "1,Site: %1"},              {"A5", "1,Job: %2"},
      {"A6", "513,Job number: %4"},      {"A7", "64,%F"},
      {"B4", "1025,"},                   {"B5", "1025,"},
      {"B6", "1536,"},                   {"C4", "1,Made by %I"},
      {"C5", "1,Page %N"},               {"C6", "513,%A"},
      {"C7", "0,Printed %D %T"},         {"D4", "1,"},
      {"D5", "1,"},                      {"D6", "512,"},
  };
  // The row digit of the key is 1-based, so "B6" is column 1, row 5. For example, 419 = TopBit 256
  // + ExtendedBit 128 + CentreBit 32 + font 3.
  for (const Built& b : builtIn) Cell(b.key[0] - 'A', b.key[1] - '1').SetIniLine(b.line);
}

THeadingTemplate& CurrentHeading() {
  // A function-local static, built on first use and shared by every caller; HeadingNames works the
  // same way.
  static THeadingTemplate heading;
  return heading;
}

std::vector<std::string>& HeadingNames() {
  static std::vector<std::string> names;
  return names;
}

std::string HeadingCellKey(int col, int row) {
  return std::string(1, static_cast<char>('A' + col)) + std::to_string(row + 1);
}

TFontSpec DefaultHeadingFont(int n) { return TFontSpec{"Arial", 8 + 2 * (n - 1), true, false, false, 0}; }

void ReadHeadingTemplate(const txp::TMemIniFile& ini, const std::string& name, THeadingTemplate& t,
                         std::vector<std::string>& names) {
  // A name absent from the index falls back to section "Default".
  const std::string sec = ini.ReadString(HeadingsSection, name, DefaultSection);
  t.LM = ini.ReadInteger(sec, "LM", 45);
  t.PW = ini.ReadInteger(sec, "PW", 480);
  t.RM = ini.ReadInteger(sec, "RM", 20);
  // Copy allocations 4..8 default to empty.
  static const char* const allocDefaults[3] = {"File copy", "Client copy", "L.A. copy"};
  for (int k = 1; k <= CopyAllocationCount; ++k)
    t.CopyAllocations[static_cast<std::size_t>(k - 1)] =
        ini.ReadString(sec, "Copy " + std::to_string(k), k <= 3 ? allocDefaults[k - 1] : "");
  ReadWidthsAndFonts(ini, sec, t, BuiltInWidths);
  // The test is on the section name, ignoring case, not on the template name. ReadCells only
  // overlays t's cells, so cells that the section lacks keep t's earlier content.
  if (UpperCaseAscii(sec) != "DEFAULT") {
    ReadCells(ini, sec, t);
  } else {
    t.SetDefaultCells();
  }
  // Name is the name asked for, even when the index had no entry for it.
  t.Name = name;
  names = IndexNames(ini);
}

void WriteHeadingTemplate(txp::TMemIniFile& ini, std::string& name, const THeadingTemplate& t,
                          std::vector<std::string>& names, const std::string& lastUpdated) {
  // name is a reference, so the caller sees "Standard" when it passed an empty name.
  if (name.empty()) name = "Standard";
  const std::string sec = "H_" + name;
  ini.WriteString(HeadingsSection, name, sec);
  // Both the index key and "Last export" point to the section just written.
  ini.WriteString(HeadingsSection, LastExportKey, sec);
  ini.WriteString(sec, "Last updated", lastUpdated);
  for (int k = 1; k <= CopyAllocationCount; ++k)
    ini.WriteString(sec, "Copy " + std::to_string(k), t.CopyAllocations[static_cast<std::size_t>(k - 1)]);
  ini.WriteInteger(sec, "LM", t.LM);
  ini.WriteInteger(sec, "PW", t.PW);
  ini.WriteInteger(sec, "RM", t.RM);
  WriteCellsWidthsFonts(ini, sec, t);
  names = IndexNames(ini);
}

bool RebuildHeadingList(txp::TMemIniFile& ini, std::vector<std::string>& names, const std::string& today) {
  // Removes a section named exactly "H_", which has no template name and is not counted below.
  ini.EraseSection("H_");
  names = IndexNames(ini);
  std::vector<std::string> sections;
  for (const std::string& sec : ini.ReadSections())
    if (IsTemplateSection(sec)) sections.push_back(sec);
  std::sort(sections.begin(), sections.end());
  // Only the counts are compared: an index of the same size is taken as complete, and only the
  // check date with " (OK)" is written.
  if (sections.size() == names.size()) {
    ini.WriteString(HeadingCheckSection, HeadingCheckKey, today + " (OK)");
    return false;
  }
  // "Last export" is read before the index section is erased, since erasing the section removes
  // that key as well.
  const std::string lastExport = ini.ReadString(HeadingsSection, LastExportKey, "");
  ini.EraseSection(HeadingsSection);
  // Each key is the section name without "H_", cut to 30 bytes. Sections that agree in those bytes
  // share one key, and because the sections are sorted, the later one wins.
  for (const std::string& sec : sections) ini.WriteString(HeadingsSection, sec.substr(2, MaxHeadingNameLength), sec);
  // the section written last stays named, so that an export file made of it can be found
  if (IsTemplateSection(lastExport) && ini.SectionExists(lastExport))
    ini.WriteString(HeadingsSection, LastExportKey, lastExport);
  // Written without " (OK)", the check date marks a rebuild.
  ini.WriteString(HeadingCheckSection, HeadingCheckKey, today);
  names = IndexNames(ini);
  return true;
}

void WriteHeadingExport(txp::TMemIniFile& ini, const std::string& name, const THeadingTemplate& t,
                        const std::string& created) {
  // Unlike WriteHeadingTemplate, this writes no margins, allocations or "Last updated"; only
  // cells, widths and fonts go into the export section.
  const std::string sec = "H_" + name;
  ini.WriteString(HeadingsSection, name, sec);
  ini.WriteString(HeadingsSection, "Description", HeadingExportDescription);
  ini.WriteString(HeadingsSection, "File created", created);
  ini.WriteString(HeadingsSection, LastExportKey, sec);
  WriteCellsWidthsFonts(ini, sec, t);
}

std::string HeadingExportSection(const txp::TMemIniFile& ini) {
  const std::string sec = ini.ReadString(HeadingsSection, LastExportKey, "");
  return IsTemplateSection(sec) ? sec : std::string();
}

bool LoadHeadingSection(const txp::TMemIniFile& ini, const std::string& sec, THeadingTemplate& t) {
  if (!IsTemplateSection(sec)) return false;
  // The name is everything after "H_" and is not cut to MaxHeadingNameLength.
  t.Name = sec.substr(2);
  // Cells missing from the section keep their current content in t; margins and allocations are
  // left as they were.
  ReadCells(ini, sec, t);
  // With UnitWidths, a missing width reads as 1, which the below-2 rule in ReadWidthsAndFonts then
  // turns into 4.
  ReadWidthsAndFonts(ini, sec, t, UnitWidths);
  return true;
}

std::string HeadingNameProblem(const std::string& name) {
  // The checks run in this order, and the first one that fails is the one reported.
  if (name.empty()) return "You must enter a name for\nthis heading template";
  // The test ignores ASCII case, so "default" and "Default" are refused too.
  if (UpperCaseAscii(name) == "DEFAULT")
    return "You cannot save a page heading template as\nDEFAULT. Please enter a new name for this\n"
           "heading in the 'Template name' field";
  if (name.front() == ' ' || name.back() == ' ')
    return "A page heading template name cannot begin or end with a blank";
  if (name.find_first_of("=[]") != std::string::npos)
    return "A page heading template name cannot hold \"=\", \"[\" or \"]\"";
  // Characters are counted as UTF-8 sequences, one per byte that is not a continuation byte
  // (10xxxxxx), so a 30-letter name with accented letters passes even though it has more than 30
  // bytes.
  std::size_t chars = 0;
  for (unsigned char ch : name)
    if ((ch & 0xC0) != 0x80) ++chars;
  if (chars > MaxHeadingNameLength) return "A page heading template name can be at most 30 characters long";
  return {};
}

bool IsHeadingFileName(const std::string& fileName) {
  // The name must be longer than the extension, so ".arheading" alone does not count.
  const std::size_t n = std::string(HeadingFileExt).size();
  return fileName.size() > n && UpperCaseAscii(fileName.substr(fileName.size() - n)) == UpperCaseAscii(HeadingFileExt);
}
