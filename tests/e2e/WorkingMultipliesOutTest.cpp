// Printed working multiplies out as printed: in every sheet that project_probe writes for the
// sample project and for a seeded set of members (steel and timber beams on bearing plates
// and padstones, glulam, columns), each piece of working "a x b/c = r" worked from its
// printed factors gives r to the places r is printed with. A factor printed to fewer places
// than were used ("2.92 x 1000/313 = 9.31" where z was 313.6) fails here.
//
// The sheets' notation: "x" multiplies, "/" divides by the whole product after it
// ("1000/650 x 100" is 1000/(650 x 100)), "^" is a power, "√" a square root, brackets group.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ProbeCase.h"

namespace fs = std::filesystem;

using namespace txtest::probecase;

namespace {

// A reader of the working's arithmetic; nullopt for a text that is not working.
class WorkingReader {
 public:
  explicit WorkingReader(std::string text) : t_(std::move(text)) {}

  std::optional<double> Read() {
    skip();
    if (at_ >= t_.size()) return std::nullopt;
    const std::optional<double> v = sum();
    skip();
    if (!v || at_ != t_.size() || operators_ == 0 || numbers_ < 2) return std::nullopt;
    return v;
  }

 private:
  std::string t_;
  std::size_t at_ = 0;
  int operators_ = 0, numbers_ = 0;

  void skip() {
    while (at_ < t_.size() && t_[at_] == ' ') ++at_;
  }
  bool take(const std::string& s) {
    skip();
    if (t_.compare(at_, s.size(), s) != 0) return false;
    at_ += s.size();
    return true;
  }
  std::optional<double> sum() {
    std::optional<double> v = product(false);
    while (v) {
      if (take("+")) {
        const auto r = product(false);
        if (!r) return std::nullopt;
        *v += *r;
      } else if (take("-")) {
        const auto r = product(false);
        if (!r) return std::nullopt;
        *v -= *r;
      } else {
        break;
      }
      ++operators_;
    }
    return v;
  }
  // A product; after "/" the whole product that follows is the divisor.
  std::optional<double> product(bool divisor) {
    std::optional<double> v = power();
    while (v) {
      if (take("x") || take("*")) {
        const auto r = power();
        if (!r) return std::nullopt;
        *v *= *r;
      } else if (!divisor && take("/")) {
        const auto r = product(true);
        if (!r || *r == 0) return std::nullopt;
        *v /= *r;
      } else {
        break;
      }
      ++operators_;
    }
    return v;
  }
  std::optional<double> power() {
    std::optional<double> v = unit();
    if (v && take("^")) {
      const auto e = unit();
      if (!e) return std::nullopt;
      ++operators_;
      v = std::pow(*v, *e);
    }
    return v;
  }
  std::optional<double> unit() {
    skip();
    if (take("\u221A")) {
      const auto v = unit();
      if (!v || *v < 0) return std::nullopt;
      ++operators_;
      return std::sqrt(*v);
    }
    if (take("(")) {
      const auto v = sum();
      if (!v || !take(")")) return std::nullopt;
      return v;
    }
    std::string digits;
    while (at_ < t_.size() && (std::isdigit(static_cast<unsigned char>(t_[at_])) || t_[at_] == '.' ||
                               (t_[at_] == ',' && !digits.empty()) || (t_[at_] == 'e' && !digits.empty()))) {
      if (t_[at_] != ',') digits += t_[at_];
      ++at_;
    }
    if (digits.empty() || digits == ".") return std::nullopt;
    ++numbers_;
    return std::stod(digits);
  }
};

// The characters working is written in, read backwards from an "=".
bool WorkingChar(const std::string& s, std::size_t i) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  if (std::isdigit(c) || c == '.' || c == ',' || c == ' ' || c == 'x' || c == '/' || c == '(' || c == ')' ||
      c == '+' || c == '-' || c == '^')
    return true;
  // "1e8": an exponent between digits.
  if (c == 'e' && i > 0 && i + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[i - 1])) &&
      std::isdigit(static_cast<unsigned char>(s[i + 1])))
    return true;
  // "√" is E2 88 9A in UTF-8.
  return c == 0xE2 || c == 0x88 || c == 0x9A;
}

struct TMismatch {
  std::string line;
  double worked, printed;
};

// Every "working = result" of a plain sheet line whose working does not give its result.
void CheckLine(const std::string& line, std::vector<TMismatch>& bad, int& checked) {
  std::size_t eq = line.find('=');
  while (eq != std::string::npos) {
    // The working: the run of working characters just before this "=".
    std::size_t from = eq;
    while (from > 0 && WorkingChar(line, from - 1)) --from;
    // It starts at a number, a bracket or a root, never inside a word.
    while (from < eq && (line[from] == ' ' || line[from] == ',' || line[from] == ')' || line[from] == 'x' ||
                         line[from] == '/' || line[from] == '+' || line[from] == '-'))
      ++from;
    std::string working = line.substr(from, eq - from);
    while (!working.empty() && working.back() == ' ') working.pop_back();
    // The result: the number after the "=".
    std::size_t r = eq + 1;
    while (r < line.size() && line[r] == ' ') ++r;
    std::size_t e = r;
    while (e < line.size() && (std::isdigit(static_cast<unsigned char>(line[e])) || line[e] == '.' ||
                               (line[e] == ',' && e + 1 < line.size() && std::isdigit(static_cast<unsigned char>(line[e + 1])))))
      ++e;
    const std::string result = line.substr(r, e - r);
    const bool wordBefore = from > 0 && std::isalpha(static_cast<unsigned char>(line[from - 1]));
    if (!working.empty() && !result.empty() && !wordBefore) {
      const std::optional<double> w = WorkingReader(working).Read();
      if (w) {
        std::string plain;
        for (char c : result)
          if (c != ',') plain += c;
        double printed = std::stod(plain);
        const std::size_t dot = plain.find('.');
        const int places = dot == std::string::npos ? 0 : static_cast<int>(plain.size() - dot - 1);
        double half = 0.5 * std::pow(10.0, -places);
        // A result in powers of ten: "= 964 x 10^9".
        if (line.compare(e, 6, " x 10^") == 0) {
          const double scale = std::pow(10.0, std::atoi(line.c_str() + e + 6));
          printed *= scale;
          half *= scale;
        }
        auto near = [&](double x) { return std::fabs(x - printed) <= half * (1 + 1e-9) + 1e-9 * std::fabs(printed); };
        // A working that is one bracket after the "=" may stand under a root, whose sign the
        // plain text does not keep ("thickness = <`>(...)").
        const bool bracketed = working.front() == '(' && working.back() == ')' && from >= 2 && line.compare(from - 2, 2, "= ") == 0;
        // A minimum length is the next whole millimetre up.
        const bool ceiling = places == 0 &&
                             (line.find("Minimum") != std::string::npos || line.find("support under bearing") != std::string::npos) &&
                             printed >= *w && printed - *w < 1;
        // A divisor that is a bare number may stand under a root too ("ryy = 100/<`>12").
        bool rootDivisor = false;
        std::string bare = working;
        while (!bare.empty() && bare.back() == ' ') bare.pop_back();
        const std::size_t slash = bare.rfind('/');
        if (slash != std::string::npos && slash + 1 < bare.size() && bare.find('/') == slash &&
            bare.find_first_not_of("0123456789.", slash + 1) == std::string::npos) {
          // w = top/under, so top/sqrt(under) = w sqrt(under).
          const double under = std::stod(bare.substr(slash + 1));
          rootDivisor = under > 0 && near(*w * std::sqrt(under));
        }
        ++checked;
        if (!near(*w) && !(bracketed && near(std::sqrt(*w))) && !rootDivisor && !ceiling) bad.push_back({line, *w, printed});
      }
    }
    eq = line.find('=', eq + 1);
  }
}

void CheckSheets(const fs::path& out, std::vector<TMismatch>& bad, int& checked) {
  for (const auto& e : fs::directory_iterator(out)) {
    if (e.path().extension() != ".txt") continue;
    for (const std::string& line : SplitLines(txtest::ReadText(e.path()))) CheckLine(line, bad, checked);
  }
}

// The reader itself, on lines of the sheets' forms.
TEST(WorkingMultipliesOut, ReaderFollowsTheSheetNotation) {
  std::vector<TMismatch> bad;
  int checked = 0;
  for (const char* line : {"Factored stress under plate = 60.00 x 1000/500 x 150 = 0.80 N/mm²",
                           "Required plate thickness = √(3x0.80x235x235/265) = 22.4 mm: use 25mm",
                           "Factored bending stress in plate = 0.6727x470x(470/2)/(50x50/6) = 178.3 N/mm²",
                           "Factored reaction = 20.00 x 1.4 + 10.00 x 1.6 = 44.00 kN",
                           "K7 (depth factor) = (300/225)^0.11 = 1.03 [§2.10.6]",
                           "Total deflection = 33.3 x 1e8/(205,000 x 2,340) = 6.9 mm"})
    CheckLine(line, bad, checked);
  EXPECT_EQ(checked, 6);
  EXPECT_TRUE(bad.empty()) << bad.front().line;
  // Lines as they used to be printed, whose factors were rounded too far: each is caught.
  for (const char* line : {"Applied bending stress, sm,a = 2.92 x 1000/313 = 9.31 N/mm² OK",
                           "Factored bending stress in plate = 0.70x183x(183/2)/(20x20/6) = 176.5 N/mm²"})
    CheckLine(line, bad, checked);
  EXPECT_EQ(bad.size(), 2u);
}

// One project of many members, drawn from a seeded generator.
std::vector<std::string> ManyMembers(unsigned seed, int count) {
  std::mt19937 gen(seed);
  auto pick = [&gen](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
  auto dec = [](int hundredths) {
    return std::to_string(hundredths / 100) + "." + (hundredths % 100 < 10 ? "0" : "") + std::to_string(hundredths % 100);
  };
  std::vector<std::string> lines = {"\u00F7 Torvex 7 project file created 14 Dec 2026 063129 by  [TX4.4]",
                                    "{Version 7.02}", "", "jl [load entry]=dead/live", "",
                                    "{ITEM DATA [" + std::to_string(count) + " items] }", ""};
  static const char* kSteel[] = {"203x133x25 UB", "254x102x22 UB", "305x165x40 UB", "356x171x51 UB"};
  static const char* kMasonry[] = {"0.5", "0.7", "1.2", "2.86"};
  for (int i = 1; i <= count; ++i) {
    const std::string n = std::to_string(i);
    const bool steel = i % 2 == 1;
    const std::string span = dec(pick(150, 700));
    lines.insert(lines.end(), {"Item " + n + "=" + (steel ? "Steel beam" : "Timber beam") + ": Member " + n, "lz",
                               "l# [Unique ID]=" + std::to_string(5000 + i), "lj [location]=Member " + n,
                               "L: [span]=" + span, ""});
    const auto dead = UDL(1, 'D', dec(pick(50, steel ? 1500 : 400)));
    const auto live = UDL(2, 'L', dec(pick(50, steel ? 1500 : 400)));
    lines.insert(lines.end(), dead.begin(), dead.end());
    lines.insert(lines.end(), live.begin(), live.end());
    if (pick(0, 1) == 1) {
      const auto p = PointLoad(3, 'L', dec(pick(100, steel ? 4000 : 500)), dec(pick(10, 140)));
      lines.insert(lines.end(), p.begin(), p.end());
    }
    lines.insert(lines.end(), kBeamTail.begin(), kBeamTail.end());
    const std::string prefix = steel ? "bb" : "tb";
    auto bearing = [&](int end, bool plate) {
      const std::string k = prefix + std::to_string(end);
      std::vector<std::string> b = {k + "t [bearing type]=" + (plate ? "3 [bearing plate]" : "2 [padstone]"),
                                    k + "m [masonry desc]=", k + "s [masonry strength]=" + kMasonry[pick(0, 3)],
                                    k + "w [width]=" + std::to_string(pick(10, 30) * 10),
                                    k + "l [length]=" + std::to_string(pick(0, 1) == 1 ? pick(10, 60) * 7 : 0),
                                    k + "p [" + (plate ? "plate thickness" : "pad ht") + "]=0"};
      if (!plate) b.push_back(k + "u [unreinf]=1");
      b.push_back(k + "f [load factor]=1.50");
      b.push_back(k + "/=");
      return b;
    };
    std::vector<std::string> design;
    if (steel) {
      design = {"bg [steel grade]=" + std::string(pick(0, 1) == 1 ? "50" : "43"), "b1 [members]=1", "bu [sections]=B",
                "bò [min width]=0", "bó [max width]=500", "be [span eff len]=0", "bl [span mex def]=L/360",
                "bo [check order]=0", "b? [flag %]=99", "bq [show details]=1",
                std::string("bn [check section]=") + kSteel[pick(0, 3)]};
    } else {
      const bool glulam = pick(0, 2) == 0;
      design = TimberLines(std::to_string(pick(0, 1) == 1 ? 47 : 75), glulam ? "?" : std::to_string(pick(6, 12) * 25),
                           glulam ? "GL24h" : "C24", glulam ? 32 : 1, false, pick(1, 2));
      if (glulam)
        design.insert(design.end(), {"tul [Glulam]=1", "tug [Grade]=GL24h", "tuct [Lam count]=3", "tuthk [Lam thickness]=45"});
      design.insert(design.end(), {"", "t/="});
    }
    lines.insert(lines.end(), design.begin(), design.end());
    for (int end = 1; end <= 2; ++end) {
      const auto b = bearing(end, pick(0, 1) == 1);
      lines.insert(lines.end(), b.begin(), b.end());
    }
    lines.insert(lines.end(), kRecalc.begin(), kRecalc.end());
    lines.push_back("");
  }
  lines.push_back("- END OF FILE -");
  return lines;
}

TEST(WorkingMultipliesOut, EverySheetOfTheSampleAndOfSeededMembers) {
  const fs::path dir = txtest::MakeTempDir("working");
  std::vector<TMismatch> bad;
  int checked = 0;
  fs::copy_file(fs::path(TX_SOURCE_DIR) / "data" / "Sample.txv", dir / "Sample.txv");
  txtest::RunProbe(dir / "Sample.txv", dir / "sample");
  CheckSheets(dir / "sample", bad, checked);
  for (unsigned seed : {1u, 2u, 3u}) {
    const std::string name = "Many" + std::to_string(seed);
    txtest::WriteProject(dir / (name + ".txv"), ManyMembers(seed, 16));
    txtest::RunProbe(dir / (name + ".txv"), dir / name);
    CheckSheets(dir / name, bad, checked);
  }
  EXPECT_GT(checked, 200);
  for (const TMismatch& m : bad) ADD_FAILURE() << m.line << "\n  works out to " << m.worked << ", printed " << m.printed;
}

}  // namespace
