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
      case TKeyType::ktInt: return std::to_string(*static_cast<int*>(k.target));
      case TKeyType::ktDotFloat: return std::to_string(*static_cast<double*>(k.target));
      case TKeyType::ktDotSingle: return std::to_string(*static_cast<float*>(k.target));
      default: return {};
    }
  }
};

bool IsNumberKey(const TSettingKey& k) {
  return k.readIn != TKeyGroup::kgNone && (k.type == TKeyType::ktBool || k.type == TKeyType::ktInt ||
                                           k.type == TKeyType::ktDotFloat || k.type == TKeyType::ktDotSingle);
}

bool Whole(const TSettingKey& k) { return k.type == TKeyType::ktBool || k.type == TKeyType::ktInt; }

// What a text means to a key: the same value written plainly, or nothing. A whole-number key
// takes digits only; a number key a decimal number with an optional exponent, finite and
// within single precision (0 or at least 1.2e-38 in size).
// The example a number key is written with.
constexpr const char* kWholeExample = "1";
constexpr const char* kNumberExample = "1.5";

std::pair<bool, std::string> Oracle(const TSettingKey& k, const std::string& suffix) {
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
    const std::string example = Whole(k) ? kWholeExample : kNumberExample;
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
