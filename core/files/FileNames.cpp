/*
 * Splits "/"-separated paths into folder, bare name and extension, and picks directory entries by
 * a case-blind wildcard mask. Every splitter starts the name after the last "/", so a dot in a
 * folder name is never taken for an extension.
 */
#include "core/files/FileNames.h"

#include <algorithm>
#include <filesystem>

namespace {
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::size_t NameStart(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  // With no "/" the whole path is the name: "a.txv" starts at 0, "d/a.txv" at 2.
  return slash == std::string::npos ? 0 : slash + 1;
}

// Position of the extension's "." (the last "." after the last "/") or npos.
std::size_t ExtDot(const std::string& path) {
  const std::size_t start = NameStart(path);
  const std::size_t dot = path.find_last_of('.');
  // A dot before start lies in a folder name: "d.x/a" has no extension.
  if (dot == std::string::npos || dot < start) return std::string::npos;
  return dot;
}

bool Match(std::string_view n, std::string_view m) {
  // Iterative wildcard match with backtracking to the last "*".
  std::size_t i = 0, j = 0, star = std::string_view::npos, mark = 0;
  while (i < n.size()) {
    if (j < m.size() && (m[j] == '?' || Lower(m[j]) == Lower(n[i]))) {
      ++i;
      ++j;
    } else if (j < m.size() && m[j] == '*') {
      star = j++;
      mark = i;
    } else if (star != std::string_view::npos) {
      // On a mismatch after a "*", that star swallows one more name character and matching
      // restarts just after it: "a*c" against "abc" tries "*" as "" and then as "b".
      j = star + 1;
      i = ++mark;
    } else {
      return false;
    }
  }
  while (j < m.size() && m[j] == '*') ++j;
  return j == m.size();
}
}  // namespace

std::string AddDefaultExt(const std::string& fileName, const std::string& ext) {
  const std::size_t start = NameStart(fileName);
  if (fileName.find('.', start) != std::string::npos) return fileName;
  return fileName + "." + ext;
}

std::string BareFileName(const std::string& path) {
  const std::size_t start = NameStart(path);
  std::string name = path.substr(start);
  const std::size_t dot = name.find_last_of('.');
  // dot == 0 keeps ".profile" whole; "a.b.txv" loses only ".txv".
  if (dot == std::string::npos || dot == 0) return name;
  return name.substr(0, dot);
}

std::string FileExtension(const std::string& path) {
  const std::size_t dot = ExtDot(path);
  return dot == std::string::npos ? "" : path.substr(dot);
}

std::string FileFolder(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return "";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool MatchesMask(std::string_view name, std::string_view mask) {
  // This lets "*.*" match "README", which Match alone rejects for want of a dot.
  if (mask == "*.*" || mask == "*") return true;
  return Match(name, mask);
}

void ListFiles(const std::string& folder, const std::string& mask, std::vector<std::string>& list, bool fullPaths) {
  list.clear();
  std::vector<std::string> names;
  std::error_code ec;
  // A folder that cannot be opened, or an error part-way, quietly ends the loop with the names
  // gathered so far.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (MatchesMask(name, mask)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  list.reserve(names.size());
  for (const std::string& n : names) list.push_back(fullPaths ? folder + "/" + n : n);
}
