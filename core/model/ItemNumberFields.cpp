#include "core/model/ItemNumberFields.h"

#include <stdexcept>
#include <utility>

namespace {

constexpr double kMaxInt = 2147483647.0;

// The whole-number and choice fields every member writes (its unique id, print options and
// flag percentage), and the steel members' own: read whole, never by their leading digits.
std::vector<TItemNumberField> WholeAndChoiceFields() {
  const TFieldDecl id = WholeField("The unique id", 0, kMaxInt);
  const TFieldDecl print = WholeField("The print options", 0, kMaxInt);
  const TFieldDecl flag = WholeField("The flag percentage", 0, 100);
  const TFieldDecl wet = ChoiceField("The wet flag (1 wet, 0 dry)", {0, 1});
  const TFieldDecl details = ChoiceField("The details flag (1 shown, 0 not)", {0, 1});
  return {
      {kBeamItem, "l#", id, "4001"},
      {kBeamItem, "lp", print, "4"},
      {kBeamItem, "b?", flag, "99"},
      {kBeamItem, "b\u00F2", WholeField("The least section width", 0, kMaxInt), "0"},
      {kBeamItem, "b\u00F3", WholeField("The greatest section width", 0, kMaxInt), "0"},
      {kTimberDesignItem, "t?", flag, "99"},
      {kTimberDesignItem, "tw", wet, "1"},
      {kTimberDesignItem, "tq", details, "1"},
      {kColumnItem, "a#", id, "4004"},
      {kColumnItem, "ap", print, "64"},
      {kColumnItem, "a?", flag, "99"},
      {kColumnItem, "ab", ChoiceField("The base (1 with a base plate, 0 without)", {0, 1}), "1"},
      {kColumnItem, "ag", ChoiceField("The steel grade", {43, 50}), "43"},
      // An earlier file's set of section families, a bit for each (the letters are read as
      // the codes they are).
      {kColumnItem, "au", ExactWholeField("The section families", 0, 255), "38"},
      {kColumnItem, "ao", ChoiceField("The section order (0 check, 1 select by weight, 2 by depth)", {0, 1, 2}), "1"},
      {kPostItem, "t#", id, "4005"},
      {kPostItem, "tp", print, "128"},
      {kPostItem, "t?", flag, "99"},
      {kPostItem, "tw", wet, "1"},
      {kPostItem, "tq", details, "1"},
  };
}

// The number fields of a beam's bearings, each end's (prefix "bb" for a steel beam's lines,
// "tb" for a timber beam's): the type (0 none, 1 user-defined, 2 a padstone, 3 a bearing
// plate; the writer puts the type's name after its number, "2 [padstone]"), whether a
// padstone is unreinforced (1) or not (0), sizes in whole millimetres up to the longest the
// sizing gives, the masonry strength and the load factor (whose range is its reader's:
// outside it the factor is put right and said).
void AddBearingFields(std::vector<TItemNumberField>& fields, const char* kind, const std::string& prefix) {
  for (const char* end : {"1", "2"}) {
    const std::string name = std::string("Bearing R") + end + ": the ";
    const std::string p = prefix + end;
    fields.push_back({kind, p + "t", ChoiceField(name + "type", {0, 1, 2, 3}), "2"});
    fields.push_back({kind, p + "u", ChoiceField(name + "unreinforced padstone (1 yes, 0 no)", {0, 1}), "0"});
    fields.push_back({kind, p + "w", WholeField(name + "width", 0, kLongestBearingSize + 0.999999), "100"});
    fields.push_back({kind, p + "l", WholeField(name + "length", 0, kLongestBearingSize + 0.999999), "300"});
    fields.push_back({kind, p + "p", WholeField(name + "height", 0, kLongestBearingSize + 0.999999), "150"});
    fields.push_back({kind, p + "s", NumberField(name + "masonry strength"), "0.7"});
    fields.push_back({kind, p + "f", NumberField(name + "load factor"), "1.55"});
  }
}

std::vector<TItemNumberField> Declared() {
  const TFieldDecl k3 = ChoiceField("The load duration factor K3", {1.0, 1.25, 1.5, 1.75});
  // 0 a load-sharing system, else the members acting together: a fraction is no count (taken
  // down, 0.5 would make one member a load-sharing system), so the counts are listed.
  const TFieldDecl members = ChoiceField("The number of members", {0, 1, 2, 3, 4});
  // Lengths take any number: one below 0 is refused by the item's own check, which says so.
  return {
      {kBeamItem, "L:", NumberField("The span"), "4.000"},
      {kColumnItem, "alb", NumberField("The column length"), "4.000"},
      {kColumnItem, "ala", NumberField("The length above"), "1.500"},
      {kColumnItem, "af", NumberField("The concrete strength fcu"), "30.0"},
      {kColumnItem, "aw", NumberField("The factor of the loads on the base"), "1.6"},
      {kColumnItem, "aaf", NumberField("The factor of the loads on the base"), "1.6"},
      {kColumnItem, "aao", NumberField("The own weight"), "0.5"},
      {kColumnItem, "at", WholeField("The base plate thickness T", 0, kMaxInt), "20"},
      {kColumnItem, "ax", WholeField("The base plate breadth B", 0, kMaxInt), "300"},
      {kColumnItem, "ay", WholeField("The base plate depth D", 0, kMaxInt), "300"},
      {kPostItem, "tl", NumberField("The post length"), "2.400"},
      {kPostItem, "tg", WholeField("The grade number", 0, kMaxInt), "1"},
      {kPostItem, "tk", k3, "1.25"},
      {kPostItem, kMembersLineKey, members, "1"},
      {kTimberDesignItem, "te", WholeField("The E value", -kMaxInt - 1, kMaxInt), "0"},
      {kTimberDesignItem, "tg", WholeField("The grade number", 0, kMaxInt), "1"},
      {kTimberDesignItem, "tk", k3, "1.25"},
      {kTimberDesignItem, kMembersLineKey, members, "1"},
      {kTimberDesignItem, "tuct", WholeField("The lamination count", 0, kMaxInt), "6"},
      {kTimberDesignItem, "tuthk", WholeField("The lamination thickness", 0, kMaxInt), "45"},
      {kTimberDesignItem, "fo", WholeField("The bolt diameter", 0, kMaxInt), "12"},
      {kTimberDesignItem, "fs", WholeField("The bolt offset", 0, kMaxInt), "50"},
  };
}

}  // namespace

const std::vector<TItemNumberField>& ItemNumberFields() {
  static const std::vector<TItemNumberField> fields = [] {
    std::vector<TItemNumberField> all = Declared();
    for (TItemNumberField& f : WholeAndChoiceFields()) all.push_back(std::move(f));
    AddBearingFields(all, kBeamItem, "bb");
    AddBearingFields(all, kTimberDesignItem, "tb");
    return all;
  }();
  return fields;
}

const TFieldDecl& ItemNumberField(const std::string& kind, const std::string& key) {
  for (const TItemNumberField& f : ItemNumberFields())
    if (f.kind == kind && f.key == key) return f.decl;
  throw std::logic_error("no number field " + key + " is declared for " + kind);
}
