#include "shell/ProjectNames.h"
#include "core/text/TextHelpers.h"

#include <cctype>
#include <filesystem>
#include <system_error>

bool NeedsSaveAs(const std::string& fileName) {
  if (fileName.empty()) return true;
  const std::string upper = UpperCaseAscii(fileName);
  return upper.find("NONAME") != std::string::npos;
}

std::string OpenDialogFilter(const std::string& extensions) {
  std::string masks;
  for (char c : extensions) {
    if (c == ';')
      masks += ";*.";
    else
      masks += c;
  }
  masks = "*." + masks;
  return "Project files (" + masks + ")|" + masks + "|All files|*.*";
}

std::string FilePart(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderWithSlash(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string SameFileKey(const std::string& name) {
  if (name.empty()) return {};
  std::error_code ec;
  const auto canonical = std::filesystem::weakly_canonical(name, ec);
  return ec ? name : canonical.string();
}

std::string& PrjFileOnDisk() {
  static std::string name;
  return name;
}

bool SaveReplacesAnotherFile(const std::string& fileName) {
  std::error_code ec;
  if (fileName.empty() || !std::filesystem::exists(fileName, ec)) return false;
  return SameFileKey(fileName) != SameFileKey(PrjFileOnDisk());
}
