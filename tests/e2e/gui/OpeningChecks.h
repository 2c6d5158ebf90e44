#pragma once
// What an opening the user cancelled must leave as it was, taken before and after: every
// file of the project's folder with its bytes, and a list of lines compared line by line.
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "TestEnvironment.h"

// Every file of the folder, with its bytes.
inline std::map<std::string, std::string> FolderFiles(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file()) files[entry.path().filename().string()] = txtest::ReadFileBytes(entry.path().string());
  return files;
}

// The lines that differ, before and after (cut to 200 characters).
inline std::string Diff(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::string out;
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::string x = i < a.size() ? a[i] : "<none>";
    const std::string y = i < b.size() ? b[i] : "<none>";
    if (x != y) out += "before: " + x.substr(0, 200) + "\nafter:  " + y.substr(0, 200) + "\n";
  }
  return out;
}
