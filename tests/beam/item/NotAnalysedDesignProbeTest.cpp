// End to end through project_probe (the program's line queue, dispatcher and items): a steel
// or timber beam read with a span or a load outside what a beam is analysed with is not
// designed. Its design sheet says so and shows no figure of a design (no stress, no "OK", no
// flitch plate, no cantilever), it gives no checking values, nothing stops the reading, and
// the saved project keeps the beam's design kind and data as they were read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ProbeRun.h"
#include "TestEnvironment.h"

namespace fs = std::filesystem;

using txtest::Has;
using txtest::ReadText;
using txtest::RunProbe;
using txtest::WriteProject;

namespace {

struct NotAnalysedCase {
  const char* name;
  const char* kind;    // the item line's kind
  const char* span;    // the span line's value
  const char* load;    // the load's value
  const char* design;  // "steel" or "timber": the design files the probe writes
  const char* reason;  // what the beam's sheet says
};

const NotAnalysedCase kCases[] = {
    {"steel_span", "Steel beam", "999999", "2", "steel", "is beyond the longest span analysed (100 m.)"},
    {"steel_load", "Steel beam", "4.000", "1e39", "steel", "Loading w1 \"1e39\" cannot be read"},
    {"steel_negative", "Steel beam", "-5.000", "2", "steel", "is below 0"},
    {"timber_span", "Timber beam", "150", "2", "timber", "is beyond the longest span analysed (100 m.)"},
    {"timber_negative", "Timber beam", "-5.000", "2", "timber", "is below 0"},
};

std::vector<std::string> Project(const NotAnalysedCase& c) {
  std::vector<std::string> lines = txtest::ProjectHeader("total");
  lines.insert(lines.end(), {std::string("Item 1=") + c.kind + ": Odd", "lz", "l# [Unique ID]=3001", "lj [location]=Odd",
                             std::string("L: [span]=") + c.span, "ld1UT [new load]", "ld1de [load desc]=roof",
                             std::string("ld1w1 [load]=") + c.load, "lg [options]=", ""});
  if (std::string(c.design) == "steel") {
    lines.insert(lines.end(), {"bg [steel grade]=43", "b1 [members]=1", "bl [span mex def]=L/360",
                               "bo [check order]=0", "bn [check section]=203x133x25 UB"});
  } else {
    // A flitched beam: a design would show its plate.
    lines.insert(lines.end(), {"tb [width]=2No 47", "td [depth]=?", "tg [grade number]=1", "tn [grade]=C24",
                               "tl [span max def]=0.003L", "tw [wet]=0", "tq [details]=1", "t\u00f0 [number of members]=2",
                               "tf [is flitch beam]", "fb [plate width]=10", "fd [plate depth]=D-25",
                               "fo [bolt diameter]=12", "fs [bolt offset]=50"});
  }
  lines.insert(lines.end(), {"lp [print ops]=4", "lv [recalculate]", "- END OF FILE -"});
  return lines;
}

}  // namespace

TEST(NotAnalysedDesignProbe, ABeamThatIsNotAnalysedShowsNoDesignAndKeepsItsData) {
  for (const NotAnalysedCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = txtest::MakeTempDir(std::string("notanalysed_") + c.name);
    WriteProject(dir / "Odd.txv", Project(c));
    RunProbe(dir / "Odd.txv", dir / "out");  // the box about the beam makes the exit status 1
    const std::string problems = ReadText(dir / "out.stderr");
    EXPECT_TRUE(Has(problems, "Item 1: beam not analysed")) << problems;
    EXPECT_TRUE(Has(problems, c.reason)) << problems;
    EXPECT_FALSE(Has(problems, "calculation error")) << problems;
    EXPECT_FALSE(Has(problems, "calc error")) << problems;

    const std::string beam = ReadText(dir / "out" / "item1.txt");
    EXPECT_TRUE(Has(beam, "NOT ANALYSED")) << beam;
    const std::string design = std::string("item1.") + c.design;
    for (const char* file : {".txt", ".print.txt"}) {
      const std::string sheet = ReadText(dir / "out" / (design + file));
      EXPECT_TRUE(Has(sheet, "Member not designed: the beam is not analysed")) << file << "\n" << sheet;
      for (const char* figure : {"N/mm", " OK", "flitch", "cantilever", "deflection", "Use "})
        EXPECT_FALSE(Has(sheet, figure)) << figure << " in " << file << "\n" << sheet;
    }
    std::string qa;
    for (const auto& e : fs::directory_iterator(dir / "out"))
      if (e.path().extension() == ".ini") qa = ReadText(e.path());
    for (const char* value : {"Steel fbc", "Steel fs", "Timber fbc", "Timber fs", "deflection="})
      EXPECT_FALSE(Has(qa, value)) << value << "\n" << qa;

    // Saved as read: the kind, the span and the design's data.
    const std::string saved = txp::DecodeWin1252(ReadText(dir / "out" / "Odd.txv"));
    EXPECT_TRUE(Has(saved, std::string("Item 1=") + c.kind + ": Odd")) << saved;
    EXPECT_TRUE(Has(saved, std::string("ld1w1 [load]=") + c.load)) << saved;
    EXPECT_TRUE(Has(saved, std::string(c.design) == "steel" ? "bn [check section]=203x133x25 UB" : "tn [grade]=C24"))
        << saved;
  }
}
