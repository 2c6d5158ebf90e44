/*
 * Keeps an ini file as an ordered list of sections, each an ordered list of key/value entries, and
 * converts between that list, text and file bytes. Reload reads the bytes, DecodeIniBytes picks
 * the encoding from a byte-order mark or the plain encoding, and SetText parses the lines. GetText
 * and EncodeIniText reverse this, and WriteOut hands the bytes to WriteFileAtomic. Every lookup
 * goes through SameIniName. Section names stay unique in that letter-case-blind sense, because
 * each path that adds a section first searches for it.
 */
#include "platform/registry/MemIniFile.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <charconv>
#include <cstdlib>

#include "platform/codec/Utf16.h"
#include "platform/codec/Win1252.h"
#include "platform/registry/AtomicWrite.h"
#include "platform/text/TextLines.h"

namespace txp {
namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Drops every byte from 0x00 to 0x20 at both ends, so tabs and control characters around names and
// values are ignored; an all-blank text gives an empty view.
std::string_view Trim(std::string_view s) {
  std::size_t b = 0;
  std::size_t e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return s.substr(b, e - b);
}

// An ini line holds one key: a line break inside a name or a value would end the line and
// make the rest a key or section of its own on the next reading. Each break (CR LF, CR or
// LF) becomes one blank.
std::string OneLine(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r') {
      // CR LF counts as one break, so "a\r\nb" gives "a b", while LF followed by CR is two breaks
      // and gives two blanks.
      if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
      out += ' ';
    } else if (s[i] == '\n') {
      out += ' ';
    } else {
      out += s[i];
    }
  }
  return out;
}

}  // namespace

bool SameIniName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

bool ParseIniInteger(std::string_view text, int& value) {
  std::string_view s = Trim(text);
  bool neg = false;
  // The sign comes before the base mark, so "-$10" gives -16 while "$-10" is refused below.
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
    neg = s[0] == '-';
    s.remove_prefix(1);
  }
  int base = 10;
  if (!s.empty() && s[0] == '$') {
    base = 16;
    s.remove_prefix(1);
  } else if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    s.remove_prefix(2);
  }
  // Digits follow the sign and the base's mark: "--5", "+-5" and "$-5" are no number.
  if (s.empty() || !std::isxdigit(static_cast<unsigned char>(s[0]))) return false;
  long long v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v, base);
  if (ec != std::errc() || ptr != s.data() + s.size()) return false;
  if (neg) v = -v;
  // Unsigned 32-bit hex wraps into int: $80000000 gives -2147483648 and $FFFFFFFF gives 4294967295
  // - 4294967296 = -1. A negated hex text is not wrapped, so "-$FFFFFFFF" falls out of range.
  if (base == 16 && !neg && v > 0x7FFFFFFFLL && v <= 0xFFFFFFFFLL) v -= 0x100000000LL;  // $FFFFFFFF is -1
  if (v < INT32_MIN || v > INT32_MAX) return false;
  value = static_cast<int>(v);
  return true;
}

// The UTF-8 mark is only stripped and the rest kept as is; FF FE is tested before FE FF. Without a
// mark, plain UTF-8 passes through unchanged and only Win1252 bytes are converted.
std::string DecodeIniBytes(std::string_view bytes, IniEncoding plainEncoding, IniEncoding& found) {
  if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
    found = IniEncoding::Utf8Bom;
    return std::string(bytes.substr(3));
  }
  if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') {
    found = IniEncoding::Utf16LE;
    return DecodeUtf16(bytes.substr(2), false);
  }
  if (bytes.size() >= 2 && bytes[0] == '\xFE' && bytes[1] == '\xFF') {
    found = IniEncoding::Utf16BE;
    return DecodeUtf16(bytes.substr(2), true);
  }
  found = plainEncoding;
  return plainEncoding == IniEncoding::Win1252 ? DecodeWin1252(bytes) : std::string(bytes);
}

std::string EncodeIniText(std::string_view text, IniEncoding encoding, std::size_t* unmappable) {
  std::string body;
  switch (encoding) {
    case IniEncoding::Win1252: body = EncodeWin1252(text, unmappable); break;
    case IniEncoding::Utf8: body = std::string(text); break;
    case IniEncoding::Utf8Bom: return "\xEF\xBB\xBF" + std::string(text);
    case IniEncoding::Utf16LE: return "\xFF\xFE" + EncodeUtf16(text, false);
    case IniEncoding::Utf16BE: return "\xFE\xFF" + EncodeUtf16(text, true);
  }
  // A file without a mark must not start with bytes that read as one: a key before the
  // first section could begin with them ("ÿþ" is FF FE in Windows-1252) and the next
  // reading would take the whole file for UTF-16 or drop the key's first character. An
  // empty first line, which the reader skips, keeps them off the start.
  const std::string_view b(body);
  if (b.starts_with("\xEF\xBB\xBF") || b.starts_with("\xFF\xFE") || b.starts_with("\xFE\xFF"))
    body.insert(0, "\r\n");
  return body;
}

TMemIniFile::TMemIniFile(std::filesystem::path fileName) : fFileName(std::move(fileName)) { Reload(); }

TMemIniFile::TMemIniFile(std::filesystem::path fileName, IniEncoding plainEncoding)
    : fFileName(std::move(fileName)), fPlainEncoding(plainEncoding) {
  Reload();
}

// fEncoding returns to the plain encoding first, so a missing, non-regular or unreadable file
// leaves an empty ini written in that encoding; SetText sets fModified, so it is cleared
// afterwards.
void TMemIniFile::Reload() {
  fSections.clear();
  fEncoding = fPlainEncoding;
  std::string bytes;
  std::error_code ec;
  if (!fFileName.empty() && std::filesystem::is_regular_file(fFileName, ec) && ReadWholeFile(fFileName, bytes))
    SetText(DecodeIniBytes(bytes, fPlainEncoding, fEncoding));
  fModified = false;
}

void TMemIniFile::SetText(std::string_view text) {
  fSections.clear();
  Section* current = nullptr;
  // A line is a heading only when, after trimming, it both starts with "[" and ends with "]";
  // "[a]=b" is a key named "[a]".
  for (const std::string& raw : SplitTextLines(text)) {
    std::string_view line = Trim(raw);
    if (line.empty() || line[0] == ';') continue;
    if (line.front() == '[' && line.back() == ']') {
      std::string_view name = Trim(line.substr(1, line.size() - 2));
      // A heading seen before, in any letter case, reopens that section, so duplicate sections
      // merge under the first spelling.
      current = FindSection(name);
      if (!current) {
        fSections.push_back(Section{std::string(name), {}});
        current = &fSections.back();
      }
      continue;
    }
    if (!current) {
      // Keys before the first section belong to a section with an empty name.
      current = FindSection("");
      if (!current) {
        // The nameless section goes to the front, where GetText writes keys without a heading; a
        // later "[]" heading finds and extends this same section.
        fSections.insert(fSections.begin(), Section{});
        current = &fSections.front();
      }
    }
    // Split at the first "=", so "a=b=c" gives key "a" and value "b=c"; duplicate keys are all
    // kept and FindEntry returns the first.
    const std::size_t eq = line.find('=');
    Entry e;
    if (eq == std::string_view::npos) {
      e.key = std::string(line);
    } else {
      e.key = std::string(Trim(line.substr(0, eq)));
      e.value = std::string(Trim(line.substr(eq + 1)));
    }
    current->entries.push_back(std::move(e));
  }
  fModified = true;
}

std::string TMemIniFile::GetText() const {
  std::vector<std::string> lines;
  bool first = true;
  for (const Section& s : fSections) {
    // Example: a nameless section first with x=1, then [S] with y=2, gives the lines "x=1", "",
    // "[S]", "y=2".
    if (s.name.empty() && first && !s.entries.empty()) {
      // keys before any section stay before the first heading (an empty nameless section
      // keeps its heading, or it would be gone on the next reading)
    } else {
      if (!first) lines.emplace_back();
      lines.push_back("[" + s.name + "]");
    }
    first = false;
    for (const Entry& e : s.entries) lines.push_back(e.key + "=" + e.value);
  }
  return JoinTextLines(lines);
}

TMemIniFile::Section* TMemIniFile::FindSection(std::string_view name) {
  for (Section& s : fSections)
    if (SameIniName(s.name, name)) return &s;
  return nullptr;
}

const TMemIniFile::Section* TMemIniFile::FindSection(std::string_view name) const {
  for (const Section& s : fSections)
    if (SameIniName(s.name, name)) return &s;
  return nullptr;
}

const TMemIniFile::Entry* TMemIniFile::FindEntry(const Section& s, std::string_view key) {
  for (const Entry& e : s.entries)
    if (SameIniName(e.key, key)) return &e;
  return nullptr;
}

std::string TMemIniFile::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
  if (const Section* s = FindSection(section))
    if (const Entry* e = FindEntry(*s, key)) return e->value;
  return std::string(def);
}

int TMemIniFile::ReadInteger(std::string_view section, std::string_view key, int def) const {
  // A missing key and an unparsable or empty value both give def.
  if (!ValueExists(section, key)) return def;
  int v = 0;
  return ParseIniInteger(ReadString(section, key, ""), v) ? v : def;
}

bool TMemIniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
  // def passes through as 1 or 0, so a missing or unparsable value returns def itself; "0" or "$0"
  // reads false, any other integer true.
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

double TMemIniFile::ReadFloat(std::string_view section, std::string_view key, double def) const {
  if (!ValueExists(section, key)) return def;
  // from_chars ignores the locale, so "." is always the separator; a leading "+" or any trailing
  // character makes it fail and return def.
  const std::string text(Trim(ReadString(section, key, "")));
  if (text.empty()) return def;
  double v = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || ptr != text.data() + text.size()) return def;
  return v;
}

void TMemIniFile::WriteString(std::string_view sectionIn, std::string_view keyIn, std::string_view valueIn) {
  const std::string section = OneLine(sectionIn);
  const std::string key = OneLine(keyIn);
  const std::string value = OneLine(valueIn);
  Section* s = FindSection(section);
  if (!s) {
    fSections.push_back(Section{section, {}});
    s = &fSections.back();
  }
  fModified = true;
  // Only the first matching key is updated, which is also the one the readers return.
  for (Entry& e : s->entries) {
    if (SameIniName(e.key, key)) {
      e.value = value;
      return;
    }
  }
  s->entries.push_back(Entry{key, value});
}

void TMemIniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void TMemIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

bool TMemIniFile::SectionExists(std::string_view section) const { return FindSection(section) != nullptr; }

bool TMemIniFile::ValueExists(std::string_view section, std::string_view key) const {
  const Section* s = FindSection(section);
  return s && FindEntry(*s, key);
}

std::vector<std::string> TMemIniFile::ReadSection(std::string_view section) const {
  std::vector<std::string> keys;
  if (const Section* s = FindSection(section))
    for (const Entry& e : s->entries) keys.push_back(e.key);
  return keys;
}

std::vector<std::string> TMemIniFile::ReadSections() const {
  std::vector<std::string> names;
  for (const Section& s : fSections) names.push_back(s.name);
  return names;
}

std::vector<std::string> TMemIniFile::ReadSectionValues(std::string_view section) const {
  std::vector<std::string> lines;
  if (const Section* s = FindSection(section))
    for (const Entry& e : s->entries) lines.push_back(e.key + "=" + e.value);
  return lines;
}

void TMemIniFile::AddSection(std::string_view sectionIn) {
  const std::string section = OneLine(sectionIn);
  if (FindSection(section)) return;
  fSections.push_back(Section{section, {}});
  fModified = true;
}

void TMemIniFile::EraseSection(std::string_view section) {
  for (auto it = fSections.begin(); it != fSections.end(); ++it) {
    if (SameIniName(it->name, section)) {
      fSections.erase(it);
      fModified = true;
      return;
    }
  }
}

void TMemIniFile::DeleteKey(std::string_view section, std::string_view key) {
  Section* s = FindSection(section);
  if (!s) return;
  // Only the first occurrence of a duplicated key goes; a later one of that name then becomes the
  // one read.
  for (auto it = s->entries.begin(); it != s->entries.end(); ++it) {
    if (SameIniName(it->key, key)) {
      s->entries.erase(it);
      fModified = true;
      return;
    }
  }
}

void TMemIniFile::Clear() {
  if (!fSections.empty()) fModified = true;
  fSections.clear();
}

bool TMemIniFile::UpdateFile() { return WriteOut(false); }

// The error text and the unmappable count describe only the latest write; fModified stays set when
// the write fails, so the changes can be written again.
bool TMemIniFile::WriteOut(bool clearReadOnly) {
  fLastError.clear();
  fUnmappable = 0;
  if (fFileName.empty()) {
    fLastError = "No file name";
    return false;
  }
  const std::string text = GetText();
  const std::string bytes = EncodeIniText(text, fEncoding, &fUnmappable);
  AtomicWriteOptions options;
  options.clearReadOnly = clearReadOnly;
  if (!WriteFileAtomic(fFileName, bytes, &fLastError, options)) return false;
  fModified = false;
  return true;
}

}  // namespace txp
