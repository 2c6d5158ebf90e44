#pragma once
// An item's number field read from its line (ReadField, core/text/FieldRead.h): the value,
// or the text kept as written among the item's refused fields. A whole-number field given a
// fraction is worked with as kept, and the user told once, the item and field named.
#include <cstddef>
#include <exception>
#include <string>
#include <vector>


class TBaseItem;

// kind, key: the item's heading and the field's line key ("A column", "alb"), by which the
// field is declared (core/model/ItemNumberFields.h). True and value set when read; false,
// value 0 and the field refused otherwise.
bool ReadItemField(TBaseItem& item, const std::string& kind, const std::string& key, const std::string& text,
                   double& value);

// ReadItemField of a whole-number field (its declaration a whole number or a choice of whole
// numbers): true and value set when read; false and value left as it was otherwise.
bool ReadItemWhole(TBaseItem& item, const std::string& kind, const std::string& key, const std::string& text,
                   int& value);

// A yes-or-no field declared as one of 0 and 1 (a timber member's wet or details line): flag
// set when text is read, left as it was when refused. older: the line is an earlier file's
// "key+" form, which means yes whatever follows.
void ReadItemFlag(TBaseItem& item, const std::string& kind, const std::string& key, bool older,
                  const std::string& text, bool& flag);

// A typed field the item keeps in at most chars characters other than blanks (a size, a
// moment, an effective length): true when text fits; otherwise the field is refused, named (name: "The width"),
// its text kept as written, and false. A text is never cut to fit.
bool ItemTextFits(TBaseItem& item, const std::string& key, const std::string& name, const std::string& text,
                  std::size_t chars);

// A field that takes one of the listed texts (a load's position, a yes or no): true when text
// is one; otherwise the field is refused, named with the texts it takes, its text kept as
// written, and false. nth: which of the item's lines of key is the field's (one a load), or -1.
bool ReadItemChoiceText(TBaseItem& item, const std::string& key, const std::string& name, const std::string& text,
                        const std::vector<std::string>& listed, int nth = -1);

// A line of item whose reading stopped on its value (a number too large for the field, or
// none it can hold): the field is refused, its text kept as written to be saved back, and the
// user told once, the item and the field named by the member's check or here (the name in the line's brackets, else its
// key). Never the exception's own words.
void RefuseUnreadLine(TBaseItem& item, const std::string& line, const std::exception& stopped);

// Whether reading stopped on a number too large for what holds it.
bool IsTooLargeNumber(const std::exception& stopped);
