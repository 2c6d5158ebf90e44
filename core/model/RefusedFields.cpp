/*
 * Keeps refused fields in the order they were refused, one entry per key and nth. Accept drops
 * every entry of a key, and AcceptStarting drops every entry whose key has the prefix. WriteBack
 * puts each kept text into the item's saved lines or adds a line for it.
 */
#include "core/model/RefusedFields.h"

#include <algorithm>

namespace {

// Whether line is the line of the field key: the key, then a blank, "[" or "=".
bool IsLineOf(const std::string& line, const std::string& key) {
  // The key must be followed by a character, so key "al" matches "al [x]=1" but not "alb=1" or a
  // bare "al".
  if (line.compare(0, key.size(), key) != 0 || line.size() == key.size()) return false;
  const char next = line[key.size()];
  return next == ' ' || next == '[' || next == '=';
}

}  // namespace

void TRefusedFields::Refuse(const std::string& key, const std::string& text, const std::string& why, int nth) {
  // Refusing again replaces only the entry with the same key and nth, and the new one goes last,
  // so Why() reports the oldest refusal.
  std::erase_if(fFields, [&](const TField& f) { return f.key == key && f.nth == nth; });
  fFields.push_back(TField{key, text, why, nth});
}

void TRefusedFields::Accept(const std::string& key) {
  std::erase_if(fFields, [&key](const TField& f) { return f.key == key; });
}

void TRefusedFields::AcceptStarting(const std::string& prefix) {
  std::erase_if(fFields, [&prefix](const TField& f) { return f.key.rfind(prefix, 0) == 0; });
}

std::string TRefusedFields::Why() const { return fFields.empty() ? std::string() : fFields.front().why; }

std::string TRefusedFields::Why(const std::string& keyStart) const {
  for (const TField& f : fFields)
    if (f.key.compare(0, keyStart.size(), keyStart) == 0) return f.why;
  return {};
}

void TRefusedFields::WriteBack(TLines& lines, std::size_t from) const {
  for (const TField& f : fFields) {
    bool written = false;
    int seen = 0;
    for (std::size_t i = from; i < lines.size(); ++i)
      if (std::string& line = lines[i]; IsLineOf(line, f.key) && (f.nth < 0 || seen++ == f.nth)) {
        const auto eq = line.find('=');
        // A matching line without "=" stays as it is but still counts as written.
        if (eq != std::string::npos) line = line.substr(0, eq + 1) + f.text;
        written = true;
      }
    // With lines from index from on, the new line goes before the final line; otherwise it is
    // appended at the end.
    if (!written) lines.insert(lines.size() > from ? lines.end() - 1 : lines.end(), f.key + "=" + f.text);
  }
}
