/*
 * Keeps an in-memory ini file together with a change flag, so that each Save call marks the file
 * as changed and the destructor writes it back through WriteBack, unless an earlier WriteBack
 * failed and set fGaveUp. The integer, colour and whole-number reads share one shape: an absent
 * key yields def, a blank text yields def silently, and any other text that does not parse is
 * reported through TellSettingNotRead and also yields def. CopyIniValues and CopySection only add
 * keys that the target lacks, tested with KeyPresent, so values already there are kept. Write
 * clears the flag only after WriteOut succeeds.
 */
#include "core/settings/FamilyIniFile.h"

#include <algorithm>
#include <cstdint>

#include "core/UserMessages.h"
#include "core/files/Admin.h"
#include "core/text/NumberFormat.h"
#include "core/text/TextHelpers.h"
#include "core/text/TypedNumberRead.h"

std::string IniFloatText(double value) {
  // Five fixed decimals in the local separator, then trimmed: 2.0 gives "2.00000", loses its zeros
  // to "2." and then the separator to "2"; 0.5 ends as "0.5".
  std::string s = FloatToStrF(value, ffFixed, 15, 5);
  const char sep = DecimalSeparator();
  // Only a fixed-point text loses its trailing zeros; the exponent form of a huge value
  // ("1E20") must keep them.
  if (s.find(sep) != std::string::npos && s.find_first_of("Ee") == std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == sep) s.pop_back();
  }
  // The separator is swapped only after trimming, because the trimming compares against the local
  // separator.
  s = LocalToDotNumber(s);
  // A small negative value such as -0.000001 prints as "-0.00000" and trims to "-0"; it is stored
  // as "0".
  if (s == "-0") s = "0";
  return s;
}

TFamilyIniFile::TFamilyIniFile(const std::string& fileName) : txp::TMemIniFile(fileName) {}

int TFamilyIniFile::ReadInteger(std::string_view section, std::string_view key, int def) const {
  // Checked first so that an absent key returns def without any message.
  if (!ValueExists(section, key)) return def;
  const std::string text = ReadString(section, key, "");
  int v = 0;
  if (txp::ParseIniInteger(text, v)) return v;
  // A blank value returns def silently; other text is reported with def as the kept value.
  if (!TrimBlanks(text).empty()) TellSettingNotRead(key, text, std::to_string(def), "is not a whole number");
  return def;
}

std::string ColourText(int colour) {
  static const char* const kHex = "0123456789ABCDEF";
  const auto bits = static_cast<std::uint32_t>(colour);
  std::string hex;
  // Six digits while the value fits in 24 bits, else eight: 0x00FFFF starts at shift 20 and gives
  // "$00FFFF"; -1 is 0xFFFFFFFF as unsigned and gives "$FFFFFFFF".
  for (int shift = bits > 0xFFFFFFu ? 28 : 20; shift >= 0; shift -= 4) hex += kHex[(bits >> shift) & 0xFu];
  return "$" + hex;
}

int ReadIniColour(const txp::TMemIniFile& ini, std::string_view section, std::string_view key, int def) {
  if (!ini.ValueExists(section, key)) return def;
  const std::string text = ini.ReadString(section, key, "");
  int v = 0;
  if (txp::ParseIniInteger(text, v)) return v;
  // The same reading as ReadInteger; only the message differs, showing def as colour text.
  if (!TrimBlanks(text).empty()) TellSettingNotRead(key, text, ColourText(def), "is not a colour");
  return def;
}

int IniWholeNumber(const txp::TMemIniFile& ini, std::string_view section, std::string_view key, int def) {
  if (!ini.ValueExists(section, key)) return def;
  const std::string text = ini.ReadString(section, key, "");
  const std::string t = TrimBlanks(text);
  if (t.empty()) return def;
  // Digits only, after an optional sign: no hexadecimal prefix, fraction or exponent.
  const std::size_t from = t[0] == '-' || t[0] == '+' ? 1 : 0;
  // A lone sign ("+" or "-") leaves nothing to read and counts as no number.
  bool digits = from < t.size();
  double v = 0;
  // The value builds up in a double, so a long digit string cannot overflow: "2147483648" reaches
  // 2147483648.0 and is refused below, while "-2147483648" is accepted as the lowest int.
  for (std::size_t i = from; i < t.size() && digits; ++i) {
    digits = t[i] >= '0' && t[i] <= '9';
    v = v * 10 + (t[i] - '0');
  }
  if (t[0] == '-') v = -v;
  if (digits && v >= -2147483648.0 && v <= 2147483647.0) return static_cast<int>(v);
  TellSettingNotRead(key, text, std::to_string(def), "is not a whole number");
  return def;
}

bool TFamilyIniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
  // Any non-zero integer is true; a text that is no integer is reported by ReadInteger and def is
  // kept.
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

TFamilyIniFile::~TFamilyIniFile() {
  // After a failed WriteBack the failure has already been shown, so the destructor writes nothing.
  if (!fGaveUp) WriteBack();
}

void TFamilyIniFile::SaveBool(std::string_view section, std::string_view key, bool value) {
  // The flag is set even for an empty key, which writes nothing.
  fDataChanged = true;
  if (!key.empty()) WriteString(section, key, value ? "1" : "0");
}

void TFamilyIniFile::SaveInteger(std::string_view section, std::string_view key, int value) {
  fDataChanged = true;
  if (!key.empty()) WriteString(section, key, std::to_string(value));
}

void TFamilyIniFile::SaveFloat(std::string_view section, std::string_view key, double value) {
  fDataChanged = true;
  if (!key.empty()) WriteString(section, key, IniFloatText(value));
}

void TFamilyIniFile::SaveString(std::string_view section, std::string_view key, std::string_view value) {
  fDataChanged = true;
  if (!key.empty()) WriteString(section, key, value);
}

bool TFamilyIniFile::KeyPresent(std::string_view section, std::string_view key) const {
  // The key counts as present when its read differs from the probe text returned for an absent
  // key.
  return ReadString(section, key, IniAbsenceProbe) != IniAbsenceProbe;
}

int TFamilyIniFile::CopyIniValues(const std::string& sourceFileName) {
  std::error_code ec;
  // The error_code overload keeps a filesystem error from throwing; a missing or non-regular
  // source copies nothing and leaves the flag untouched.
  if (sourceFileName.empty() || !std::filesystem::is_regular_file(sourceFileName, ec)) return 0;
  fDataChanged = true;
  const txp::TMemIniFile source(sourceFileName);
  std::vector<std::string> sections = source.ReadSections();
  // Sections, and below them keys, are copied in sorted order.
  std::sort(sections.begin(), sections.end());
  int count = 0;
  for (const std::string& section : sections) {
    std::vector<std::string> keys = source.ReadSection(section);
    std::sort(keys.begin(), keys.end());
    for (const std::string& key : keys) {
      // Keys already in this file keep their values; only missing keys are copied and counted.
      if (key.empty() || KeyPresent(section, key)) continue;
      SaveString(section, key, source.ReadString(section, key, ""));
      ++count;
    }
  }
  return count;
}

int TFamilyIniFile::CopySection(std::string_view oldSec, std::string_view newSec) {
  // Copying a section onto itself, or to or from an unnamed one, copies nothing.
  if (oldSec.empty() || newSec.empty() || oldSec == newSec) return 0;
  std::vector<std::string> keys = ReadSection(oldSec);
  std::sort(keys.begin(), keys.end());
  int count = 0;
  for (const std::string& key : keys) {
    if (key.empty() || KeyPresent(newSec, key)) continue;
    SaveString(newSec, key, ReadString(oldSec, key, ""));
    ++count;
  }
  return count;
}

// A plain update never clears the read-only permission.
bool TFamilyIniFile::UpdateFile() { return Write(false); }

bool TFamilyIniFile::Write(bool clearReadOnly) {
  if (!WriteOut(clearReadOnly)) return false;
  fDataChanged = false;
  return true;
}

bool TFamilyIniFile::WriteBack() {
  // Reset first so that a later call that succeeds, or has nothing to write, lets the destructor
  // try again.
  fGaveUp = false;
  if (!DataChanged()) return true;
  // An administrator may write a read-only settings file: its read-only permission goes.
  if (!Write(IsAdmin())) {
    WarningBox("ERROR: File access denied", "Could not update INI (configuration settings) file)",
               "File: " + FileName().string(), LastError());
    // Reported once; freeing the object does not try (and report) again.
    fGaveUp = true;
    return false;
  }
  // Checked only after a successful write; the count comes from the base class.
  if (UnmappableCount() > 0) {
    WarningBox("Settings file", std::to_string(UnmappableCount()) +
                                    " character(s) could not be stored in the settings file and were written as \"?\"",
               "File: " + FileName().string());
  }
  return true;
}
