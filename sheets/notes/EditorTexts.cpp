/*
 * Prepares editor text without any window: it trims memo lines for storing, joins lines with CR
 * LF, scans script lines for function and procedure declarations, reads a line and column out of
 * an error message, and builds the variables and library help panes as tagged lines. The routines
 * share no state and can be called in any order.
 */
#include "sheets/notes/EditorTexts.h"

#include <algorithm>
#include <cctype>

#include "core/text/TextHelpers.h"

namespace {

// Drops every trailing byte at or below a space, so tabs, CR, LF and other control bytes go as
// well as spaces; the unsigned cast keeps bytes above 127, so non-ASCII text at the end stays.
std::string TrimRightControls(std::string s) {
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.pop_back();
  return s;
}

const char* const TypeNames[] = {"Boolean", "Char",    "String",   "DateTime", "Byte",   "Shortint",
                                 "Word",    "Smallint", "Integer", "Longint",  "Cardinal", "Longword",
                                 "Single",  "Double",  "Extended", "Currency"};

const char* const RoutineNames[] = {
    "Abs",        "ArcTan",    "Chr",        "Copy",       "Cos",           "Date",       "DateTimeToStr",
    "DateToStr",  "DayOfWeek", "Dec",        "DecodeDate", "DecodeTime",    "Delete",     "EncodeDate",
    "EncodeTime", "Exp",       "FloatToStr", "Format",     "FormatDateTime", "FormatFloat", "Frac",
    "Inc",        "IncMonth",  "InputQuery", "Insert",     "Int",           "IntToHex",   "IntToStr",
    "IsLeapYear", "Length",    "Ln",         "Low",        "LowerCase",     "Now",        "Odd",
    "Ord",        "Pos",       "Random",     "ReadLn",     "Reset",         "Rewrite",    "Round",
    "ShowMessage", "Sin",      "Sqr",        "Sqrt",       "StrToDate",     "StrToDateTime", "StrToFloat",
    "StrToInt",   "StrToIntDef", "StrToTime", "Time",      "TimeToStr",     "Trim",       "TrimLeft",
    "TrimRight",  "Trunc",     "UpperCase",  "Write",      "WriteLn"};

// Names arranged down the columns: entry c of row r is name r + rows * c. The names are
// padded with empty entries to a full block first, so that no column reaches past the end
// (16 types in 5, 6 or 7 columns leave the last column short).
void AddColumns(std::vector<std::string>& out, std::vector<std::string> names, int columns) {
  // Rows are rounded up: 61 routines in 7 columns give 9 rows, padded to 63 entries, so the last
  // column holds names 54 to 60 and two empty entries.
  const int rows = (static_cast<int>(names.size()) + columns - 1) / columns;
  names.resize(static_cast<std::size_t>(rows) * columns);
  for (int r = 0; r < rows; ++r) {
    std::string line;
    // Each entry, an empty one too, is preceded by "<!>", so every row has the same number of
    // cells.
    for (int c = 0; c < columns; ++c) line += "<!>" + names[r + rows * c];
    out.push_back(line);
  }
}

}  // namespace

std::vector<std::string> StoredEditorLines(std::vector<std::string> lines) {
  // Trimming comes first so that lines holding only spaces count as empty below; the loop stops at
  // one line, so a memo of blank lines stores one empty line, while an empty list stays empty.
  for (auto& l : lines) l = TrimRightControls(std::move(l));
  while (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  return lines;
}

std::string JoinCrLf(const std::vector<std::string>& lines) {
  std::string s;
  // The last line gets CR LF too, so an empty list gives an empty string.
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

std::vector<TScriptRoutine> ScriptRoutines(const std::vector<std::string>& lines) {
  std::vector<TScriptRoutine> out;
  // Set while a "{" comment runs past its line; the following lines are skipped until one holds
  // "}", and only the text after it is scanned.
  bool inBrace = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string l = lines[i];
    if (inBrace) {
      const std::size_t end = l.find('}');
      if (end == std::string::npos) continue;
      l = l.substr(end + 1);
      inBrace = false;
    }
    const std::size_t open = l.find('{');
    // The line that opens the comment is still checked for a declaration at its start, before the
    // brace.
    if (open != std::string::npos && l.find('}', open) == std::string::npos) inBrace = true;
    std::size_t p = l.find_first_not_of(" \t");
    if (p == std::string::npos) continue;
    const std::string upper = UpperCaseAscii(l.substr(p));
    bool isFunction = false;
    std::size_t skip = 0;
    // Compared upper-cased, so any letter case matches; the required space keeps a word such as
    // "FunctionX" from counting, and skip is the keyword's length with that space.
    if (upper.rfind("FUNCTION ", 0) == 0) {
      isFunction = true;
      skip = 9;
    } else if (upper.rfind("PROCEDURE ", 0) == 0) {
      skip = 10;
    } else {
      continue;
    }
    std::size_t a = l.find_first_not_of(" \t", p + skip);
    if (a == std::string::npos) continue;
    std::size_t b = a;
    while (b < l.size() && (std::isalnum(static_cast<unsigned char>(l[b])) || l[b] == '_' || l[b] == '.')) ++b;
    // A keyword followed by no name character (for example "function (") adds nothing.
    if (b > a) out.push_back({l.substr(a, b - a), isFunction, static_cast<int>(i) + 1});
  }
  return out;
}

std::optional<std::pair<int, int>> ScriptErrorPosition(const std::string& message) {
  const std::size_t at = message.find("position");
  if (at == std::string::npos) return std::nullopt;
  std::string rest = message.substr(std::min(message.size(), at + 9));
  const std::size_t comma = rest.find(',');
  const int line = StrToIntLoose(rest.substr(0, comma));
  // Without a comma the whole rest is the line (substr to npos) and the column is 1; both values
  // are raised to at least 1.
  const int col = comma == std::string::npos ? 1 : StrToIntLoose(rest.substr(comma + 1));
  return std::make_pair(std::max(1, line), std::max(1, col));
}

std::vector<std::string> ScriptVariablesPane(bool beamKind, const std::optional<TBeamScriptValues>& values) {
  std::vector<std::string> out = {"!-15,-22,-35,-42,-55,-62,-75,-82, 90"};
  if (beamKind) {
    // Unknown values print as the struct's default values, so the pane keeps the same lines
    // whether or not a calculation has run.
    const TBeamScriptValues v = values.value_or(TBeamScriptValues{});
    auto pair = [](const char* name, double x) {
      return std::string("<!><e>") + name + "<n><!>" + FloatToDotStr(2, false, x);
    };
    out.push_back("<e>Variables that can be used in user scripts <n>(case immaterial)");
    out.push_back("<n> The values shown are updated on each recalculation");
    out.push_back("");
    out.push_back(pair("Span", v.Span) + pair("CantLenR1", v.CantLenR1) + pair("CantLenR2", v.CantLenR2));
    out.push_back(pair("TotLoadu", v.TotLoadu) + pair("TotLoad", v.TotLoad));
    out.push_back(pair("R1u", v.R1u) + pair("R1", v.R1) + pair("R2u", v.R2u) + pair("R2", v.R2));
    out.push_back(pair("MaxBMu", v.MaxBMu) + pair("MaxBM", v.MaxBM) + pair("MaxSFu", v.MaxSFu) +
                  pair("MaxSF", v.MaxSF));
    out.push_back(pair("MaxDefDead", v.MaxDefDead) + pair("MaxDefLive", v.MaxDefLive) +
                  pair("MaxDefTot", v.MaxDefTot));
  }
  // The product code line is added for every kind, so a non-beam pane holds only the first line,
  // this line and the closing line.
  out.push_back(std::string("<!><e>ProductCode<n><!>") + ScriptProductCode);
  out.push_back("<\xC2\xA8>");
  return out;
}

// One column per 150 pixels, clamped: a width of 449 gives 2, anything below 300, zero or negative
// included, gives 1, and 1050 or more gives 7.
int LibraryFunctionsColumns(int clientWidth) { return std::clamp(clientWidth / 150, 1, 7); }

std::vector<std::string> LibraryFunctionsPane(int clientWidth) {
  const int columns = LibraryFunctionsColumns(clientWidth);
  const std::string tabs = "!1,21,41,61,81,101,121";
  std::vector<std::string> out = {tabs, "<e>Standard variable types", ""};
  // Both lists use the same column count, so a narrow form lays each one out in more rows rather
  // than dropping names.
  AddColumns(out, {std::begin(TypeNames), std::end(TypeNames)}, columns);
  out.push_back("");
  out.push_back("<n>In most cases you will only need boolean (true or false), string (text), integer and single "
                "(floating point numbers)");
  out.push_back("");
  out.push_back("");
  // The same line that opens the pane is repeated here, before the second list.
  out.push_back(tabs);
  out.push_back("<e>Standard library functions and procedures");
  out.push_back("");
  AddColumns(out, {std::begin(RoutineNames), std::end(RoutineNames)}, columns);
  out.push_back("");
  out.push_back("<n>For help on how to use these functions go to Google and enter <n>Delphi function name, "
                "e.g.<e><I> Delphi FormatFloat");
  return out;
}

std::vector<std::string> ExampleFunctionsText() {
  // Plain lines for copying: the trailing empty string ends the text with a blank line.
  return {"You can copy these functions and paste them into your own scripts",
          "",
          "function Str0DP(X: single): string;",
          "begin",
          "  Result := FormatFloat('#0', X);",
          "end;",
          "",
          "function Str1DP(X: single): string;",
          "begin",
          "  Result := FormatFloat('#0.0', X);",
          "end;",
          "",
          "function Str2DP(X: single): string;",
          "begin",
          "  Result := FormatFloat('#0.00', X);",
          "end;",
          "",
          "function Str3DP(X: single): string;",
          "begin",
          "  Result := FormatFloat('#0.000', X);",
          "end;",
          "",
          "function OKif(B: boolean): string;",
          "begin",
          "  if B then Result := ' OK' else Result := ' FAIL';",
          "end;",
          "",
          "function Power(X, Y: single): single;",
          "begin",
          "  Result := exp(Y * ln(X));",
          "end;",
          "",
          "function MessageBox(hWnd: integer; lpText, lpCaption: PChar; uType: cardinal): integer;",
          "  stdcall; external 'User32.dll' name 'MessageBoxA';",
          "// For example:",
          "//   if MessageBox(0, PChar('Go on?'), PChar('Check'), mtConfirmation or mbYesNo) = mrYes then",
          "//     Output.Add('Going on');",
          "// mrYes or mrNo is returned.",
          ""};
}
