#include "core/model/ItemFieldRead.h"

#include "core/UserMessages.h"
#include "core/model/BaseItem.h"
#include "core/model/ItemNumberFields.h"

bool ReadItemField(TBaseItem& item, const std::string& kind, const std::string& key, const std::string& text,
                   double& value) {
  const TFieldRead read = ReadField(text, ItemNumberField(kind, key));
  if (!read.Ok()) {
    item.RefusedFields.Refuse(key, text, read.refusal);
    value = 0;
    return false;
  }
  item.RefusedFields.Accept(key);
  if (!read.note.empty()) WarningBox("Item " + std::to_string(item.Id()), read.note);
  value = read.value;
  return true;
}
