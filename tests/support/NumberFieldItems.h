#pragma once
// The project the tables of number fields write their cases into: one member of each kind,
// each alone (no load brought forward), every number field declared for it
// (core/model/ItemNumberFields.h) written on its own line.
#include <map>
#include <string>
#include <vector>

#include "ProbeCase.h"
#include "core/model/ItemNumberFields.h"
#include "core/model/ItemTypedFields.h"

namespace txtest::numberfields {

using namespace txtest::probecase;

// Both ends of a beam on a padstone, every number field of a bearing written (prefix "bb" for
// a steel beam's lines, "tb" for a timber beam's).
inline std::vector<std::string> Bearings(const std::string& prefix) {
  std::vector<std::string> lines;
  for (const char* end : {"1", "2"}) {
    const std::string p = prefix + end;
    lines.insert(lines.end(), {p + "t [bearing type]=2 [padstone]", p + "m [masonry desc]=", p + "s [masonry strength]=0.7",
                               p + "w [width]=100", p + "l [length]=300", p + "p [pad ht]=150", p + "u [unreinf]=0",
                               p + "f [load factor]=1.55", p + "/="});
  }
  return lines;
}

// One member of each kind, each alone (no load brought forward), every number field written
// (a column's and a post's older load lines among them).
inline std::vector<std::string> SteelBeam() {
  return Join({{"Item 1=Steel beam: Beam S", "lz", "l# [Unique ID]=4001", "lj [location]=Beam S", "L: [span]=4.000"},
               UDL(1, 'D', "4"), UDL(2, 'L', "6"), {"lg [options]=", "bg [steel grade]=43", "b1 [members]=1",
               "bu [sections]=BC", "b\u00F2 [min width]=0", "b\u00F3 [max width]=0", "be [span eff len]=1.0L",
               "bl [span mex def]=L/360", "b? [flag %]=99"}, Bearings("bb"), kRecalc});
}

inline std::vector<std::string> FlitchBeam() {
  return Join({{"Item 2=Timber beam: Beam F", "lz", "l# [Unique ID]=4002", "lj [location]=Beam F", "L: [span]=3.000"},
               UDL(1, 'D', "2"), UDL(2, 'L', "3"), {"lg [options]="}, TimberLines("75", "225", "C24", 1, false, 1),
               {"tf [is flitch beam]", "fb [plate width]=10", "fd [plate depth]=200",
                "fo [bolt diameter]=12", "fs [bolt offset]=50"},
               Bearings("tb"), kRecalc});
}

inline std::vector<std::string> GlulamBeam() {
  return Join({{"Item 3=Timber beam: Beam G", "lz", "l# [Unique ID]=4003", "lj [location]=Beam G", "L: [span]=5.000"},
               UDL(1, 'D', "2"), UDL(2, 'L', "3"), {"lg [options]="}, TimberLines("90", "360", "GL28h", 34, false, 1),
               {"tul [Glulam]=1", "tug [Grade]=GL28h", "tuct [Lam count]=8", "tuthk [Lam thickness]=45"}, kRecalc});
}

inline std::vector<std::string> Column() {
  return {"Item 4=A column: Grid C3", "az", "a# [Unique ID]=4004", "aj [location]=Grid C3",
          "au [use section types]=C", "ag [steel grade]=43", "aao [own weight]=0.5", "aaf [factor]=1.6",
          "aln [load name]=floor", "ald [dead]=100", "all [live]=50", "alo [offset]=100", "alp [position]=1",
          "ar1D [reaction]=20", "ar1L [reaction live]=10",
          "alb [length]=4.000", "ala [length above]=1.500", "aex [eff length x]=1.0L", "aey [eff length y]=0.85L",
          "ampx [additional moments]=2", "ampy [additional moments]=1", "aq [show details]=Y", "ao [sel min weight]=1", "ap [printops]=64", "ab [base]=1", "aw [factor loads]=1.6",
          "af [conc fcu]=30.0", "at [plate thick]=20", "ax [base dim1]=300", "ay [base dim2]=300", "a/=",
          "a? [flag %]=99", "ac [recalc now]"};
}

inline std::vector<std::string> Post() {
  return {"Item 5=Post or stud", "t# [Unique ID]=4005", "tj [location]=Post P1", "tl [length]=2.400",
          "tln [load name]=own", "tld [dead]=6", "tll [live]=3", "tlo [offset]=25", "tlp [position]=1",
          "ta [axial load]=5", "tal [axial live]=2",
          "tb [width]=100", "td [depth]=100", "tw [wet]=0", "tg [grade number]=1", "tn [grade]=C24",
          "tk [k3 value]=1.25", "tmj[Add moment desc]=", "tmx[x moment]=0", "tmy[y moment]=0",
          "t\u00F0 [members]=1", "tx [le xx]=1.0L", "ty [le yy]=0.85L", "tq [details]=1", "tp [print ops]=128",
          "t? [flag %]=99", "t/=",
          "t!"};
}

inline std::vector<std::vector<std::string>> Items() { return {SteelBeam(), FlitchBeam(), GlulamBeam(), Column(), Post()}; }

// The items in which each kind's fields are looked for, first to last.
inline const std::map<std::string, std::vector<int>>& ItemsOfKind() {
  static const std::map<std::string, std::vector<int>> kinds = {
      {kBeamItem, {0}}, {kSteelDesignItem, {0}}, {kTimberDesignItem, {1, 2}}, {kColumnItem, {3}}, {kPostItem, {4}}};
  return kinds;
}

inline bool IsLineOf(const std::string& line, const std::string& key) {
  return line.rfind(key, 0) == 0 && line.size() > key.size() &&
         (line[key.size()] == ' ' || line[key.size()] == '[' || line[key.size()] == '=');
}

// The project's opening lines, before its items.
inline std::vector<std::string> ProjectHead() {
  return {"\u00F7 Torvex 7 project file created 14 Dec 2026 063129 by  [TX4.4]", "{Version 7.02}", "",
          "jl [load entry]=dead/live", "", "{ITEM DATA}", ""};
}

}  // namespace txtest::numberfields
