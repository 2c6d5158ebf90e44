/*
 * Tests that each hive maps to its own INI file and that keys there behave like registry keys.
 * TX_REGISTRY_DIR, when set, holds machine.ini and user.ini. Without it, the hive files are
 * Torvex/registry.ini under the XDG config folders. A value can only be written to a key that
 * exists, unless the write is asked to create it. Key paths match regardless of case and of a
 * leading or trailing backslash.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScopedEnv.h"
#include "TestEnvironment.h"
#include "platform/registry/Registry.h"

namespace fs = std::filesystem;
using txp::RegistryHive;

using txtest::ScopedEnv;

TEST(Registry, FilesFollowTheOverrideOrTheXdgFolders) {
  const fs::path dir = txtest::MakeTempDir("reg");
  {
    ScopedEnv reg("TX_REGISTRY_DIR", dir.c_str());
    EXPECT_EQ(txp::RegistryFilePath(RegistryHive::LocalMachine), dir / "machine.ini");
    EXPECT_EQ(txp::RegistryFilePath(RegistryHive::CurrentUser), dir / "user.ini");
  }
  // A null value here leaves TX_REGISTRY_DIR without a value for the rest of the test, so the XDG
  // variables decide.
  ScopedEnv reg("TX_REGISTRY_DIR", nullptr);
  // The "relative" entry is not an absolute path and is passed over, so the first absolute entry
  // (dir/etc) is used, not /etc/xdg.
  ScopedEnv dirs("XDG_CONFIG_DIRS", ("relative:" + (dir / "etc").string() + ":/etc/xdg").c_str());
  ScopedEnv home("XDG_CONFIG_HOME", (dir / "cfg").c_str());
  EXPECT_EQ(txp::RegistryFilePath(RegistryHive::LocalMachine), dir / "etc/Torvex/registry.ini");
  EXPECT_EQ(txp::RegistryFilePath(RegistryHive::CurrentUser), dir / "cfg/Torvex/registry.ini");
  // With XDG_CONFIG_DIRS unset as well, the machine hive falls back to /etc/xdg.
  ScopedEnv noDirs("XDG_CONFIG_DIRS", nullptr);
  EXPECT_EQ(txp::RegistryFilePath(RegistryHive::LocalMachine), fs::path("/etc/xdg/Torvex/registry.ini"));
}

TEST(Registry, KeysMustExistUnlessCreated) {
  const fs::path dir = txtest::MakeTempDir("reg2");
  // The folder does not exist yet, and a refused write must not create it.
  ScopedEnv reg("TX_REGISTRY_DIR", (dir / "not yet made").c_str());
  const auto hive = RegistryHive::LocalMachine;
  std::string value = "unchanged";
  EXPECT_FALSE(txp::RegKeyExists(hive, "\\Software\\Torvex"));
  EXPECT_FALSE(txp::RegReadString(hive, "\\Software\\Torvex", "AppsMasterINIFile", value));
  EXPECT_EQ(value, "unchanged");
  std::string error;
  // The false argument asks for no key creation, so the missing key makes the write fail and
  // report why.
  EXPECT_FALSE(txp::RegWriteString(hive, "\\Software\\Torvex", "AppsMasterINIFile", "/x.ini", false, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(fs::exists(dir / "not yet made"));

  EXPECT_TRUE(txp::RegCreateKey(hive, "\\Software\\Torvex"));
  // Case and the leading backslash do not matter, since the key was created as "\Software\Torvex".
  EXPECT_TRUE(txp::RegKeyExists(hive, "software\\TORVEX"));
  EXPECT_FALSE(txp::RegReadString(hive, "\\Software\\Torvex", "AppsMasterINIFile", value));
  const std::string path = "/data/\xE4\xB8\xAD/Torvex_Apps.ini";  // a name no code page holds
  EXPECT_TRUE(txp::RegWriteString(hive, "\\Software\\Torvex", "AppsMasterINIFile", path, false));
  // A trailing backslash on the key and the case of the value name are ignored as well.
  EXPECT_TRUE(txp::RegReadString(hive, "Software\\Torvex\\", "appsmasterinifile", value));
  EXPECT_EQ(value, path);
  // The other hive is another file.
  EXPECT_FALSE(txp::RegKeyExists(RegistryHive::CurrentUser, "\\Software\\Torvex"));
  // With true the missing key is created, and the folder is made on this first write.
  EXPECT_TRUE(txp::RegWriteString(RegistryHive::CurrentUser, "\\Software\\TorvexFamily", "AppsINIFile", "/u.ini", true));
  // The file holds the key path without its leading backslash as the section name, with CRLF line
  // ends.
  EXPECT_EQ(txtest::ReadFileBytes(dir / "not yet made/user.ini"), "[Software\\TorvexFamily]\r\nAppsINIFile=/u.ini\r\n");
}

TEST(Registry, AnUnwritableFileIsReported) {
  const fs::path dir = txtest::MakeTempDir("reg3");
  txtest::WriteFileBytes(dir / "plain", "x");
  // The registry folder is a plain file, so the hive file cannot be made there, and both writing
  // and creating fail.
  ScopedEnv reg("TX_REGISTRY_DIR", (dir / "plain").c_str());
  std::string error;
  EXPECT_FALSE(txp::RegWriteString(RegistryHive::CurrentUser, "\\Software\\Torvex", "V", "1", true, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(txp::RegCreateKey(RegistryHive::CurrentUser, "\\Software\\Torvex", &error));
}
