/*
 * Writes per-user freedesktop file associations and desktop launchers. RegisterFileTypes derives
 * one id and one MIME type from the ProgId through SafeId. Unless overwriting, it merges the
 * requested extensions into those already in its own MIME package and keeps that package's
 * comment. It then writes the package and an application entry, sets the default in mimeapps.list,
 * and runs the two database tools. CreateDesktopShortcut writes an Application entry for a
 * runnable target and a Link entry otherwise. Exec= values pass through DesktopExecLine first and
 * DesktopEscape second, and g_runTools decides whether RunTool starts any process.
 */
#include "core/files/Associations.h"
#include "core/text/MarkupEscape.h"
#include "core/text/TextHelpers.h"

#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/UserMessages.h"
#include "core/files/Folders.h"
#include "platform/folders/Trash.h"
#include "platform/folders/XdgFolders.h"
#include "platform/registry/AtomicWrite.h"
#include "platform/registry/MemIniFile.h"

// The process environment, handed unchanged to each tool RunTool spawns.
extern char** environ;

namespace {
namespace fs = std::filesystem;

// Whether RunTool starts anything; SetRunDesktopDatabaseTools switches it, and it is on by
// default.
bool g_runTools = true;

// Only the letters, digits and a few signs that are safe in a file name and a MIME subtype.
std::string SafeId(const std::string& progId) {
  // Lower-cases first, then keeps only the allowed characters, so "My.Prog ID" becomes
  // "my.progid".
  std::string out;
  for (char c : LowerCaseAscii(progId))
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_') out += c;
  // A ProgId with nothing allowed in it ("!!!") still gives a usable id: "file", hence
  // "application/x-file".
  return out.empty() ? "file" : out;
}

std::string ProgramPath() {
  // The executable's own file name placed in ProgramFolder; "torvex" stands in when that name
  // comes back empty.
  const std::string exe = txp::ExecutablePath().filename().string();
  return ProgramFolder() + "/" + (exe.empty() ? "torvex" : exe);
}

bool HasControlChars(const std::string& s) {
  // Any byte below 0x20, or DEL, counts; RegisterFileTypes refuses a program path that holds one.
  for (unsigned char c : s)
    if (c < 0x20 || c == 0x7F) return true;
  return false;
}

// What our earlier package registered: its globs' extensions and its comment.
void ReadOwnPackage(const fs::path& file, std::vector<std::string>& extensions, std::string& comment) {
  // An unreadable or missing package leaves extensions and comment as they were; found extensions
  // are appended, not replacing what the vector holds.
  std::string text;
  if (!txp::ReadWholeFile(file, text)) return;
  const std::string globTag = "<glob pattern=\"*.";
  // Each glob tag yields the text up to the next quote, so pattern="*.txv" gives "txv"; a tag with
  // no closing quote is skipped.
  for (std::size_t p = text.find(globTag); p != std::string::npos; p = text.find(globTag, p + 1)) {
    const std::size_t start = p + globTag.size();
    const std::size_t end = text.find('"', start);
    if (end != std::string::npos) extensions.push_back(MarkupUnescape(text.substr(start, end - start)));
  }
  // Only the first comment element is taken; 9 is the length of "<comment>".
  const std::size_t c0 = text.find("<comment>");
  const std::size_t c1 = text.find("</comment>");
  if (c0 != std::string::npos && c1 != std::string::npos && c1 > c0)
    comment = MarkupUnescape(text.substr(c0 + 9, c1 - c0 - 9));
}

// Nothing runs when g_runTools is off.
void RunTool(const char* tool, const std::string& arg) {
  if (!g_runTools) return;
  const char* argv[] = {tool, arg.c_str(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The tool's standard output and standard error both go to /dev/null, so its messages never
  // reach the user.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  // posix_spawnp searches PATH for the tool; when it is not installed the spawn fails and nothing
  // further happens.
  if (posix_spawnp(&pid, tool, &actions, nullptr, const_cast<char* const*>(argv), environ) == 0) {
    // Waits for the tool to finish; its exit status is not looked at.
    int status = 0;
    ::waitpid(pid, &status, 0);
  }
  posix_spawn_file_actions_destroy(&actions);
}

// Creates the missing parent folders, then writes the file atomically; returns false only after a
// warning box.
bool WriteOrWarn(const fs::path& file, const std::string& text, const std::string& heading) {
  std::string error;
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  if (!ec && txp::WriteFileAtomic(file, text, &error)) return true;
  // When folder creation failed, its message replaces the write error, since no write was
  // attempted.
  if (ec) error = ec.message();
  WarningBox(heading, "The file below could not be written: " + error, "File: " + file.string());
  return false;
}

// The program's own icon, the SVG tried before the PNG; an empty result leaves the entry without
// an Icon= line.
std::string IconForProgram() {
  for (const char* name : {"torvex.svg", "torvex.png"}) {
    const fs::path p = fs::path(ProgramFolder()) / name;
    std::error_code ec;
    if (fs::is_regular_file(p, ec)) return p.string();
  }
  return "";
}

}  // namespace

void SetRunDesktopDatabaseTools(bool run) { g_runTools = run; }

std::string MimeTypeForProgId(const std::string& progId) { return "application/x-" + SafeId(progId); }

// Example: "*.txv; .TXV,dat" gives {"txv", "dat"}. Any mix of leading blanks, "*" and "." is
// stripped, then trailing blanks. A duplicate, compared case-blind, keeps its first spelling, and
// empty pieces are dropped.
std::vector<std::string> SplitExtensions(const std::string& extensions) {
  std::vector<std::string> out;
  std::string current;
  auto flush = [&] {
    std::size_t b = 0;
    while (b < current.size() && (current[b] == ' ' || current[b] == '\t' || current[b] == '*' || current[b] == '.'))
      ++b;
    std::size_t e = current.size();
    while (e > b && (current[e - 1] == ' ' || current[e - 1] == '\t')) --e;
    const std::string ext = current.substr(b, e - b);
    bool known = false;
    for (const std::string& x : out) known = known || LowerCaseAscii(x) == LowerCaseAscii(ext);
    if (!ext.empty() && !known) out.push_back(ext);
    current.clear();
  };
  for (char c : extensions) {
    if (c == ';' || c == ',')
      flush();
    else
      current += c;
  }
  flush();
  return out;
}

// Example: /opt/a$b/x%y becomes "/opt/a\$b/x%%y" in quotes. The args are appended after a space,
// unquoted, so field codes such as "%f" keep their meaning.
std::string DesktopExecLine(const std::string& program, const std::string& args) {
  std::string quoted = "\"";
  for (char c : program) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    if (c == '%')
      quoted += "%%";
    else
      quoted += c;
  }
  quoted += '"';
  return args.empty() ? quoted : quoted + " " + args;
}

// Applied to an Exec= value after DesktopExecLine, so each backslash that added is doubled again:
// \$ is written as \\$.
std::string DesktopEscape(const std::string& value) {
  std::string out;
  for (char c : value) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
  return out;
}

// Every value is markup-escaped; each extension becomes one "*."-prefixed glob that matches
// without regard to case.
std::string MimePackageXml(const std::string& mimeType, const std::string& description,
                           const std::vector<std::string>& extensions) {
  std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  x += "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
  x += "  <mime-type type=\"" + MarkupEscape(mimeType) + "\">\n";
  x += "    <comment>" + MarkupEscape(description) + "</comment>\n";
  for (const std::string& ext : extensions)
    x += "    <glob pattern=\"*." + MarkupEscape(ext) + "\" case-sensitive=\"false\"/>\n";
  x += "  </mime-type>\n";
  x += "</mime-info>\n";
  return x;
}

// Exec passes a single file through "%f". MimeType ends with the ";" a list needs and is not
// escaped, since MimeTypeForProgId yields only safe characters.
std::string AssociationDesktopEntry(const std::string& program, const std::string& description,
                                    const std::string& mimeType, const std::string& icon) {
  std::string d = "[Desktop Entry]\n";
  d += "Type=Application\n";
  d += "Name=" + DesktopEscape(TaskBoxTitle) + "\n";
  d += "Comment=" + DesktopEscape(description) + "\n";
  d += "Exec=" + DesktopEscape(DesktopExecLine(program, "%f")) + "\n";
  if (!icon.empty()) d += "Icon=" + DesktopEscape(icon) + "\n";
  d += "MimeType=" + mimeType + ";\n";
  d += "Terminal=false\n";
  d += "NoDisplay=true\n";
  return d;
}

bool RegisterFileTypes(const std::string& extensions, const std::string& progId, const std::string& description,
                       bool overwrite, int iconIndex) {
  (void)iconIndex;
  const std::string program = ProgramPath();
  if (HasControlChars(program)) {
    WarningBox("File association error", "The program's path cannot be registered", "File: " + program);
    return false;
  }
  // Both folders are needed, the data folder for the package and entry and the config folder for
  // mimeapps.list.
  const fs::path data = txp::XdgDataHome();
  const fs::path config = txp::XdgConfigHome();
  if (data.empty() || config.empty()) {
    WarningBox("File association error", "No data folder is known for file associations", "Extensions: " + extensions);
    return false;
  }
  // The id names both the package and the application entry; the MIME type uses the same SafeId.
  const std::string id = "torvex-" + SafeId(progId);
  const std::string mimeType = MimeTypeForProgId(progId);
  const fs::path package = data / "mime" / "packages" / (id + ".xml");
  const fs::path entry = data / "applications" / (id + ".desktop");

  std::vector<std::string> exts;
  std::string comment;
  // Without overwrite, the extensions and comment already registered come first, and the requested
  // ones are added after them case-blind.
  if (!overwrite) ReadOwnPackage(package, exts, comment);
  for (const std::string& e : SplitExtensions(extensions)) {
    bool known = false;
    for (const std::string& x : exts) known = known || LowerCaseAscii(x) == LowerCaseAscii(e);
    if (!known) exts.push_back(e);
  }
  // The stored comment stays unless overwriting, or unless none was stored.
  if (overwrite || comment.empty()) comment = description;

  // Both files are attempted even when the first fails: the write comes before "&& ok" so it is
  // never short-circuited.
  bool ok = WriteOrWarn(package, MimePackageXml(mimeType, comment, exts), "File association error");
  ok = WriteOrWarn(entry, AssociationDesktopEntry(program, comment, mimeType, IconForProgram()), "File association error") &&
       ok;

  // This program as the default application of the type, unless another is set and stays.
  txp::TMemIniFile apps(config / "mimeapps.list", txp::IniEncoding::Utf8);
  // An existing default, whether this program's or another's, is kept unless overwriting.
  if (overwrite || apps.ReadString("Default Applications", mimeType, "").empty()) {
    apps.WriteString("Default Applications", mimeType, id + ".desktop");
    std::error_code ec;
    // The config folder is created before the list is written, since it may not exist yet.
    fs::create_directories(config, ec);
    if (!apps.UpdateFile()) {
      WarningBox("File association error", "The file below could not be written: " + apps.LastError(),
                 "File: " + apps.FileName().string());
      ok = false;
    }
  }
  // The databases are refreshed even when a write failed, so whatever was written is taken up.
  RunTool("update-mime-database", (data / "mime").string());
  RunTool("update-desktop-database", (data / "applications").string());
  return ok;
}

bool CreateDesktopShortcut(const std::string& name, const std::string& target, std::string& linkFile) {
  const std::string program = target.empty() ? ProgramPath() : target;
  std::string fileName;
  // "/" and control characters become "-", so the name cannot leave the desktop folder or break a
  // line.
  for (char c : name) fileName += (c == '/' || static_cast<unsigned char>(c) < 0x20) ? '-' : c;
  // An empty name, ".", or ".." falls back to "Torvex".
  if (fileName.empty() || fileName == "." || fileName == "..") fileName = "Torvex";
  const fs::path link = txp::XdgDesktopDir() / (fileName + ".desktop");
  // linkFile is set before writing, so it holds the path even when the write fails.
  linkFile = link.string();

  std::string d = "[Desktop Entry]\n";
  std::error_code ec;
  // A directory or a file the user may not execute gets a Link entry instead of an Application
  // entry.
  const bool runnable = !fs::is_directory(program, ec) && ::access(program.c_str(), X_OK) == 0;
  if (runnable) {
    d += "Type=Application\n";
    d += "Name=" + DesktopEscape(name) + "\n";
    d += "Exec=" + DesktopEscape(DesktopExecLine(program, "")) + "\n";
    d += "Path=" + DesktopEscape(fs::path(program).parent_path().string()) + "\n";
    const std::string icon = IconForProgram();
    // Only a shortcut to the program itself gets the program's icon.
    if (!icon.empty() && target.empty()) d += "Icon=" + DesktopEscape(icon) + "\n";
    d += "Terminal=false\n";
  } else {
    d += "Type=Link\n";
    d += "Name=" + DesktopEscape(name) + "\n";
    // Opens the target as a file URL made from its absolute path, encoded by TrashInfoPathEncode.
    d += "URL=file://" + DesktopEscape(txp::TrashInfoPathEncode(fs::absolute(program, ec).string())) + "\n";
  }
  if (!WriteOrWarn(link, d, "Desktop shortcut")) return false;
  // The launcher is made mode 0755; a failure here is ignored and the result stays true.
  fs::permissions(link, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec,
                  fs::perm_options::replace, ec);
  return true;
}
