#include "core/model/ItemNumberFields.h"

#include <stdexcept>

namespace {

constexpr double kMaxInt = 2147483647.0;

std::vector<TItemNumberField> Declared() {
  const TFieldDecl k3 = ChoiceField("The load duration factor K3", {1.0, 1.25, 1.5, 1.75});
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
      {kTimberDesignItem, "te", WholeField("The E value", -kMaxInt - 1, kMaxInt), "0"},
      {kTimberDesignItem, "tg", WholeField("The grade number", 0, kMaxInt), "1"},
      {kTimberDesignItem, "tk", k3, "1.25"},
      {kTimberDesignItem, "tuct", WholeField("The lamination count", 0, kMaxInt), "6"},
      {kTimberDesignItem, "tuthk", WholeField("The lamination thickness", 0, kMaxInt), "45"},
      {kTimberDesignItem, "fo", WholeField("The bolt diameter", 0, kMaxInt), "12"},
      {kTimberDesignItem, "fs", WholeField("The bolt offset", 0, kMaxInt), "50"},
  };
}

}  // namespace

const std::vector<TItemNumberField>& ItemNumberFields() {
  static const std::vector<TItemNumberField> fields = Declared();
  return fields;
}

const TFieldDecl& ItemNumberField(const std::string& kind, const std::string& key) {
  for (const TItemNumberField& f : ItemNumberFields())
    if (f.kind == kind && f.key == key) return f.decl;
  throw std::logic_error("no number field " + key + " is declared for " + kind);
}
