#pragma once
// The fields of an item whose text its reader refused (core/text/FieldRead.h): each kept as
// it was written, so that the file saved next holds what the user wrote, and the item is not
// worked out until the field is put right: its sheet says which field and why.
#include <cstddef>
#include <string>
#include <vector>

using TLines = std::vector<std::string>;

class TRefusedFields {
 public:
  // key: the start of the field's line in the project file ("alb", "tl"); text: as written.
  // nth: for a field the item writes once for each of its loads ("alp"), which of those lines
  // is the field's (0 the first); -1 for a field of one line.
  void Refuse(const std::string& key, const std::string& text, const std::string& why, int nth = -1);
  // The field was read (or set by an editor): it is no longer refused.
  void Accept(const std::string& key);
  // Every field whose key starts with prefix ("ld": a beam's loads) is no longer refused.
  void AcceptStarting(const std::string& prefix);
  void Clear() { fFields.clear(); }
  bool Empty() const { return fFields.empty(); }
  // Why the first refused field was refused ("" when none is).
  std::string Why() const;
  // Why the first refused field whose key starts with keyStart was refused ("" when none was).
  std::string Why(const std::string& keyStart) const;
  // Each of the item's saved lines (lines from index from on: those before are other items')
  // of a refused field ("alb [length]=4.000") takes the text as written; a field whose line
  // the item does not write now is written before the item's last line.
  void WriteBack(TLines& lines, std::size_t from) const;

 private:
  struct TField {
    std::string key, text, why;
    int nth = -1;
  };
  std::vector<TField> fFields;
};
