// The declared fields of every item kind (core/model/ItemNumberFields.h for numbers, whole
// numbers, choices and bearings; core/model/ItemTypedFields.h for typed texts), checked as a
// set: each field is declared once, and the example the field tables of the project tests
// build every row from is one its own declaration reads, while the same example with a letter
// after it is refused with the field named.
//
// TX_FIELD_TABLE=<path> also writes the declarations as a Markdown table to path: item kind,
// key, name and what the field takes, one field a row.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/expr/TypedValue.h"
#include "core/model/ItemNumberFields.h"
#include "core/model/ItemTypedFields.h"
#include "core/text/FieldRead.h"
#include "core/text/TextHelpers.h"

namespace {

std::string Num(double v) {
  if (v <= -3.4e38) return "any";
  if (v >= 3.4e38) return "any";
  return FloatToStrMaxDec(6, false, v);
}

// What a number, whole-number or choice field takes, in words.
std::string Takes(const TFieldDecl& d) {
  std::string range;
  if (d.lo > -3.4e38 || d.hi < 3.4e38) range = " from " + Num(d.lo) + " to " + Num(d.hi);
  switch (d.takes) {
    case TFieldTakes::Number: return "a number" + range;
    case TFieldTakes::Whole: return "a whole number" + range;
    case TFieldTakes::Exact: return "a whole number, no fraction" + range;
    case TFieldTakes::Choice: {
      std::string listed;
      for (std::size_t i = 0; i < d.listed.size(); ++i) listed += (i == 0 ? "" : ", ") + Num(d.listed[i]);
      return "one of " + listed;
    }
  }
  return {};
}

// What a typed field takes, in words.
std::string Takes(const TItemTypedField& f) {
  const TTypedDecl& d = f.decl;
  std::string t = "an expression";
  switch (d.symbol) {
    case 'L': t += d.unit == "mm" ? " with L (the span, mm)" : " with L (a length, m)"; break;
    case 'W': t += " with W (the axial load, kN)"; break;
    case 'D': t += " with D (the timber depth, mm)"; break;
    default: break;
  }
  if (!d.unit.empty()) t += "; may end in " + d.unit;
  if (d.marker) t += "; may start with the mark \"?\"";
  if (f.reference) t += "; or a reference to a reaction (\"#1R1\", \"#1R1D\")";
  return t;
}

std::string Cell(std::string s) {
  for (std::size_t at = s.find('|'); at != std::string::npos; at = s.find('|', at + 2)) s.replace(at, 1, "\\|");
  return s;
}

}  // namespace

TEST(ItemFieldTable, EveryFieldIsDeclaredOnceAndReadsItsExampleWholeAndRefusesItWithALetterAfter) {
  std::set<std::pair<std::string, std::string>> seen;
  for (const TItemNumberField& f : ItemNumberFields()) {
    SCOPED_TRACE(f.kind + " " + f.key);
    EXPECT_TRUE(seen.insert({f.kind, f.key}).second) << "declared twice";
    EXPECT_FALSE(f.decl.name.empty());
    const TFieldRead plain = ReadField(f.example, f.decl);
    EXPECT_TRUE(plain.Ok() && plain.note.empty()) << plain.refusal << plain.note;
    const TFieldRead lettered = ReadField(f.example + "x", f.decl);
    EXPECT_FALSE(lettered.Ok());
    EXPECT_NE(lettered.refusal.find(f.decl.name), std::string::npos) << lettered.refusal;
  }
  for (const TItemTypedField& f : ItemTypedFields()) {
    SCOPED_TRACE(f.kind + " " + f.key);
    EXPECT_TRUE(seen.insert({f.kind, f.key}).second) << "declared twice";
    EXPECT_FALSE(f.decl.name.empty());
    const TTypedValue plain = ReadTypedValue(f.example, f.decl, 1);
    EXPECT_TRUE(plain.Ok()) << plain.refusal;
    const TTypedValue lettered = ReadTypedValue(f.example + "x", f.decl, 1);
    EXPECT_FALSE(lettered.Ok());
    EXPECT_NE(lettered.refusal.find(f.decl.name + " \"" + f.example + "x\""), std::string::npos) << lettered.refusal;
  }

  const char* path = std::getenv("TX_FIELD_TABLE");
  if (path == nullptr) return;
  std::ofstream out(path, std::ios::binary);
  ASSERT_TRUE(out) << path;
  out << "| item kind | key | name | takes | example |\n|---|---|---|---|---|\n";
  for (const TItemNumberField& f : ItemNumberFields())
    out << "| " << Cell(f.kind) << " | `" << f.key << "` | " << Cell(f.decl.name) << " | " << Cell(Takes(f.decl))
        << " | `" << f.example << "` |\n";
  for (const TItemTypedField& f : ItemTypedFields())
    out << "| " << Cell(f.kind) << " | `" << f.key << "` | " << Cell(f.decl.name) << " | " << Cell(Takes(f))
        << " | `" << f.example << "` |\n";
  ASSERT_TRUE(out.good()) << path;
}
