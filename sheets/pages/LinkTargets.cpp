/*
 * Decides whether a link target or a local file may be opened. LinkActionFor trims the target and
 * opens web and mail schemes directly. A file: URL is put to the user unless IsProgramFile judges
 * its name a program, and every other scheme is refused. FileActionFor refuses a regular file with
 * any execute bit, then one whose name IsProgramFile flags or whose first 64 bytes
 * BytesHoldProgram matches.
 */
#include "sheets/pages/LinkTargets.h"

#include <sys/stat.h>

#include "core/text/TextHelpers.h"
#include "platform/files/ReadNamedFile.h"

namespace {

// p must already be lower case, since only s is lowered; an s shorter than p never matches.
bool StartsWithNoCase(const std::string& s, const std::string& p) {
  return LowerCaseAscii(s.substr(0, p.size())) == p;
}

// The name as a desktop reads it: blanks, tabs and dots at its end do not count.
std::string TrimmedName(const std::string& name) {
  std::size_t end = name.size();
  while (end > 0 && (name[end - 1] == ' ' || name[end - 1] == '.' || name[end - 1] == '\t' ||
                     name[end - 1] == '\r' || name[end - 1] == '\n'))
    --end;
  return name.substr(0, end);
}

// A file whose opening would start a program, by its name: a program's or script's
// extension, or none at all (a program on this system needs none).
bool IsProgramFile(const std::string& target) {
  static const char* const kExtensions[] = {
      ".exe", ".com", ".bat",  ".cmd", ".msi",  ".scr",  ".pif",     ".lnk",     ".js",      ".jse", ".vbs",
      ".vbe", ".wsf", ".wsh",  ".ps1", ".psm1", ".sh",   ".bash",    ".zsh",     ".csh",     ".ksh", ".fish",
      ".command", ".desktop", ".jar", ".jnlp", ".py", ".pyw", ".pyc", ".pyz", ".pl", ".rb", ".php", ".lua", ".tcl",
      ".app", ".run", ".bin", ".out", ".elf", ".so", ".dll", ".cpl", ".msc", ".appimage", ".hta", ".reg", ".url",
      ".inf", ".deb", ".rpm", ".apk", ".dmg", ".pkg", ".mjs", ".cjs", ".vb", ".sct", ".wsc", ".scpt", ".gadget"};
  const std::string lower = LowerCaseAscii(TrimmedName(target));
  const std::size_t slash = lower.find_last_of("/\\");
  const std::string base = slash == std::string::npos ? lower : lower.substr(slash + 1);
  if (base.find('.', 1) == std::string::npos) return true;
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

bool BytesHoldProgram(const std::string& b) {
  const auto starts = [&b](const std::string& magic) { return b.compare(0, magic.size(), magic) == 0; };
  for (const std::string& magic : {std::string("#!"), std::string("\x7f" "ELF"), std::string("MZ"),
                                  std::string("\xfe\xed\xfa\xce"), std::string("\xfe\xed\xfa\xcf"),
                                  std::string("\xce\xfa\xed\xfe"), std::string("\xcf\xfa\xed\xfe"),
                                  std::string("\xca\xfe\xba\xbe"), std::string("[Desktop Entry]"),
                                  std::string("L\0\0\0", 4)})
    if (starts(magic)) return true;
  return false;
}

namespace {

bool HoldsProgram(const std::string& path) {
  // Only the first 64 bytes are read; when they cannot be read the answer is false.
  const txp::TNamedFileRead head = txp::ReadNamedFileStart(path, 64);
  return head.ok && BytesHoldProgram(head.bytes);
}

}  // namespace

TLinkAction FileActionFor(const std::string& path) {
  struct stat st {};
  // Any execute bit on a regular file refuses it before its name or bytes are looked at; when stat
  // fails, the name and content checks still decide.
  if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0)
    return TLinkAction::Refuse;
  return IsProgramFile(path) || HoldsProgram(path) ? TLinkAction::Refuse : TLinkAction::AskFirst;
}
