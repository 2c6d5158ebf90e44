// Every number of the settings files with a fraction is written with "." and read alike on
// every desktop the tests use: a point desktop whose thousands separator is ",", a German one
// (decimal ",", thousands "."), a Russian one (decimal ",", thousands " "). "1.234" is one and
// a bit on each (never 1234), and an earlier version's "2,75" is two and three quarters
// (never 275). The keys are every number key of the key table and the PDF margins.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <utility>
#include <string>
#include <vector>

#include "EachRow.h"
#include "SettingsFixture.h"
#include "core/settings/FamilyIniFile.h"
#include "core/text/NumberFormat.h"
#include "shell/settings/SettingsKeyTable.h"

namespace {

struct TNumberKey {
  std::string key;
  std::function<double()> value;
  std::function<void(double)> set;
};

std::vector<TNumberKey> NumberKeys() {
  std::vector<TNumberKey> keys;
  for (const TSettingKey& k : SettingKeyTable()) {
    if (k.type == TKeyType::ktDotFloat) {
      auto* v = static_cast<double*>(k.target);
      keys.push_back({k.key, [v] { return *v; }, [v](double x) { *v = x; }});
    } else if (k.type == TKeyType::ktDotSingle) {
      auto* v = static_cast<float*>(k.target);
      keys.push_back({k.key, [v] { return *v; }, [v](double x) { *v = static_cast<float>(x); }});
    }
  }
  for (const auto& [key, field] : {std::pair{"PDFTM", &TAppSettings::PDFTM}, std::pair{"PDFBM", &TAppSettings::PDFBM},
                                   std::pair{"PDFLM", &TAppSettings::PDFLM}, std::pair{"PDFRM", &TAppSettings::PDFRM},
                                   std::pair{"PDFHLM", &TAppSettings::PDFHLM}, std::pair{"PDFHRM", &TAppSettings::PDFHRM}})
    keys.push_back({key, [field] { return AppSettings.*field; }, [field](double x) { AppSettings.*field = static_cast<float>(x); }});
  return keys;
}

struct TDesktop {
  const char* name;
  char decimal, thousands;
};

constexpr TDesktop kDesktops[] = {{"point", '.', ','}, {"German", ',', '.'}, {"Russian", ',', ' '}};

class SettingsDesktopNumbers : public HandWrittenSettingsTest {};

}  // namespace

TEST_F(SettingsDesktopNumbers, EveryNumberKeyReadsAlikeOnEveryDesktop) {
  const std::vector<TNumberKey> keys = NumberKeys();
  ASSERT_GE(keys.size(), 8u);
  struct TRow {
    TDesktop desktop;
    const char* written;
    double meant;
  };
  std::vector<TRow> rows;
  for (const TDesktop& d : kDesktops)
    for (const auto& [written, meant] : {std::pair{"1.234", 1.234}, std::pair{"2,75", 2.75}, std::pair{"1234.5", 1234.5}})
      rows.push_back({d, written, meant});
  txtest::EachRow(rows, [&](const TRow& row) {
    SCOPED_TRACE(std::string(row.desktop.name) + " desktop, the file holds " + row.written);
    const ScopedNumberFormat format(row.desktop.decimal, row.desktop.thousands);
    std::string body = "[Torvex 7]\r\n";
    for (const TNumberKey& k : keys) body += k.key + "=" + row.written + "\r\n";
    ResetAllSettingVariables();
    ReadShared(body);
    for (const TNumberKey& k : keys) EXPECT_NEAR(k.value(), row.meant, row.meant * 1e-6) << k.key;
  });
}

TEST_F(SettingsDesktopNumbers, EveryNumberKeyIsWrittenWithAPointOnEveryDesktop) {
  const std::vector<TNumberKey> keys = NumberKeys();
  txtest::EachRow(std::vector<TDesktop>(std::begin(kDesktops), std::end(kDesktops)), [&](const TDesktop& d) {
    SCOPED_TRACE(std::string(d.name) + " desktop");
    const ScopedNumberFormat format(d.decimal, d.thousands);
    ResetAllSettingVariables();
    for (const TNumberKey& k : keys) k.set(1234.5);
    const std::string p = Path(std::string(d.name) + ".ini");
    ASSERT_TRUE(ConfigSaveFiles(p, p));
    TFamilyIniFile f(p);
    for (const TNumberKey& k : keys) EXPECT_EQ(f.ReadString(ProductSection, k.key, ""), "1234.5") << k.key;
  });
}
