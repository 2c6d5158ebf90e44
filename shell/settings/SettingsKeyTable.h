#pragma once
// The table of simple settings keys: section, key, value form, the variable it feeds, its
// default and its clamp. One table drives both the reading and the writing, so a key read
// is a key written. Keys with rules of their own (fallback chains of files, folders made on
// demand, the history, the printer) are handled by plain code in ConfigReadSave.cpp.
#include <string>
#include <vector>

class TFamilyIniFile;

// The value forms of the settings file.
enum class TKeyType {
  ktBool,      // "1" / "0"
  ktInt,       // decimal
  ktColour,    // an integer colour value, red in the low byte
  ktText,      // the text unchanged
  ktDotFloat,  // read with the "." reader, written with SaveFloat (double)
  ktDotSingle, // the same for a single-precision variable
  ktFont,      // FontToText / TextToFont
};

// The reader or writer a key belongs to.
enum class TKeyGroup {
  kgNone,
  kgKeyData,
  kgChart,
  kgColours,
  kgDataLabels,
  kgFonts,
  kgPDF,
  kgPrefs,
  kgWindow,
};

// What is done to a value just read.
enum class TClampKind {
  ckNone,
  ckReplaceOutside,  // outside lo..hi becomes alt
  ckForceInto,       // forced into lo..hi
  ckAtLeast,         // below lo becomes lo
  ckBelowBecomes,    // below lo becomes alt
};

enum class TTextRule {
  trNone,
  trUnderscoreBlanks,  // "_" in the file is a blank in memory; empty becomes alt text
  trMinLength,         // shorter than lo characters becomes alt text
  trEmptyBecomes,      // empty becomes alt text
};

struct TSettingKey {
  TKeyGroup readIn = TKeyGroup::kgNone;
  TKeyGroup writeIn = TKeyGroup::kgNone;
  std::string key;
  TKeyType type = TKeyType::ktInt;
  void* target = nullptr;  // bool*, int*, std::string*, double*, float* or TFontSpec*
  // Sections read first, each giving the default of the next; the product section last.
  std::vector<std::string> fallbacks;
  // A default used instead of the variable's current value (text form), when set.
  bool literalDefault = false;
  std::string literal;
  TClampKind clamp = TClampKind::ckNone;
  int lo = 0, hi = 0, alt = 0;
  TTextRule textRule = TTextRule::trNone;
  std::string altText;
  // Written as at least this (when writeMinSet).
  bool writeMinSet = false;
  int writeMin = 0;
  // Also written in the family section "TorvexFamily".
  bool alsoFamily = false;
};

// The table, bound to the current variables.
const std::vector<TSettingKey>& SettingKeyTable();

// Reads one key into its variable, with the rules of its entry.
void ReadSettingKey(const TFamilyIniFile& ini, const TSettingKey& k);
// Writes one key from its variable (product section, and "TorvexFamily" where the entry says).
void WriteSettingKey(TFamilyIniFile& ini, const TSettingKey& k);

// Every key of the table read in / written by the given reader or writer, in table order.
void ReadKeyGroup(const TFamilyIniFile& ini, TKeyGroup group);
void WriteKeyGroup(TFamilyIniFile& ini, TKeyGroup group);

// The value of an integer after the clamp of its entry.
int ClampSettingValue(const TSettingKey& k, int value);
