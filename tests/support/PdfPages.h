#pragma once
// The pages of a printed PDF read back as a checking engineer reads the paper: the words of
// a page with their places (pdftotext -bbox), its text (pdftotext, with or without the
// layout), its pixels (pdftoppm). Every page read here is also checked for the faults a
// reader sees at once: a word that lies outside the printable area (lost off the paper, or
// past the margins every printout keeps) and two words printed over each other. Each such
// word fails the running test, so every print test checks them on every page it reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "CommandOutput.h"

namespace txtest {

// The printable area of a page: its margins in points. The program's PDF settings and the
// tests' print setup both keep half an inch all round.
struct PdfMargins {
  double left = 36, top = 36, right = 36, bottom = 36;
};

struct PdfPage {
  double width = 0, height = 0;
  std::vector<PdfWord> words;
};

// A page as pdftotext -bbox reads it, unchecked.
inline PdfPage ReadPdfPage(const std::filesystem::path& pdf, int page) {
  const std::string xml = CommandOutput("pdftotext -bbox -f " + std::to_string(page) + " -l " + std::to_string(page) +
                                        " '" + pdf.string() + "' - 2>/dev/null");
  PdfPage p;
  static const std::regex size("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\"");
  std::smatch m;
  if (std::regex_search(xml, m, size)) {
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

// Checks a page once per file written: every fault fails the running test.
inline void ExpectPdfPageLaidOut(const std::filesystem::path& pdf, int page, const PdfMargins& margins = {}) {
  static std::set<std::pair<std::string, int>> checked;
  std::error_code ec;
  const auto stamp = std::filesystem::last_write_time(pdf, ec).time_since_epoch().count();
  const auto size = std::filesystem::file_size(pdf, ec);
  const std::string key = pdf.string() + "@" + std::to_string(stamp) + "@" + std::to_string(size) + "@" +
                          std::to_string(margins.left) + "," + std::to_string(margins.right);
  if (!checked.insert({key, page}).second) return;
  for (const std::string& fault : PdfLayoutFaults(ReadPdfPage(pdf, page), margins))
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

}  // namespace txtest
