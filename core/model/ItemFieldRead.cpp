/*
 * Reads an item's number, flag, text and choice fields from their line texts, recording each
 * outcome in the item's RefusedFields: a field read is accepted under its key, a field not read is
 * refused with its text as written and a reason. ReadItemWhole and ReadItemFlag are built on
 * ReadItemField, while ItemTextFits and ReadItemChoiceText check texts rather than numbers.
 * RefuseUnreadLine handles a line whose reading threw, taking the key and name from the line
 * itself.
 */
#include "core/model/ItemFieldRead.h"

#include "core/UserMessages.h"
#include "core/model/BaseCalcItem.h"
#include "core/model/BaseItem.h"
#include "core/model/ItemNumberFields.h"
#include "core/text/CheckedMath.h"
#include "core/text/TextHelpers.h"

bool ReadItemField(TBaseItem& item, const std::string& kind, const std::string& key, const std::string& text,
                   double& value) {
  // ItemNumberField(kind, key) gives the field's declaration, by which ReadField judges the text.
  const TFieldRead read = ReadField(text, ItemNumberField(kind, key));
  if (!read.Ok()) {
    // The refusal keeps the text as typed with ReadField's own reason, and value is set to 0 so a
    // caller never works with a stale number.
    item.RefusedFields.Refuse(key, text, read.refusal);
    value = 0;
    return false;
  }
  item.RefusedFields.Accept(key);
  // A field can be read and still carry a note; it is shown once in a warning naming the item.
  if (!read.note.empty()) WarningBox("Item " + std::to_string(item.Id()), read.note);
  value = read.value;
  return true;
}

void ReadItemFlag(TBaseItem& item, const std::string& kind, const std::string& key, bool older,
                  const std::string& text, bool& flag) {
  if (older) {
    // The earlier "key+" form means yes whatever follows, so the text is not read and the field is
    // neither accepted nor refused.
    flag = true;
  } else if (double v = 0; ReadItemField(item, kind, key, text, v)) {
    // Only a value of exactly 1 gives true; when the text is refused the flag keeps its previous
    // value.
    flag = v == 1;
  }
}

bool ReadItemWhole(TBaseItem& item, const std::string& kind, const std::string& key, const std::string& text,
                   int& value) {
  double v = 0;
  if (!ReadItemField(item, kind, key, text, v)) return false;
  // The cast drops any fraction toward zero, so 2.7 gives 2 and -2.7 gives -2.
  value = static_cast<int>(v);
  return true;
}

namespace {

const char* const kUntilPutRight = ": the item is not worked out until it is put right";

}  // namespace

bool ItemTextFits(TBaseItem& item, const std::string& key, const std::string& name, const std::string& text,
                  std::size_t chars) {
  // Blanks are removed before counting, so "1 2 3" fits a field of 3 characters; the count is of
  // UTF-8 characters, not bytes.
  if (static_cast<std::size_t>(Utf8Length(DeleteChar(' ', text))) <= chars) {
    item.RefusedFields.Accept(key);
    return true;
  }
  item.RefusedFields.Refuse(key, text,
                            name + " \"" + text + "\" is longer than the " + std::to_string(chars) +
                                " characters the field holds" + kUntilPutRight);
  return false;
}

bool ReadItemChoiceText(TBaseItem& item, const std::string& key, const std::string& name, const std::string& text,
                        const std::vector<std::string>& listed, int nth) {
  // An empty reason from ChoiceTextRefusal means the text is one of listed; any other reason
  // becomes the refusal.
  const std::string why = ChoiceTextRefusal(text, name, listed);
  if (why.empty()) return true;
  item.RefusedFields.Refuse(key, text, why + kUntilPutRight, nth);
  return false;
}

bool IsTooLargeNumber(const std::exception& stopped) {
  const auto* math = dynamic_cast<const EMathError*>(&stopped);
  // Overflow from the checked maths and std::out_of_range, as the standard string-to-number calls
  // throw for too large a value, both count as too large; any other exception gives "cannot be
  // read".
  return (math != nullptr && (math->kind() == EMathError::Kind::IntOverflow || math->kind() == EMathError::Kind::Overflow)) ||
         dynamic_cast<const std::out_of_range*>(&stopped) != nullptr;
}

void RefuseUnreadLine(TBaseItem& item, const std::string& line, const std::exception& stopped) {
  // Splits "key [name]=text": "alb [Axial load]=1e99" gives key "alb", name "Axial load", text
  // "1e99"; with no "=" the whole line is the head and the text is empty.
  const std::size_t eq = line.find('=');
  const std::string head = line.substr(0, eq);
  const std::string key = head.substr(0, head.find_first_of(" ["));
  const std::size_t open = head.find('['), close = head.find(']');
  // Missing or empty brackets ("[]" fails close > open + 1) fall back to the key as the name.
  const std::string name =
      open != std::string::npos && close != std::string::npos && close > open + 1 ? head.substr(open + 1, close - open - 1) : key;
  const std::string text = eq == std::string::npos ? std::string() : line.substr(eq + 1);
  const bool tooLarge = IsTooLargeNumber(stopped);
  // Only the message trims the text; the refusal keeps it untrimmed, so it is saved back exactly
  // as it was read.
  const std::string why = "The field \"" + name + "\" \"" + TrimBlanks(text) + "\" " +
                          (tooLarge ? "is too large a number" : "cannot be read") +
                          kUntilPutRight;
  item.RefusedFields.Refuse(key, text, why);
  // A member's check names its refused fields, on its sheet and in its box; any other item
  // says it here.
  if (dynamic_cast<TBaseCalcItem*>(&item) == nullptr) WarningBox("Item " + std::to_string(item.Id()), why);
}
