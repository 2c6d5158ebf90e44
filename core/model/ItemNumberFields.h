#pragma once
// The number fields of every item kind's project-file lines, each with what it takes: the
// declarations the one reader (core/text/FieldRead.h) reads them by. A reader of an item's
// line takes its field's declaration from here, so that a field declared here is read by it,
// and a field read is declared here.
//
// The fields an item keeps as typed texts (loads, offsets, effective lengths, moments, sizes
// and deflection limits of timber and steel members) are not among them: they are worked out
// by the expression rule of typed fields (core/expr/TypedValue.h) when the item is checked.
#include <string>
#include <vector>

#include "core/text/FieldRead.h"

struct TItemNumberField {
  std::string kind;  // the item's heading in the file ("A column", "Post or stud", ...)
  std::string key;   // the start of the field's line ("alb")
  TFieldDecl decl;
  std::string example;  // a value the field takes, as a file writes it
};

const std::vector<TItemNumberField>& ItemNumberFields();

// The declaration of kind's field key; std::logic_error for a field not declared.
const TFieldDecl& ItemNumberField(const std::string& kind, const std::string& key);

// The longest bearing size (mm) the sizing gives, and a bearing's size field takes.
inline constexpr int kLongestBearingSize = 999999;

// The line key of a timber member's number of members: "t" and the letter U+00F0.
inline constexpr const char* kMembersLineKey = "t\xC3\xB0";

// The items' headings.
inline constexpr const char* kColumnItem = "A column";
inline constexpr const char* kPostItem = "Post or stud";
inline constexpr const char* kBeamItem = "Beam";
inline constexpr const char* kTimberDesignItem = "Timber beam";
