#pragma once
// The settings file: an in-memory ini file that knows whether it was changed and writes
// itself back when it is freed. A settings file lives for one read or write pass:
//
//   TFamilyIniFile ini(UserIniFileName());
//   ini.SaveInteger("Torvex 7", "Times used", n);
//   // freed here: written back, a failure shown in the warning task box
//
// Every change marks the file as changed, also the plain writes and deletions of the base
// class, so that a one-shot key deleted in a pass without other saves stays deleted.
// Floats are written in file form: "." as decimal separator, no thousands separators, at
// most 5 decimals, no trailing zeros (0.5 is "0.5", 2 is "2").
#include <string>
#include <string_view>

#include "platform/registry/MemIniFile.h"

// What a key reads as when it is absent: no stored value is ever this text.
inline constexpr const char* IniAbsenceProbe = "0AF7A03-23D3";

// A colour as a settings message shows it: "$" and six hexadecimal digits ("$00FFFF"), eight
// for a value beyond them.
std::string ColourText(int colour);

// A colour of a settings file, as the file keeps it: a whole number, decimal or hexadecimal
// ("$00FFFF", "0x00FFFF"), read whole. A text that is none is said ("The setting "key" "text"
// is not a colour: $00FFFF is kept") and def kept; an absent or empty key is def.
int ReadIniColour(const txp::TMemIniFile& ini, std::string_view section, std::string_view key, int def);

// A count or a size of an ini file (a window's place, a chart's size, the history's length):
// a whole number in decimal digits, after an optional sign, read whole ("0x10", "$10", "12x",
// "1.5" and "1e1" are none); a text that is none is said, the key named, and def kept.
int IniWholeNumber(const txp::TMemIniFile& ini, std::string_view section, std::string_view key, int def);

class TFamilyIniFile : public txp::TMemIniFile {
 public:
  explicit TFamilyIniFile(const std::string& fileName);
  ~TFamilyIniFile() override;

  // An integer or a yes/no as the base class reads them, except that a value which is no
  // integer ("12x", "1.5") is said, the key named, and def kept (never a word lost).
  int ReadInteger(std::string_view section, std::string_view key, int def) const;
  bool ReadBool(std::string_view section, std::string_view key, bool def) const;
  // IniWholeNumber of this file.
  int ReadWholeNumber(std::string_view section, std::string_view key, int def) const {
    return IniWholeNumber(*this, section, key, def);
  }

  void SaveBool(std::string_view section, std::string_view key, bool value);
  void SaveInteger(std::string_view section, std::string_view key, int value);
  void SaveFloat(std::string_view section, std::string_view key, double value);
  void SaveString(std::string_view section, std::string_view key, std::string_view value);

  // Copies into this file every key of the source file that this file lacks; the number copied.
  int CopyIniValues(const std::string& sourceFileName);
  // Copies into newSec every key of oldSec that newSec lacks; the number copied.
  int CopySection(std::string_view oldSec, std::string_view newSec);

  // Writes the contents to the file and clears the change flag; false when the write fails
  // (LastError() says why; the flag stays set).
  bool UpdateFile() override;

  // What the destructor does, now: when anything changed, the file is written back (an
  // administrator first clears its read-only permission); a failure is shown in the
  // warning task box (the reason under "More"). True when nothing needed writing or the
  // write succeeded. After a failure the destructor does not try again.
  bool WriteBack();

  bool DataChanged() const { return fDataChanged || Modified(); }
  // Whether the key is present (read with the absence probe).
  bool KeyPresent(std::string_view section, std::string_view key) const;

 private:
  bool Write(bool clearReadOnly);

  bool fDataChanged = false;
  bool fGaveUp = false;
};

// The file form of a float written by SaveFloat.
std::string IniFloatText(double value);
