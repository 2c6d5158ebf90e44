/*
 * Builds the project-file catalogue page as a list of HTML lines. CatalogueFiles turns the mask
 * text into a sorted list of ordinary files with no duplicates, using SplitCatalogueMasks and
 * MaskMatches. BuildCatalogue reads each file through the given reader or from the disk. It keeps
 * the files whose first byte is one of the version characters and that contain the search text,
 * and adds the header lines that HeaderLine renders. The search text lives in one string kept for
 * the whole program run.
 */
#include "shell/Catalogue.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "core/UserMessages.h"
#include "core/text/MarkupEscape.h"
#include "core/dates/DateTexts.h"
#include "core/project/ProjectContext.h"
#include "core/project/ProjectFieldLines.h"
#include "core/queue/LineQueue.h"
#include "core/queue/ProjectVersion.h"
#include "platform/codec/Win1252.h"
#include "platform/files/ReadNamedFile.h"
#include "platform/registry/AtomicWrite.h"
#include "platform/text/TextLines.h"
#include "shell/LineDispatcher.h"

namespace fs = std::filesystem;

namespace {

constexpr int kCodeStarted = 224;    // "à": the project-started line
constexpr int kCodeLastSaved = 225;  // "á": the last-saved line

const char* const kHead[] = {
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">",
    "<HTML><HEAD><TITLE>Disclaimer and licence</TITLE>",
    "<STYLE type=\"text/css\">",
    "<!--",
    "body {background: white; font-family: Arial, Helvetica, sans-serif; font-size: 9pt}",
    "p {font-family: Arial, Helvetica, sans-serif; font-size: 9pt; margin: 0; padding: 0}",
    "h1 {font-family: Arial, Helvetica, sans-serif; font-size: 14pt; text-align: center; font-weight: bold; "
    "padding: 0; margin-bottom: 8px; margin-top: 12px}",
    "h2 {font-family: Arial, Helvetica, sans-serif; font-size: 12pt; text-align: center; font-weight: bold; "
    "padding: 0; margin-bottom: 6px; margin-top: 10px}",
    "h3 {font-family: Arial, Helvetica, sans-serif; font-size: 11pt; text-align: center; font-weight: bold; "
    "padding: 0; margin-bottom: 6px; margin-top: 8px}",
    "h4 {font-family: Arial, Helvetica, sans-serif; font-size: 10pt; text-align: center; font-weight: bold; "
    "padding: 0; margin-bottom: 6px; margin-top: 6px}",
    "-->",
    "</STYLE>",
    "</HEAD><BODY>",
};

// Strips spaces and tabs from both ends only; a text of nothing else gives an empty string, which
// SplitCatalogueMasks then drops.
std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// Lowers ASCII letters only, going through unsigned char so bytes above 127 never reach tolower as
// negative values.
char LowerAscii(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Upper case of Windows-1252 text, accented letters included.
std::string UpperW1252(std::string s) {
  // Works on single bytes, so it must get Windows-1252 bytes: BuildCatalogue upper-cases both the
  // encoded search text and the raw file bytes with it, so the search ignores letter case. Bytes
  // outside the listed ranges, 0xF7 among them, are kept as they are.
  for (char& ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 'a' && c <= 'z')
      ch = static_cast<char>(c - 32);
    else if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
      ch = static_cast<char>(c - 32);
    else if (c == 0x9A || c == 0x9C || c == 0x9E)
      ch = static_cast<char>(c - 16);
    else if (c == 0xFF)
      ch = static_cast<char>(0x9F);
  }
  return s;
}

std::size_t CharCount(const std::string& s) {
  std::size_t n = 0;
  // Counts the steps txp::NextUtf8 takes from the start to the end, not bytes; HeaderLine's length
  // tests rely on this count.
  for (std::size_t pos = 0; pos < s.size(); ++n) txp::NextUtf8(s, pos);
  return n;
}

// Characters first..first+count-1 (0-based, counted in characters).
std::string Chars(const std::string& s, std::size_t first, std::size_t count) {
  std::size_t pos = 0;
  // Both loops stop at the end, so a start past the end gives an empty string and a short text
  // gives what is left.
  for (std::size_t k = 0; k < first && pos < s.size(); ++k) txp::NextUtf8(s, pos);
  const std::size_t start = pos;
  for (std::size_t k = 0; k < count && pos < s.size(); ++k) txp::NextUtf8(s, pos);
  return s.substr(start, pos - start);
}

std::string Para(const std::string& text) { return "<P>" + MarkupEscape(text) + "</P>"; }

// What one header line of a listed file adds to the page; '' for a line not shown.
std::string HeaderLine(const std::string& s) {
  // Lines of four units or fewer are never shown, which also leaves s long enough for the s[2] and
  // s[0] tests below.
  if (CharCount(s) <= 4) return {};
  // rfind at position 0 tests for a prefix: a "jt" line with a digit 1 to 4 shows that project
  // field's caption and value; any other third character hides the line.
  if (s.rfind("jt", 0) == 0) {
    if (s[2] < '1' || s[2] > '4') return {};
    // Either form of the line: the plain one with its "¬" for ";", or the protected one
    // with its escapes; the page shows the value as the user typed it.
    return Para(PrjFieldCaption(s[2] - '0') + ": " + ProjectFieldLineValue(s));
  }
  // A line with this two-character prefix shows up to 80 characters after it, escaped.
  if (s.rfind("{\u00c4", 0) == 0) return Para(Chars(s, 2, 80));
  if (s.rfind("SAP", 0) == 0) return Para(s);
  // Both coded lines also need more than ten units before their ValueText is shown.
  const int code = FirstCharCode(s);
  if (code == kCodeStarted && CharCount(s) > 10) return Para("Job started: " + ValueText(s));
  if (code == kCodeLastSaved && CharCount(s) > 10) return Para("File last saved: " + ValueText(s));
  if (s[0] == '~') return Para(Chars(s, 1, 80));
  return {};
}

// Closes the notices however the build ends.
struct TNoticeGuard {
  // A destructor runs on return and while an exception unwinds, so KillNotices runs however
  // BuildCatalogue is left.
  ~TNoticeGuard() { KillNotices(); }
};

// Through the one reader: a file of the folder that is no ordinary file (a pipe would never
// end its read) or is larger than a project may be is listed as not read.
bool ReadFromDisk(const std::string& fileName, std::string& bytes) { return txp::ReadNamedFile(fileName, bytes); }

}  // namespace

std::string& CatalogueSearchText() {
  // Made on first call and kept until the program ends, so the last search carries over to the
  // next catalogue.
  static std::string text;
  return text;
}

std::vector<std::string> SplitCatalogueMasks(const std::string& mask) {
  std::vector<std::string> out;
  std::string part;
  // The appended "," flushes the last part; "a.prj; ;b.prj," gives {"a.prj", "b.prj"}, and the
  // blank part is dropped.
  for (char c : mask + ",") {
    if (c == ';' || c == ',') {
      if (const std::string t = Trim(part); !t.empty()) out.push_back(t);
      part.clear();
    } else {
      part += c;
    }
  }
  return out;
}

bool MaskMatches(const std::string& pattern, const std::string& name) {
  // "*.*" means every file, with or without a dot in its name.
  if (pattern == "*.*" || pattern == "*") return true;
  // Matching with back-tracking to the last "*".
  std::size_t p = 0, n = 0, star = std::string::npos, mark = 0;
  // On a mismatch after a "*", the star takes one more character and matching resumes after it.
  // For "*.prj" against "a.b.prj" the star first takes "a", matches ".", fails on "b", then grows
  // to "a.b" and the rest matches.
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || LowerAscii(pattern[p]) == LowerAscii(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = n;
    } else if (star != std::string::npos) {
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Stars left at the end of the pattern take nothing, so "abc*" matches "abc"; an empty name
  // matches only a pattern of stars or an empty one.
  return p == pattern.size();
}

std::vector<std::string> CatalogueFiles(const std::string& mask) {
  std::set<std::string> seen;
  std::vector<std::string> files;
  for (const std::string& one : SplitCatalogueMasks(mask)) {
    std::error_code ec;
    // Each mask is made absolute; its parent folder is listed and its last part is the pattern, so
    // "*.prj" searches the current folder.
    const fs::path full = fs::absolute(fs::path(one), ec);
    const fs::path folder = full.parent_path();
    const std::string pattern = full.filename().string();
    // Errors go to ec instead of being thrown: a folder that cannot be opened, or a failed step,
    // ends that mask's listing and the next mask goes on.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      std::error_code kind;
      if (name.empty() || name[0] == '.' || name.back() == '~' || !it->is_regular_file(kind)) continue;
      if (!MaskMatches(pattern, name)) continue;
      const std::string path = (folder / name).string();
      if (seen.insert(path).second) files.push_back(path);
    }
  }
  // Sorts ignoring ASCII case, then by plain bytes among names equal but for case, so "A.prj"
  // always comes before "a.prj".
  std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
    const auto cmp = [](char x, char y) { return LowerAscii(x) < LowerAscii(y); };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), cmp)) return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), cmp)) return false;
    return a < b;
  });
  return files;
}

std::vector<std::string> BuildCatalogue(const std::string& title, std::string& mask, const std::vector<int>& verChars,
                                        const TAskCatalogueOptions& ask, const TCatalogueRead& read) {
  std::vector<std::string> html(std::begin(kHead), std::end(kHead));
  std::string& search = CatalogueSearchText();
  // ask edits mask and the shared search in place; when it is cancelled only the head is returned
  // and no notice is shown.
  if (ask && !ask(mask, search)) return html;

  // Set up before the first FlashNotice, so every notice is closed on any way out below.
  TNoticeGuard notices;
  FlashNotice("Please wait", "");
  // Taken to Windows-1252 so it compares byte for byte with the raw file contents, which are
  // upper-cased the same way.
  const std::string searchUpper = UpperW1252(txp::EncodeWin1252(search));

  std::string expanded;
  for (const std::string& one : SplitCatalogueMasks(mask)) {
    std::error_code ec;
    expanded += (expanded.empty() ? "" : ";") + fs::absolute(fs::path(one), ec).string();
  }
  const std::vector<std::string> files = CatalogueFiles(mask);

  html.push_back("<H2>" + MarkupEscape(title) + " file summary produced " + TodayStr() + "</H2>");
  html.push_back("");
  html.push_back("<H3>File mask:  <A HREF=\"" + MarkupEscape("File mask:" + expanded) + "\">" + MarkupEscape(expanded) +
                 "</A></H3>");
  html.push_back("");
  html.push_back("<P>Filter: " +
                 (search.empty() ? std::string("None - all files catalogued")
                                 : "Files containing \"" + MarkupEscape(search) + "\" only") +
                 "</P>");
  // The count is known only after every file is read; its place after the filter line is noted
  // here and filled in at the end.
  const std::size_t countAt = html.size();
  html.push_back("<HR>");
  html.push_back("");

  int listed = 0;
  std::vector<std::string> unreadable;
  if (files.empty()) {
    html.push_back("No files found");
    html.push_back("");
  }
  const TCatalogueRead& reader = read ? read : TCatalogueRead(ReadFromDisk);
  for (std::size_t k = 0; k < files.size(); ++k) {
    const std::string& file = files[k];
    FlashNotice("PLEASE WAIT", "Reading file " + std::to_string(k) + "/" + std::to_string(files.size()));
    std::string bytes;
    const std::string name = fs::path(file).filename().string();
    // A file that cannot be read is shown unnumbered and counted apart, and the listing goes on.
    if (!reader(file, bytes)) {
      unreadable.push_back(file);
      html.push_back("<P>FILE: <B>" + MarkupEscape(name) + "</B> <I>could not be read</I></P>");
      html.push_back("<HR>");
      continue;
    }
    // Empty files, files with a first byte not in verChars, and files without the search text are
    // left out silently and not numbered.
    if (bytes.empty()) continue;
    const int code = static_cast<unsigned char>(bytes[0]);
    if (std::find(verChars.begin(), verChars.end(), code) == verChars.end()) continue;
    if (!searchUpper.empty() && UpperW1252(bytes).find(searchUpper) == std::string::npos) continue;
    ++listed;
    html.push_back("<P>" + std::to_string(listed) + ": FILE: <B><A HREF=\"" + MarkupEscape("file://" + file) + "\">" +
                   MarkupEscape(name) + "</A></B> <I>" + MarkupEscape(VerChTag(code)) + "</I></P>");
    // Lines are split after decoding from Windows-1252; lines for which HeaderLine returns empty
    // are not shown.
    for (const std::string& line : txp::SplitTextLines(txp::DecodeWin1252(bytes)))
      if (std::string shown = HeaderLine(line); !shown.empty()) html.push_back(std::move(shown));
    html.push_back("<HR>");
  }
  std::string count = "<P>" + std::to_string(listed) + " files found</P>";
  if (!unreadable.empty())
    count += "<P>" + std::to_string(unreadable.size()) + (unreadable.size() == 1 ? " file" : " files") +
             " could not be read</P>";
  html.insert(html.begin() + static_cast<std::ptrdiff_t>(countAt), count);
  html.push_back("</BODY></HTML>");
  return html;
}

std::string CatalogueSaveName() { return "Torvex 7 projects " + TodayStr() + ".htm"; }
