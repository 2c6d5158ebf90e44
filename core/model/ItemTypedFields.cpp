#include "core/model/ItemTypedFields.h"

#include <stdexcept>

#include "core/model/ItemNumberFields.h"

namespace {

// What each form of typed field takes.
TTypedDecl Expression(const std::string& name) { return {name, '\0', "", false}; }
TTypedDecl InTermsOf(const std::string& name, char symbol) { return {name, symbol, "", false}; }
TTypedDecl DeflectionLimit(const std::string& name) { return {name, 'L', "mm", false}; }
// A size in mm, as the standard size lists give it ("72mm") or as a design chose it ("? 195").
TTypedDecl Size(const std::string& name) { return {name, '\0', "mm", true}; }

std::vector<TItemTypedField> Declared() {
  return {
      // A beam's loads and positions: L is the span (the load's own rule writes it in); a
      // position the load corrected carries the "?" mark ("?1") and reads on.
      {kBeamItem, "ld1w1", {"Loading w1", 'L', "", true}, "4", true},
      // A steel beam: L the length the effective length is worked for (the rule of the
      // check writes D, the section's depth, in too), the deflection limit in mm. A
      // cantilever's effective length and limit (bf1, bf2, bm1, bm2) are read by the span's.
      {kSteelDesignItem, "be", InTermsOf("The effective length", 'L'), "4.000"},
      {kSteelDesignItem, "bl", DeflectionLimit("The deflection limit"), "14"},
      // A timber beam; a cantilever's limit (tm1, tm2) is read by the span's.
      {kTimberDesignItem, "tb", Size("The width"), "75"},
      {kTimberDesignItem, "td", Size("The depth"), "225"},
      {kTimberDesignItem, "tl", DeflectionLimit("The span deflection limit"), "14"},
      {kTimberDesignItem, "fb", Size("The flitch plate thickness"), "10"},
      {kTimberDesignItem, "fd", InTermsOf("The flitch plate depth", 'D'), "200"},
      // A column: L its length below.
      {kColumnItem, "ald", InTermsOf("the dead load", 'L'), "100", true},
      {kColumnItem, "all", InTermsOf("the live load", 'L'), "50", true},
      {kColumnItem, "alo", Expression("the offset"), "100"},
      // An older file's reaction at one of the column's faces (1 to 4) and its live part:
      // a load's dead and live parts, saved in the load's own lines.
      {kColumnItem, "ar1D", InTermsOf("the dead load", 'L'), "20", true, "ald"},
      {kColumnItem, "ar1L", InTermsOf("the live load", 'L'), "10", true, "all"},
      {kColumnItem, "aex", InTermsOf("The effective length Lex", 'L'), "4.000"},
      {kColumnItem, "aey", InTermsOf("The effective length Ley", 'L'), "3.400"},
      {kColumnItem, "ampx", Expression("The user moment about the x-x axis"), "2"},
      {kColumnItem, "ampy", Expression("The user moment about the y-y axis"), "1"},
      // A post: L its length, W its axial load.
      {kPostItem, "tld", InTermsOf("the dead load", 'L'), "6", true},
      {kPostItem, "tll", InTermsOf("the live load", 'L'), "3", true},
      {kPostItem, "tlo", Expression("the offset"), "25"},
      // An older file's axial load and its live part: a load's dead and live parts.
      {kPostItem, "ta", InTermsOf("the dead load", 'L'), "5", true, "tld"},
      {kPostItem, "tal", InTermsOf("the live load", 'L'), "2", true, "tll"},
      {kPostItem, "tb", Size("Post/stud width"), "100"},
      {kPostItem, "td", Size("Post/stud depth"), "100"},
      {kPostItem, "tmx", InTermsOf("The added moment about the x-x axis", 'W'), "0.5"},
      {kPostItem, "tmy", InTermsOf("The added moment about the y-y axis", 'W'), "0.2"},
      {kPostItem, "tx", InTermsOf("The effective length Lx", 'L'), "2.400"},
      {kPostItem, "ty", InTermsOf("The effective length Ly", 'L'), "2.000"},
  };
}

}  // namespace

const std::vector<TItemTypedField>& ItemTypedFields() {
  static const std::vector<TItemTypedField> fields = Declared();
  return fields;
}

const TTypedDecl& ItemTypedField(const std::string& kind, const std::string& key) {
  for (const TItemTypedField& f : ItemTypedFields())
    if (f.kind == kind && f.key == key) return f.decl;
  throw std::logic_error("no typed field " + key + " is declared for " + kind);
}

TTypedDecl Named(const TTypedDecl& decl, const std::string& name) {
  TTypedDecl d = decl;
  d.name = name;
  return d;
}
