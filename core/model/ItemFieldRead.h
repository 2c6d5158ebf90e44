#pragma once
// An item's number field read from its line (ReadField, core/text/FieldRead.h): the value,
// or the text kept as written among the item's refused fields. A whole-number field given a
// fraction is worked with as kept, and the user told once, the item and field named.
#include <string>


class TBaseItem;

// kind, key: the item's heading and the field's line key ("A column", "alb"), by which the
// field is declared (core/model/ItemNumberFields.h). True and value set when read; false,
// value 0 and the field refused otherwise.
bool ReadItemField(TBaseItem& item, const std::string& kind, const std::string& key, const std::string& text,
                   double& value);
