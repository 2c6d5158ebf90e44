// A column's and a post's load tables with one long load name each, printed as Print Project
// prints them (project_probe, the PDF button or the printer) and read back from the PDF's text
// layer: the long name wraps within its own column, the other fields of its row stand in their
// columns on the name's first row (each figure ending at its head's right edge), the row is as
// tall as the name's rows, and every word of every field is printed once, in its row's band.
// At 10 points on A4 and at larger sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "PdfPages.h"
#include "ProbeRun.h"
#include "TestEnvironment.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSource = fs::path(TX_SOURCE_DIR);

const std::string kColumnName =
    "floor of the bathroom partition and the water tank platform above, on studs at 400 centres";
const std::string kPostName = "own weight of the stair stringers and the landing above, carried on the trimmer at 600 centres";

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

std::string Joined(const std::vector<std::string>& words) {
  std::string s;
  for (const std::string& w : words) s += (s.empty() ? "" : " ") + w;
  return s;
}

// A row of a load table as the sheet gives it: its lead (the position, or "Total load"), the
// load's name (none on the totals' row) and its figures, the tags taken out.
struct TableRow {
  std::vector<std::string> lead, name;
  std::vector<std::vector<std::string>> figures;  // the fields with text, in order
};

std::string WithoutTags(const std::string& field) {
  std::string s;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '<' && i + 2 < field.size() && field[i + 2] == '>') {
      i += 2;
      continue;
    }
    s += field[i];
  }
  return s;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = line.find("<!>", from);
    fields.push_back(WithoutTags(line.substr(from, at == std::string::npos ? at : at - from)));
    if (at == std::string::npos) break;
    from = at + 3;
  }
  return fields;
}

// The load tables of the printed markup: the rows after each "Pos<!> Load" head, and the
// totals' row after the tab line that ends them.
std::vector<std::vector<TableRow>> MarkupTables(const std::vector<std::string>& markup) {
  std::vector<std::vector<TableRow>> tables;
  for (std::size_t i = 0; i < markup.size(); ++i) {
    if (markup[i].rfind("Pos<!> Load<!>", 0) != 0) continue;
    std::vector<TableRow> rows;
    std::size_t k = i + 1;
    for (; k < markup.size() && (markup[k].empty() || markup[k][0] != '!'); ++k) {
      if (markup[k].find("<!>") == std::string::npos) continue;
      const std::vector<std::string> f = Fields(markup[k]);
      TableRow row{Words(f[0]), Words(f[1]), {}};
      for (std::size_t n = 2; n < f.size(); ++n)
        if (!Words(f[n]).empty()) row.figures.push_back(Words(f[n]));
      rows.push_back(row);
    }
    for (++k; k < markup.size(); ++k)
      if (markup[k].rfind("Total load<!>", 0) == 0) {
        const std::vector<std::string> f = Fields(markup[k]);
        TableRow row{Words(f[0]), {}, {}};
        for (std::size_t n = 1; n < f.size(); ++n)
          if (!Words(f[n]).empty()) row.figures.push_back(Words(f[n]));
        rows.push_back(row);
        break;
      }
    tables.push_back(rows);
  }
  return tables;
}

// The words of a page in rows (tops within two points), top down, each row left to right.
std::vector<std::vector<txtest::PdfWord>> PageRows(std::vector<txtest::PdfWord> words) {
  std::stable_sort(words.begin(), words.end(), [](const auto& a, const auto& b) { return a.yMin < b.yMin; });
  std::vector<std::vector<txtest::PdfWord>> rows;
  for (const txtest::PdfWord& w : words) {
    if (rows.empty() || w.yMin > rows.back().front().yMin + 2) rows.emplace_back();
    rows.back().push_back(w);
  }
  for (auto& r : rows)
    std::stable_sort(r.begin(), r.end(), [](const auto& a, const auto& b) { return a.xMin < b.xMin; });
  return rows;
}

std::vector<std::string> Texts(const std::vector<txtest::PdfWord>& words) {
  std::vector<std::string> t;
  for (const txtest::PdfWord& w : words) t.push_back(txtest::PdfXmlText(w.text));
  return t;
}

// Checks a table printed on a page (rows: the page's rows from its head down) against the rows
// of its markup; true when some name wrapped over rows of its own.
bool ExpectTablePrinted(const std::vector<std::vector<txtest::PdfWord>>& rows, std::size_t head,
                        const std::vector<TableRow>& table) {
  // the heads' right edges: the "kN" of each figure's head
  std::vector<double> edges;
  for (const txtest::PdfWord& w : rows[head])
    if (w.text == "kN") edges.push_back(w.xMax);
  const double leadRight = rows[head].front().xMax;  // "Pos"
  bool wrapped = false;
  std::size_t r = head + 1;
  for (const TableRow& want : table) {
    SCOPED_TRACE("the row of \"" + Joined(want.lead) + " " + Joined(want.name) + "\"");
    if (r >= rows.size()) {
      ADD_FAILURE() << "the row is not printed";
      return wrapped;
    }
    // the row's first line: its lead, the name's first words, then its figures
    const std::vector<txtest::PdfWord>& first = rows[r];
    std::size_t figureWords = 0;
    for (const auto& f : want.figures) figureWords += f.size();
    const std::vector<std::string> printed = Texts(first);
    if (printed.size() < want.lead.size() + figureWords || want.figures.size() > edges.size()) {
      ADD_FAILURE() << "the row's first line holds too little: " << Joined(printed);
      return wrapped;
    }
    EXPECT_EQ(std::vector<std::string>(printed.begin(), printed.begin() + static_cast<long>(want.lead.size())), want.lead)
        << Joined(printed);
    // the figures: each field's words together, its last word ending at its head's right edge
    std::size_t at = printed.size() - figureWords;
    const double figuresLeft = first[at].xMin;
    for (std::size_t k = 0; k < want.figures.size(); ++k) {
      const std::vector<std::string> got(printed.begin() + static_cast<long>(at),
                                         printed.begin() + static_cast<long>(at + want.figures[k].size()));
      EXPECT_EQ(got, want.figures[k]) << "figure " << k << " of the row: " << Joined(printed);
      at += want.figures[k].size();
      EXPECT_NEAR(first[at - 1].xMax, edges[k], 1.5) << "\"" << want.figures[k].back() << "\" does not end at its head's right edge";
    }
    // the name: its first words on the row's first line, the rest on the lines below it,
    // before the next row's lead; each word once, all within the name's column
    std::vector<txtest::PdfWord> name(first.begin() + static_cast<long>(want.lead.size()),
                                      first.end() - static_cast<long>(figureWords));
    ++r;
    const bool last = &want == &table.back();
    for (; r < rows.size() && !last && rows[r].front().xMin > leadRight; ++r) {
      name.insert(name.end(), rows[r].begin(), rows[r].end());
      wrapped = true;
    }
    EXPECT_EQ(Joined(Texts(name)), Joined(want.name)) << "the name is not printed whole, once, in its rows";
    if (name.empty()) continue;
    const double nameLeft = name.front().xMin;
    EXPECT_GT(nameLeft, leadRight) << "the name runs into the row's lead";
    for (const txtest::PdfWord& w : name) {
      EXPECT_GE(w.xMin, nameLeft - 0.5) << "\"" << w.text << "\" stands left of the name's column";
      EXPECT_LT(w.xMax, figuresLeft) << "\"" << w.text << "\" runs into the row's figures";
    }
  }
  return wrapped;
}

struct TableRun {
  const char* name;
  int font;
  const char* paper;
  bool printer;
};

class LoadTablesOnPaper : public ::testing::TestWithParam<TableRun> {};

TEST_P(LoadTablesOnPaper, ALongLoadNameWrapsWithinItsColumn) {
  const TableRun& run = GetParam();
  if (!txtest::PdfToolsPresent()) return;
  const fs::path dir = txtest::MakeTempDir(std::string("load_tables_") + run.name);
  std::vector<std::string> lines = txtest::ProjectLines(kSource / "data" / "Sample.txv");
  for (std::string& l : lines) {
    if (l == "aln [load name]=floor") l = "aln [load name]=" + kColumnName;
    if (l == "tln [load name]=own") l = "tln [load name]=" + kPostName;
    if (l.rfind("jp [print copies]=", 0) == 0) l = "jp [print copies]=0";
  }
  fs::copy_file(kSource / "data" / "SampleSketch.txt", dir / "SampleSketch.txt");
  txtest::WriteProject(dir / "long.txv", lines);
  const std::string options = std::string("--pdf --project-pdf --sheet-font=") + std::to_string(run.font) +
                              " --paper=" + run.paper + (run.printer ? " --printer" : "");
  const int rc = txtest::RunProbe(dir / "long.txv", dir / "out", options);
  ASSERT_EQ(rc, 0) << txtest::ReadText(fs::path((dir / "out").string() + ".stderr"));
  const std::vector<std::vector<TableRow>> tables =
      MarkupTables(txp::SplitTextLines(txtest::ReadText(dir / "out" / "project.printed.txt")));
  ASSERT_EQ(tables.size(), 2u) << "the column's and the post's load tables";
  const fs::path pdf = dir / "out" / "project.pdf";
  std::size_t found = 0;
  bool wrapped = false;
  for (int p = 1, pages = txtest::PdfPageCount(pdf); p <= pages && found < tables.size(); ++p) {
    const txtest::PdfPage page = txtest::ReadPdfPage(pdf, p);
    const auto rows = PageRows(page.words);
    for (std::size_t r = 0; r + 1 < rows.size() && found < tables.size(); ++r) {
      if (rows[r].size() < 2 || rows[r][0].text != "Pos" || rows[r][1].text != "Load") continue;
      txtest::PdfPageWords(pdf, p);  // the page's layout and ink checked
      SCOPED_TRACE("page " + std::to_string(p));
      wrapped = ExpectTablePrinted(rows, r, tables[found]) || wrapped;
      ++found;
    }
  }
  EXPECT_EQ(found, tables.size()) << "a load table's head is not printed";
  EXPECT_TRUE(wrapped) << "no long name wrapped: the runs do not try what they are for";
  if (!HasFailure()) fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Papers, LoadTablesOnPaper,
                         ::testing::Values(TableRun{"10pt_a4_pdf", 10, "A4", false},
                                           TableRun{"14pt_letter_printer", 14, "Letter", true},
                                           TableRun{"20pt_a4_landscape_pdf", 20, "A4-landscape", false}),
                         [](const ::testing::TestParamInfo<TableRun>& info) { return std::string(info.param.name); });

}  // namespace
