// A value of 400 digits in a field of each kind a member reads from its lines (a number
// field, a load or position kept as a text, a whole number of an option line), written in a
// project as project_probe opens it: the member is not worked out, its sheet names the field
// and the text as written, no box speaks of an internal message or a command it could not
// process, and the saved project holds the line as it was written, which opens again to the
// same sheets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProbeCase.h"

using namespace txtest::probecase;

namespace {

const std::string k400(400, '9');

std::vector<std::string> SteelBeam() {
  return Join({{"Item 1=Steel beam: Beam S", "lz", "l# [Unique ID]=4001", "lj [location]=Beam S", "L: [span]=4.000"},
               UDL(1, 'D', "4"), UDL(2, 'L', "6"), PointLoad(3, 'D', "6", "2"),
               {"lg [options]=", "bg [steel grade]=43", "b1 [members]=1", "bu [sections]=BC", "be [span eff len]=1.0L",
                "bl [span mex def]=L/360"},
               kRecalc});
}

std::vector<std::string> Column() {
  return {"Item 1=A column: Grid C3", "az", "a# [Unique ID]=4004", "aj [location]=Grid C3",
          "au [use section types]=C", "ag [steel grade]=43", "aln [load name]=floor", "ald [dead]=100",
          "all [live]=50", "alo [offset]=100", "alp [position]=1", "alb [length]=4.000", "ala [length above]=0",
          "aex [eff length x]=1.0L", "aey [eff length y]=0.85L", "ab [base]=1", "aw [factor loads]=1.6",
          "af [conc fcu]=30.0", "at [plate thick]=20", "ax [base dim1]=300", "ay [base dim2]=300",
          "a? [flag %]=99", "ac [recalc now]"};
}

std::vector<std::string> Post() {
  return {"Item 1=Post or stud", "t# [Unique ID]=4005", "tj [location]=Post P1", "tl [length]=2.400",
          "tln [load name]=own", "tld [dead]=6", "tll [live]=3", "tlo [offset]=25", "tlp [position]=1",
          "tb [width]=100", "td [depth]=100", "tw [wet]=0", "tg [grade number]=1", "tn [grade]=C24",
          "tk [k3 value]=1.25", "t\u00F0 [members]=1", "tx [le xx]=1.0L", "ty [le yy]=0.85L", "tq [details]=1",
          "t? [flag %]=99", "t/=", "t!"};
}

// lines with the value of the field key's line replaced by value.
std::vector<std::string> With(std::vector<std::string> lines, const std::string& key, const std::string& value) {
  for (std::string& l : lines)
    if (l.rfind(key, 0) == 0 && l.size() > key.size() && (l[key.size()] == ' ' || l[key.size()] == '['))
      l = l.substr(0, l.find('=') + 1) + value;
  return lines;
}

struct TRow {
  const char* name;
  std::vector<std::string> item;
  std::string line;  // the field's line as written, as the saved file must hold it
  std::string said;  // what the sheet says, the field named, before the text
};

}  // namespace

TEST(TooLargeValuesNamed, EachMemberNamesTheFieldAndKeepsItsTextAsWritten) {
  const std::vector<TRow> rows = {
      {"beam span", With(SteelBeam(), "L:", k400), "L: [span]=" + k400, "The span \""},
      {"beam load", With(SteelBeam(), "ld1w1", k400), "ld1w1 [load]=" + k400, "Load 1: Loading w1 \""},
      {"beam load position", With(SteelBeam(), "ld3x1", k400), "ld3x1 [start pos]=" + k400,
       "Load 3: Start x1 \""},
      {"beam print options", With(SteelBeam(), "lp", k400), "lp [print ops]=" + k400, "The print options \""},
      {"column length", With(Column(), "alb", k400), "alb [length]=" + k400, "The column length \""},
      {"column section families", With(Column(), "au", k400), "au [use section types]=" + k400,
       "The section families \""},
      {"column base", With(Column(), "ab", k400), "ab [base]=" + k400, "The base (1 with a base plate, 0 without) \""},
      {"column flag", With(Column(), "a?", k400), "a? [flag %]=" + k400, "The flag percentage \""},
      {"post load", With(Post(), "tld", k400), "tld [dead]=" + k400, "the dead load \""},
      {"post length", With(Post(), "tl", k400), "tl [length]=" + k400, "The post length \""},
      {"post flag", With(Post(), "t?", k400), "t? [flag %]=" + k400, "The flag percentage \""},
  };
  for (const TRow& r : rows) {
    TCase c{r.name, true, r.item,
            {{"item1.txt", r.said + k400 + "\""}, {"saved", r.line + "\r\n"}},
            {{"box", "internal message"}, {"box", "could not be processed"}}};
    RunCase(c, {{"saved", r.line + "\r\n"}});
  }
}
