/*
 * Builds field declarations and checks a typed text against one, giving a value, a refusal message
 * or a note. ReadField trims the text, reads it through DecimalCommaAsPoint, and refuses values
 * beyond the float range or nonzero ones below FLT_MIN. It then either matches the value against
 * the listed choices or checks it against lo and hi, after which Whole fields round a fraction
 * down with a note and Exact fields refuse it. An empty text reads as 0 and goes through the same
 * checks.
 */
#include "core/text/FieldRead.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "core/text/TextHelpers.h"
#include "core/text/TypedNumberRead.h"
#include "platform/text/DotNumbers.h"

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string Shown(double x) { return FloatToStrMaxDec(6, false, x); }

}  // namespace

TFieldDecl NumberField(const std::string& name, double lo, double hi) {
  TFieldDecl d;
  d.name = name;
  d.lo = lo;
  d.hi = hi;
  return d;
}

TFieldDecl WholeField(const std::string& name, double lo, double hi) {
  TFieldDecl d = NumberField(name, lo, hi);
  d.takes = TFieldTakes::Whole;
  return d;
}

TFieldDecl ChoiceField(const std::string& name, std::vector<double> listed) {
  TFieldDecl d;
  d.name = name;
  d.takes = TFieldTakes::Choice;
  d.listed = std::move(listed);
  return d;
}

TFieldDecl ExactWholeField(const std::string& name, double lo, double hi) {
  TFieldDecl d = NumberField(name, lo, hi);
  d.takes = TFieldTakes::Exact;
  return d;
}

std::string ChoiceTextRefusal(std::string_view text, const std::string& name, const std::vector<std::string>& listed) {
  const std::string t = TrimBlanks(text);
  // An exact match after trimming returns an empty text, meaning accepted.
  for (const std::string& l : listed)
    if (t == l) return {};
  std::string takes;
  for (std::size_t i = 0; i < listed.size(); ++i)
    takes += (i == 0 ? "\"" : i + 1 == listed.size() ? " or \"" : ", \"") + listed[i] + "\"";
  return name + " " + Quoted(t) + " is not one of " + takes;
}

bool ReadNumberText(std::string_view text, double& value) {
  const std::string t = DecimalCommaAsPoint(TrimBlanks(text));
  double v = 0;
  if (!txp::ReadDotNumber(t, v)) return false;
  value = v;
  return true;
}

bool ReadTypedNumber(std::string_view typed, double& value) {
  double v = 0;
  // A non-finite result is refused as well.
  if (!txp::ReadDotNumber(LocalToDotNumber(TrimBlanks(typed)), v) || !std::isfinite(v)) return false;
  value = v;
  return true;
}

TFieldRead ReadField(std::string_view text, const TFieldDecl& field) {
  TFieldRead r;
  const std::string t = TrimBlanks(text);
  const std::string what = field.name + " " + Quoted(t);
  // Each refusal resets the value to 0 and names the field and the trimmed text.
  auto refuse = [&](const std::string& why) {
    r.value = 0;
    r.refusal = what + " " + why;
    return r;
  };
  double v = 0;
  if (!t.empty() && !ReadNumberText(t, v)) return refuse("is not a number");
  if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) return refuse("is too large a number to work with");
  if (v != 0 && std::fabs(v) < FLT_MIN) return refuse("is too small a number to work with: enter 0 or a larger value");
  if (field.takes == TFieldTakes::Choice) {
    for (double x : field.listed)
      if (std::fabs(x - v) <= 1e-9 * std::max(1.0, std::fabs(x))) {
        r.value = x;
        return r;
      }
    // Whole values are listed whole ("43, 50"), others with two decimals ("1.00, 1.25").
    const bool whole = std::all_of(field.listed.begin(), field.listed.end(), [](double x) { return x == std::trunc(x); });
    std::string listed;
    for (double x : field.listed) listed += (listed.empty() ? "" : ", ") + FloatToStrDec(whole ? 0 : 2, false, x);
    return refuse("is not one of " + listed);
  }
  // Choice fields have returned already, so their lo and hi are never used.
  if (v < field.lo || v > field.hi)
    return refuse("lies outside " + Shown(field.lo) + " to " + Shown(field.hi));
  if (field.takes == TFieldTakes::Exact && v != std::trunc(v)) return refuse("is not a whole number");
  if (field.takes == TFieldTakes::Whole && v != std::trunc(v)) {
    // Rounding goes down, so -1.5 becomes -2; with lo 0.5, a typed 0.7 floors to 0, below lo, and
    // is refused.
    const double kept = std::floor(v);
    if (kept < field.lo) return refuse("is not a whole number");
    r.note = field.name + " " + t + " is read as " + Shown(kept) + ": it is kept in whole numbers";
    v = kept;
  }
  r.value = v;
  return r;
}
