#pragma once
// An item's number field read from its line (ReadField, core/text/FieldRead.h): the value,
// or the text kept as written among the item's refused fields. A whole-number field given a
// fraction is worked with as kept, and the user told once, the item and field named.
#include <exception>
#include <string>


class TBaseItem;

// kind, key: the item's heading and the field's line key ("A column", "alb"), by which the
// field is declared (core/model/ItemNumberFields.h). True and value set when read; false,
// value 0 and the field refused otherwise.
bool ReadItemField(TBaseItem& item, const std::string& kind, const std::string& key, const std::string& text,
                   double& value);

// A line of item whose reading stopped on its value (a number too large for the field, or
// none it can hold): the field is refused, its text kept as written to be saved back, and the
// user told once, the item and the field named by the member's check or here (the name in the line's brackets, else its
// key). Never the exception's own words.
void RefuseUnreadLine(TBaseItem& item, const std::string& line, const std::exception& stopped);

// Whether reading stopped on a number too large for what holds it.
bool IsTooLargeNumber(const std::exception& stopped);
