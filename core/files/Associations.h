#pragma once
// The desktop shortcut and the file associations, the freedesktop way and per user only:
//   $XDG_DATA_HOME/mime/packages/torvex-<progid>.xml      MIME type and its globs
//   $XDG_DATA_HOME/applications/torvex-<progid>.desktop   how to open such files
//   $XDG_CONFIG_HOME/mimeapps.list                        this program as their default
// Nothing needs root. The desktop's databases are refreshed afterwards by
// update-mime-database and update-desktop-database when they are installed.
#include <string>
#include <vector>

// The MIME type registered for a ProgId: "application/x-" + the ProgId in lower case.
std::string MimeTypeForProgId(const std::string& progId);
// The extensions of a list separated by ";" or ",", without blanks, "*" or leading ".".
std::vector<std::string> SplitExtensions(const std::string& extensions);
// An Exec= value that runs program with args: the path quoted and escaped by the desktop
// entry rules ("%" doubled, backslash, quote, "`" and "$" escaped).
std::string DesktopExecLine(const std::string& program, const std::string& args);
// A desktop entry string value: backslash, newline, tab and CR escaped.
std::string DesktopEscape(const std::string& value);

// The text of the MIME package: one type, one case-blind glob per extension.
std::string MimePackageXml(const std::string& mimeType, const std::string& description,
                           const std::vector<std::string>& extensions);
// The text of the application entry that opens files of that type with program.
std::string AssociationDesktopEntry(const std::string& program, const std::string& description,
                                    const std::string& mimeType, const std::string& icon);

// Registers the extensions for ProgId. Without overwrite, what is registered already stays
// (extensions, description and the default application). True when every file was written;
// a failure gets a warning box. iconIndex is kept for the callers' sake; the icon is the
// program's own "torvex.png" or "torvex.svg" when it ships one.
bool RegisterFileTypes(const std::string& extensions, const std::string& progId, const std::string& description,
                       bool overwrite, int iconIndex);

// Creates the launcher <desktop>/<name>.desktop to target (the program itself when "") with
// target's folder as working folder; linkFile receives its path. False, after a warning
// box, when it cannot be written.
bool CreateDesktopShortcut(const std::string& name, const std::string& target, std::string& linkFile);

// Tests switch off running the desktop's database tools.
void SetRunDesktopDatabaseTools(bool run);
