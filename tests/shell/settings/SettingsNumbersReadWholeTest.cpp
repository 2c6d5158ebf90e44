// Every number key of the settings table, taken from the table itself (a key added joins the
// test by itself), written in a settings file as a number followed by a text that changes
// what it means, or as a value no setting can work with. The oracle below says for each text
// whether it is a number of the key's kind (then the setting is what that number written
// plainly gives) or none (then the setting keeps the value it has without the key, and the
// user is told, the key and the text named).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "SettingsFixture.h"
#include "shell/settings/SettingsKeyTable.h"

namespace {

class SettingsNumbersReadWhole : public HandWrittenSettingsTest {
 protected:
  // The key's variable as text, after reading a file whose product section holds key=value
  // (no key at all when value is null).
  std::string ReadAs(const TSettingKey& k, const char* value) {
    ResetAllSettingVariables();
    messages_.Clear();
    const std::string file = value == nullptr ? std::string("[Torvex 7]\r\n") : Product(k.key, value);
    ReadTwo(file, file);
    switch (k.type) {
      case TKeyType::ktBool: return std::to_string(*static_cast<bool*>(k.target));
      case TKeyType::ktInt:
      case TKeyType::ktColour: return std::to_string(*static_cast<int*>(k.target));
      case TKeyType::ktDotFloat: return std::to_string(*static_cast<double*>(k.target));
      case TKeyType::ktDotSingle: return std::to_string(*static_cast<float*>(k.target));
      default: return {};
    }
  }
};

bool IsNumberKey(const TSettingKey& k) {
  return k.readIn != TKeyGroup::kgNone && (k.type == TKeyType::ktBool || k.type == TKeyType::ktInt ||
                                           k.type == TKeyType::ktColour || k.type == TKeyType::ktDotFloat ||
                                           k.type == TKeyType::ktDotSingle);
}

bool Whole(const TSettingKey& k) { return k.type == TKeyType::ktBool || k.type == TKeyType::ktInt; }
bool Colour(const TSettingKey& k) { return k.type == TKeyType::ktColour; }

// What a text means to a key: the same value written plainly, or nothing. A whole-number key
// takes digits only; a number key a decimal number with an optional exponent, finite and
// within single precision (0 or at least 1.2e-38 in size).
// The example a number key is written with.
constexpr const char* kWholeExample = "1";
constexpr const char* kNumberExample = "1.5";
// A colour as a settings file holds it: hexadecimal after "$".
constexpr const char* kColourExample = "$0000FF";

std::pair<bool, std::string> Oracle(const TSettingKey& k, const std::string& suffix) {
  // "e" and "1" are hexadecimal digits: "$0000FFe1" is the colour 0xFFE1, 65505.
  if (Colour(k)) return suffix == "e1" ? std::pair<bool, std::string>{true, "65505"} : std::pair<bool, std::string>{false, {}};
  if (suffix == "e1" && !Whole(k)) return {true, "15"};  // "1.5e1"
  if (suffix == "30 digits" && !Whole(k)) return {true, std::string(30, '9')};
  return {false, {}};  // "x", "+5", "*2", "-2", " m", "L", "W", "w", "%", 400 digits, "nan", "inf", "1e-320"
}

}  // namespace

TEST_F(SettingsNumbersReadWhole, EveryNumberKeyMeansWhatItSaysOrKeepsItsValueNamingTheKey) {
  int keys = 0;
  for (const TSettingKey& k : SettingKeyTable()) {
    if (!IsNumberKey(k)) continue;
    ++keys;
    SCOPED_TRACE(k.key);
    const std::string example = Colour(k) ? kColourExample : Whole(k) ? kWholeExample : kNumberExample;
    const std::string absent = ReadAs(k, nullptr);
    std::vector<std::pair<std::string, std::string>> variants;
    for (const char* s : {"x", "e1", "+5", "*2", "-2", " m", "L", "W", "w", "%"}) variants.emplace_back(s, example + s);
    variants.emplace_back("30 digits", std::string(30, '9'));
    variants.emplace_back("400 digits", std::string(400, '9'));
    for (const char* s : {"nan", "inf", "1e-320"}) variants.emplace_back(s, s);
    for (const auto& [suffix, text] : variants) {
      SCOPED_TRACE("\"" + text.substr(0, 40) + "\"");
      const auto [number, plain] = Oracle(k, suffix);
      if (number) {
        const std::string expected = ReadAs(k, plain.c_str());
        EXPECT_EQ(ReadAs(k, text.c_str()), expected);
        EXPECT_EQ(messages_.BoxCount(), 0u);
      } else {
        EXPECT_EQ(ReadAs(k, text.c_str()), absent);
        EXPECT_TRUE(messages_.Contains("The setting \"" + k.key + "\" \"" + text + "\""))
            << "no message names the key and the text";
      }
    }
  }
  EXPECT_GT(keys, 0);
}

// A colour key takes a whole number, decimal or hexadecimal after "$" or "0x", and nothing
// else: a malformed colour keeps the colour there was, and the message names the key, the
// text and the colour kept.
TEST_F(SettingsNumbersReadWhole, AColourIsReadWholeOrKeepsItsColourAndSaysSo) {
  const TSettingKey* flash = nullptr;
  for (const TSettingKey& k : SettingKeyTable())
    if (k.key == "Flash colour") flash = &k;
  ASSERT_NE(flash, nullptr);
  ASSERT_EQ(flash->type, TKeyType::ktColour);
  const std::string kept = ReadAs(*flash, nullptr);
  ASSERT_EQ(kept, std::to_string(0x00FFFF));
  struct Case {
    const char* text;
    const char* read;  // nullptr: refused
  };
  const Case cases[] = {
      {"$00FF00", "65280"}, {"0x0000FF", "255"},  {"16711680", "16711680"}, {" $FF ", "255"},
      {"--5", nullptr},     {"+-5", nullptr},     {"$-5", nullptr},         {"0x-5", nullptr},
      {"$", nullptr},       {"$00FF00x", nullptr}, {"#00FF00", nullptr},    {"255 255 0", nullptr},
      {"1e3", nullptr},     {"$1FFFFFFFF", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string read = ReadAs(*flash, c.text);
    if (c.read != nullptr) {
      EXPECT_EQ(read, c.read);
      EXPECT_EQ(messages_.BoxCount(), 0u);
      continue;
    }
    EXPECT_EQ(read, kept);
    EXPECT_TRUE(messages_.Contains("The setting \"Flash colour\" \"" + std::string(c.text) +
                                   "\" is not a colour: $00FFFF is kept"));
  }
}
