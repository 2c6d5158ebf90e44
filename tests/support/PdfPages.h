#pragma once
// The pages of a printed PDF read back as a checking engineer reads the paper: the words of
// a page with their places (pdftotext -bbox), its text (pdftotext, with or without the
// layout), its pixels (pdftoppm). Every page read here is also checked for the faults a
// reader sees at once: a word that lies outside the printable area (lost off the paper, or
// past the margins every printout keeps), two words printed over each other, and a word of
// the text layer with no ink under it on the rendered page, or ink missing from its foot,
// its middle, its first or its last letter (text cut by a clip or painted off the paper
// that a search of the PDF still finds). Each such word fails the running test, so every
// print test checks them on every page it reads; a page that cannot be read (the PDF tools
// missing: tools/ensure-deps installs them) fails too. ExpectPdfPrintsLines accounts for
// the lines of a sheet: each whole, once and in order in the text of the pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "CommandOutput.h"

namespace txtest {

// The printable area of a page: its margins in points. The program's PDF settings and the
// tests' print setup both keep half an inch all round.
struct PdfMargins {
  double left = 36, top = 36, right = 36, bottom = 36;
};

struct PdfPage {
  double width = 0, height = 0;
  bool read = false;  // pdftotext gave the page
  std::vector<PdfWord> words;
};

// The text of a word as the tool writes it in its XML (&amp; &lt; &gt; &quot; &apos;).
inline std::string PdfXmlText(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '&') {
      static const std::pair<const char*, char> names[] = {
          {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
      bool done = false;
      for (const auto& [name, c] : names)
        if (s.compare(i, std::char_traits<char>::length(name), name) == 0) {
          out += c;
          i += std::char_traits<char>::length(name) - 1;
          done = true;
          break;
        }
      if (done) continue;
    }
    out += s[i];
  }
  return out;
}

// A page as pdftotext -bbox reads it, unchecked.
inline PdfPage ReadPdfPage(const std::filesystem::path& pdf, int page) {
  const std::string xml = CommandOutput("pdftotext -bbox -f " + std::to_string(page) + " -l " + std::to_string(page) +
                                        " '" + pdf.string() + "' - 2>/dev/null");
  PdfPage p;
  static const std::regex size("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\"");
  std::smatch m;
  if (std::regex_search(xml, m, size)) {
    p.read = true;
    p.width = std::stod(m[1]);
    p.height = std::stod(m[2]);
  }
  static const std::regex word(
      "<word xMin=\"(-?[0-9.]+)\" yMin=\"(-?[0-9.]+)\" xMax=\"(-?[0-9.]+)\" yMax=\"(-?[0-9.]+)\">([^<]*)</word>");
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), word); it != std::sregex_iterator(); ++it)
    p.words.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4]), (*it)[5]});
  return p;
}

// What is wrong with the page's layout: each word outside the printable area (half a point
// of slack for the rounding of the tool's boxes) and each pair of words over each other
// (boxes that share more than a point across and more than a third of the lower one's
// height: neighbouring rows of one face only touch).
inline std::vector<std::string> PdfLayoutFaults(const PdfPage& page, const PdfMargins& margins = {}) {
  std::vector<std::string> faults;
  constexpr double slack = 0.5;
  auto where = [](const PdfWord& w) {
    std::ostringstream s;
    s << "\"" << w.text << "\" at (" << w.xMin << ", " << w.yMin << ")-(" << w.xMax << ", " << w.yMax << ")";
    return s.str();
  };
  for (const PdfWord& w : page.words)
    if (w.xMin < margins.left - slack || w.yMin < margins.top - slack || w.xMax > page.width - margins.right + slack ||
        w.yMax > page.height - margins.bottom + slack)
      faults.push_back(where(w) + " lies outside the printable area");
  for (std::size_t i = 0; i < page.words.size(); ++i)
    for (std::size_t j = i + 1; j < page.words.size(); ++j) {
      const PdfWord& a = page.words[i];
      const PdfWord& b = page.words[j];
      const double across = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
      const double down = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
      const double lower = std::min(a.yMax - a.yMin, b.yMax - b.yMin);
      if (across > 1.0 && down > lower / 3) faults.push_back(where(a) + " and " + where(b) + " print over each other");
    }
  return faults;
}

// The pixels of a page rendered by pdftoppm (RGB), and the scale from points to pixels.
struct PdfPixels {
  int w = 0, h = 0;
  double scale = 0;
  std::vector<unsigned char> rgb;
  // Printed: a pixel that is not (nearly) the white of the paper in some colour.
  bool Inked(int x, int y) const {
    const unsigned char* px = &rgb[(static_cast<std::size_t>(y) * w + x) * 3];
    return std::min({px[0], px[1], px[2]}) < 170;
  }
  // The printed pixels in the box of points [x0, x1] x [y0, y1], cut to the picture.
  int Ink(double x0, double y0, double x1, double y1) const {
    const int a = std::max(0, static_cast<int>(std::floor(x0 * scale)));
    const int b = std::min(w, static_cast<int>(std::ceil(x1 * scale)));
    const int c = std::max(0, static_cast<int>(std::floor(y0 * scale)));
    const int d = std::min(h, static_cast<int>(std::ceil(y1 * scale)));
    int n = 0;
    for (int y = c; y < d; ++y)
      for (int x = a; x < b; ++x) n += Inked(x, y) ? 1 : 0;
    return n;
  }
};

// Renders a page at dpi into memory (empty when it cannot be rendered).
inline PdfPixels RenderPdfPage(const std::filesystem::path& pdf, int page, int dpi = 150) {
  PdfPixels px;
  char stem[] = "/tmp/pdfink_XXXXXX";
  const int fd = mkstemp(stem);
  if (fd < 0) return px;
  close(fd);
  const std::string ppm = std::string(stem) + ".ppm";
  CommandOutput("pdftoppm -r " + std::to_string(dpi) + " -f " + std::to_string(page) + " -l " + std::to_string(page) +
                " -singlefile '" + pdf.string() + "' '" + stem + "' 2>/dev/null");
  std::ifstream in(ppm, std::ios::binary);
  std::string magic;
  int maxval = 0;
  if (in >> magic >> px.w >> px.h >> maxval && magic == "P6" && maxval == 255 && px.w > 0 && px.h > 0) {
    in.get();
    px.rgb.resize(static_cast<std::size_t>(px.w) * px.h * 3);
    in.read(reinterpret_cast<char*>(px.rgb.data()), static_cast<std::streamsize>(px.rgb.size()));
    if (!in) px.rgb.clear();
  }
  if (px.rgb.empty()) px.w = px.h = 0;
  px.scale = dpi / 72.0;
  std::remove(stem);
  std::remove(ppm.c_str());
  return px;
}

// The words of the text layer that the paper does not show whole: a word with no ink in its
// box (cut away by a clip, painted in white or off the paper), or a word of letters or
// figures whose box has no ink in its middle band or its band above the baseline (a row cut
// through its letters), or no ink under its first or last letter (cut at a side). The
// bands are fractions of the box's height as pdftotext gives it (the font's ascent above the
// baseline and its descent below: the baseline lies about four fifths down): every letter
// and figure has ink from the middle of the box to just above the baseline.
inline std::vector<std::string> PdfInkFaults(const PdfPage& page, const PdfPixels& px) {
  std::vector<std::string> faults;
  if (px.w == 0) {
    faults.push_back("the page could not be rendered (pdftoppm: poppler-utils, tools/ensure-deps)");
    return faults;
  }
  for (const PdfWord& w : page.words) {
    const double h = w.yMax - w.yMin, wd = w.xMax - w.xMin;
    if (h <= 0 || wd <= 0) continue;
    std::ostringstream where;
    where << "\"" << w.text << "\" at (" << w.xMin << ", " << w.yMin << ")-(" << w.xMax << ", " << w.yMax << ")";
    if (px.Ink(w.xMin, w.yMin, w.xMax, w.yMax) == 0) {
      faults.push_back(where.str() + " has no ink under it on the page (clipped or off the paper)");
      continue;
    }
    const std::string text = PdfXmlText(w.text);
    std::size_t letters = 0;
    bool alnum = false;
    for (unsigned char c : text) {
      if ((c & 0xC0) != 0x80) ++letters;
      if (std::isalnum(c)) alnum = true;
    }
    if (alnum && (px.Ink(w.xMin, w.yMin + 0.40 * h, w.xMax, w.yMin + 0.60 * h) == 0 ||
                  px.Ink(w.xMin, w.yMin + 0.62 * h, w.xMax, w.yMin + 0.79 * h) == 0))
      faults.push_back(where.str() + " is cut through its letters (no ink in the middle or above the baseline)");
    const double cell = wd / static_cast<double>(std::max<std::size_t>(letters, 1));
    if (px.Ink(w.xMin, w.yMin, w.xMin + cell, w.yMax) == 0 || px.Ink(w.xMax - cell, w.yMin, w.xMax, w.yMax) == 0)
      faults.push_back(where.str() + " is cut at a side (no ink under its first or last letter)");
  }
  return faults;
}

// The sheet's text as it stands on pages: the words below bodyTop (above it: the page
// heading) of each page in rows, the rows top down and each left to right, blanks left out.
// A row is the words on one baseline: a word's baseline lies a fifth of its box's height above
// its foot (the font's descent), and a smaller word whose baseline lies within nearly half the
// row's height of the row's (a raised or lowered run, a power) belongs to the row it stands
// nearest, so that a line mixing raised and lowered runs reads as one row. The tallest words
// set the rows.
inline std::string PdfBodyText(const PdfPage& page, double bodyTop) {
  std::vector<PdfWord> words;
  for (const PdfWord& w : page.words)
    if (w.yMax > bodyTop) words.push_back(w);
  std::stable_sort(words.begin(), words.end(),
                   [](const PdfWord& a, const PdfWord& b) { return a.yMax - a.yMin > b.yMax - b.yMin; });
  struct Row {
    double base, height;
    std::vector<PdfWord> words;
  };
  std::vector<Row> rows;
  for (const PdfWord& w : words) {
    const double h = w.yMax - w.yMin;
    const double base = w.yMax - 0.19 * h;
    Row* into = nullptr;
    double nearest = 1e300;
    for (Row& r : rows) {
      const double off = std::abs(base - r.base);
      const double tolerance = (h >= 0.85 * r.height ? 0.15 : 0.45) * r.height;
      if (off <= tolerance && off < nearest) {
        into = &r;
        nearest = off;
      }
    }
    if (into == nullptr) {
      rows.push_back({base, h, {}});
      into = &rows.back();
    }
    into->words.push_back(w);
  }
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.base < b.base; });
  std::string text;
  for (Row& r : rows) {
    std::stable_sort(r.words.begin(), r.words.end(), [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
    for (const PdfWord& w : r.words)
      for (char c : PdfXmlText(w.text))
        if (!std::isspace(static_cast<unsigned char>(c))) text += c;
  }
  return text;
}

// The accounting of a sheet's lines in the text its pages print (blanks left out of both):
// each line must follow the one before it at once, whole. Reports a line not found where
// it should stand (missing, cut short, or out of order), text printed before a line that is
// not the sheet's (a line printed twice, a stray row), and text after the last line.
inline std::vector<std::string> PdfLineAccountFaults(const std::string& printed, const std::vector<std::string>& lines) {
  std::vector<std::string> faults;
  std::size_t at = 0;
  auto stripped = [](const std::string& l) {
    std::string s;
    for (char c : l)
      if (!std::isspace(static_cast<unsigned char>(c))) s += c;
    return s;
  };
  auto excerpt = [](const std::string& s) { return s.size() > 80 ? s.substr(0, 80) + "..." : s; };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string want = stripped(lines[i]);
    if (want.empty()) continue;
    if (printed.compare(at, want.size(), want) == 0) {
      at += want.size();
      continue;
    }
    const std::size_t found = printed.find(want, at);
    if (found == std::string::npos) {
      faults.push_back("line " + std::to_string(i + 1) + " \"" + excerpt(lines[i]) + "\" is not printed whole where it belongs" +
                       (printed.find(want) != std::string::npos ? " (found earlier: out of order or printed twice)" : ""));
      continue;
    }
    faults.push_back("before line " + std::to_string(i + 1) + " \"" + excerpt(lines[i]) + "\" the pages print \"" +
                     excerpt(printed.substr(at, found - at)) + "\", which is not the sheet's");
    at = found + want.size();
  }
  if (at < printed.size()) faults.push_back("after the last line the pages print \"" + excerpt(printed.substr(at)) + "\"");
  return faults;
}

// Checks a page once per file written: every fault fails the running test.
inline void ExpectPdfPageLaidOut(const std::filesystem::path& pdf, int page, const PdfMargins& margins = {}) {
  static std::set<std::pair<std::string, int>> checked;
  std::error_code ec;
  const auto stamp = std::filesystem::last_write_time(pdf, ec).time_since_epoch().count();
  const auto size = std::filesystem::file_size(pdf, ec);
  const std::string key = pdf.string() + "@" + std::to_string(stamp) + "@" + std::to_string(size) + "@" +
                          std::to_string(margins.left) + "," + std::to_string(margins.right);
  if (!checked.insert({key, page}).second) return;
  const PdfPage read = ReadPdfPage(pdf, page);
  if (!read.read) {
    ADD_FAILURE() << pdf.filename().string() << " page " << page
                  << " could not be read (pdftotext: poppler-utils, tools/ensure-deps)";
    return;
  }
  for (const std::string& fault : PdfLayoutFaults(read, margins))
    ADD_FAILURE() << pdf.filename().string() << " page " << page << ": " << fault;
  for (const std::string& fault : PdfInkFaults(read, RenderPdfPage(pdf, page)))
    ADD_FAILURE() << pdf.filename().string() << " page " << page << ": " << fault;
}

// The number of pages of a PDF file by pdfinfo (0 when it cannot be read).
inline int PdfPageCount(const std::filesystem::path& pdf) {
  const std::string info = CommandOutput("pdfinfo '" + pdf.string() + "' 2>/dev/null");
  const std::size_t at = info.find("Pages:");
  return at == std::string::npos ? 0 : std::stoi(info.substr(at + 6));
}

// The words of a page with their boxes, in points from the page's top left corner; the page
// is checked.
inline std::vector<PdfWord> PdfPageWords(const std::filesystem::path& pdf, int page, const PdfMargins& margins = {}) {
  ExpectPdfPageLaidOut(pdf, page, margins);
  return ReadPdfPage(pdf, page).words;
}

// The text of a page (layout: the columns kept in place); the page is checked.
inline std::string PdfPageText(const std::filesystem::path& pdf, int page, bool layout = false,
                               const PdfMargins& margins = {}) {
  ExpectPdfPageLaidOut(pdf, page, margins);
  return CommandOutput(std::string("pdftotext ") + (layout ? "-layout " : "") + "-f " + std::to_string(page) + " -l " +
                       std::to_string(page) + " '" + pdf.string() + "' - 2>/dev/null");
}

// The text of every page; every page is checked.
inline std::string PdfText(const std::filesystem::path& pdf, bool layout = false, const PdfMargins& margins = {}) {
  std::string text;
  const int pages = PdfPageCount(pdf);
  for (int p = 1; p <= pages; ++p) text += PdfPageText(pdf, p, layout, margins);
  return text;
}

// The text of the whole document in one reading, its pages not checked one by one: for a
// document of hundreds of pages whose content alone is asked about (a check of each page
// would take minutes).
inline std::string PdfTextUnchecked(const std::filesystem::path& pdf) {
  return CommandOutput("pdftotext '" + pdf.string() + "' - 2>/dev/null");
}

// Renders a page with pdftoppm at dpi to stem.png (png) or stem.ppm (the page is checked);
// false when no picture was made.
inline bool PdfPagePicture(const std::filesystem::path& pdf, int page, const std::filesystem::path& stem, int dpi,
                           bool png = true, const PdfMargins& margins = {}) {
  ExpectPdfPageLaidOut(pdf, page, margins);
  CommandOutput(std::string("pdftoppm ") + (png ? "-png " : "") + "-r " + std::to_string(dpi) + " -f " +
                std::to_string(page) + " -l " + std::to_string(page) + " -singlefile '" + pdf.string() + "' '" +
                stem.string() + "'");
  return std::filesystem::exists(stem.string() + (png ? ".png" : ".ppm"));
}

// Every line of a sheet's plain text (lines), whole, once and in order in the text of the
// PDF's pages below bodyTop (points from the top: the page heading stands above it); every
// page is checked. Each fault fails the running test.
inline void ExpectPdfPrintsLines(const std::filesystem::path& pdf, const std::vector<std::string>& lines,
                                 double bodyTop, const PdfMargins& margins = {}) {
  std::string printed;
  const int pages = PdfPageCount(pdf);
  if (pages == 0) ADD_FAILURE() << pdf.filename().string() << " has no pages that pdfinfo can read";
  for (int p = 1; p <= pages; ++p) {
    ExpectPdfPageLaidOut(pdf, p, margins);
    printed += PdfBodyText(ReadPdfPage(pdf, p), bodyTop);
  }
  for (const std::string& fault : PdfLineAccountFaults(printed, lines))
    ADD_FAILURE() << pdf.filename().string() << ": " << fault;
}

// The text a sheet line prints as one row, without blanks; empty for the lines whose text
// does not stand on one row of its own in the text tool (tab lines, codes, raised and
// lowered runs, Symbol letters, radicals, wrapped text).
inline std::string SheetLineRow(std::string line) {
  while (!line.empty() && (line[0] == '\x1E')) line.erase(0, 1);
  if (!line.empty() && (line[0] == '\x1F' || line[0] == '\x0C')) {
    // the code and the character after it (one UTF-8 sequence)
    std::size_t n = 1;
    if (line.size() > 1) {
      const unsigned char c = static_cast<unsigned char>(line[1]);
      n += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    }
    line.erase(0, std::min(n, line.size()));
  }
  if (line.empty() || static_cast<unsigned char>(line[0]) < 32 || line[0] == '!' || line[0] == '#' ||
      line.rfind("\xE2\x82\xAC", 0) == 0)
    return {};
  static const std::string plainTags = "neshr!-gIicUuBbO<>#";
  std::string text;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '<' && i + 2 < line.size() && line[i + 2] == '>') {
      if (plainTags.find(line[i + 1]) == std::string::npos) return {};
      i += 2;
      continue;
    }
    if (line[i] == '<' && line.compare(i, 5, "<\xE2\x80\x93>") == 0) {  // the en dash: back to normal
      i += 4;
      continue;
    }
    if (line[i] == '<' && i + 3 < line.size() && line[i + 3] == '>' &&
        static_cast<unsigned char>(line[i + 1]) >= 0xC2)  // "<¬>", "<¨>": drawn, not text
      return {};
    if (line[i] == '\r') return {};
    text += line[i];
  }
  std::string packed;
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\f' && c != '\r' && c != '\n') packed += c;
  text = packed;
  return text.size() >= 8 ? text : std::string();
}

// Fails the running test when the PDF tools are missing (tools/ensure-deps installs them):
// a print test never passes without reading its pages.
inline bool PdfToolsPresent() {
  const bool present = std::system("command -v pdftotext >/dev/null 2>&1 && command -v pdftoppm >/dev/null 2>&1 && "
                                   "command -v pdfinfo >/dev/null 2>&1") == 0;
  if (!present) ADD_FAILURE() << "poppler-utils is not installed (tools/ensure-deps installs it)";
  return present;
}

}  // namespace txtest
