#pragma once
// The typed fields of every item kind's project-file lines: the texts an item keeps as the
// user wrote them (loads, offsets, effective lengths, added moments, sizes, deflection limits)
// and works out when it is checked, each with what it takes. The check of a field reads it by
// its declaration here (ReadTypedValue, core/expr/TypedValue.h), so that a text is read whole
// by what its field takes or refused with the field named.
//
// What the symbols stand for: L in a load or an offset of a column or a post is the member's
// length (m); in an effective length, the length it is worked for (m); in a deflection limit,
// the span or the cantilever (mm). W in a post's added moment is its axial load (kN); no other
// field takes W. D in a flitch plate's depth is the timber depth (mm). A deflection limit may
// be given in millimetres ("14mm"); a timber member's size may too, as the standard size
// lists give it ("72mm"), and may carry the "?" a design writes before a size it chose
// ("? 195"). A reference to another item's reaction (a beam's point
// load, a column's or a post's load, "#1R1D") is read by the link's own rule before any of
// these, and is whole or refused there.
#include <string>
#include <vector>

#include "core/expr/TypedValue.h"
#include "core/model/ItemNumberFields.h"

struct TItemTypedField {
  std::string kind;     // the item's heading in the file ("A column", ...)
  std::string key;      // the start of the field's line ("aex")
  TTypedDecl decl;
  std::string example;  // a value the field takes, as a file writes it
  bool reference = false;  // a reference to another item's reaction ("#1R1D") is taken too
  // An older file's line read as another field ("ar1D", a column's reaction at face 1, is
  // read as a load's dead part): the key of the line the field is saved in; empty: its own.
  std::string savedAs = {};
};

const std::vector<TItemTypedField>& ItemTypedFields();

// The declaration of kind's typed field key; std::logic_error for a field not declared.
const TTypedDecl& ItemTypedField(const std::string& kind, const std::string& key);

// The declaration with the name a message gives it where the field's name is the item's own
// (a load named by its description): "Load floor: the dead load".
TTypedDecl Named(const TTypedDecl& decl, const std::string& name);

// The steel design of a beam (its lines follow the beam's own).
inline constexpr const char* kSteelDesignItem = "Steel beam";
