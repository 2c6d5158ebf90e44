#pragma once
// Helpers for reading settings files written by hand: one shared file (master and per-user
// the same) or two files, read as at start-up, with every variable at its starting value.
#include <string>

#include "../settings/SettingsFixture.h"

class ReviewTest : public SettingsTest {
 protected:
  // One file serves as master and per-user file.
  void ReadShared(const std::string& body) {
    const std::string p = WriteIni("shared.ini", body);
    ConfigReadFiles(p, p);
  }
  // Two files: the per-user pass reads `user` after the master pass reads `master`.
  void ReadTwo(const std::string& master, const std::string& user) {
    ConfigReadFiles(WriteIni("master.ini", master), WriteIni("user.ini", user));
  }
  // The product section with one key.
  static std::string Product(const std::string& key, const std::string& value) {
    return "[Torvex 7]\r\n" + key + "=" + value + "\r\n";
  }
};
