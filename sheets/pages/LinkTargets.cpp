#include "sheets/pages/LinkTargets.h"

#include <sys/stat.h>

#include "core/text/TextHelpers.h"

namespace {

bool StartsWithNoCase(const std::string& s, const std::string& p) {
  return LowerCaseAscii(s.substr(0, p.size())) == p;
}

// A file whose opening would start a program.
bool IsProgramFile(const std::string& target) {
  static const char* const kExtensions[] = {".exe", ".com", ".bat", ".cmd", ".msi", ".scr", ".pif", ".lnk", ".js",
                                            ".jse", ".vbs", ".vbe", ".wsf", ".ps1", ".sh",  ".desktop", ".jar",
                                            ".py",  ".pl",  ".app", ".run", ".bin", ".appimage", ".hta", ".reg"};
  const std::string lower = LowerCaseAscii(target);
  for (const char* ext : kExtensions) {
    const std::string e(ext);
    if (lower.size() >= e.size() && lower.compare(lower.size() - e.size(), e.size(), e) == 0) return true;
  }
  return false;
}

}  // namespace

TLinkAction LinkActionFor(const std::string& target) {
  const std::string t = TrimBlanks(target);
  if (StartsWithNoCase(t, "http://") || StartsWithNoCase(t, "https://") || StartsWithNoCase(t, "mailto:"))
    return TLinkAction::OpenDirectly;
  if (StartsWithNoCase(t, "file:") && !IsProgramFile(t)) return TLinkAction::AskFirst;
  return TLinkAction::Refuse;
}

TLinkAction FileActionFor(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0)
    return TLinkAction::Refuse;
  return IsProgramFile(path) ? TLinkAction::Refuse : TLinkAction::AskFirst;
}
