#pragma once
// The project-file catalogue: an HTML page listing the project files that match one or
// more file masks, with what their headers say (release, project fields, when started and
// last saved, description lines). Every text taken from a file, a file name or the user's
// mask and search text is escaped for HTML, in text and in attributes.
#include <functional>
#include <string>
#include <vector>

// The version characters of the files the catalogue command lists, and of those the import
// dialog accepts.
inline const std::vector<int> kCatalogueVerChars = {240, 241, 242, 244, 245, 247, 250};
inline const std::vector<int> kImportVerChars = {236, 237, 238, 243, 246, 248, 240, 241,
                                                 242, 244, 245, 247, 250, 251, 252};

// The catalogue's search text for the program run ('' lists every matching file).
std::string& CatalogueSearchText();

// Asks for the mask and the search text; false when cancelled (both left as they were).
using TAskCatalogueOptions = std::function<bool(std::string& mask, std::string& search)>;

// The masks of a mask text (";" or "," between them), blanks trimmed, empty ones left out.
std::vector<std::string> SplitCatalogueMasks(const std::string& mask);
// Whether a file name matches a name pattern with "*" and "?", not minding letter case.
bool MaskMatches(const std::string& pattern, const std::string& name);
// The files the masks name: ordinary files (no folders, no hidden files, none ending in
// "~") in each mask's folder, full names sorted (letter case not minded) and each once.
std::vector<std::string> CatalogueFiles(const std::string& mask);

// The catalogue page. ask (when set) runs first; when it is cancelled only the page head is
// returned. mask is what the options dialog left. A file that cannot be read is listed as
// unreadable and the catalogue goes on; the notices shown while it is built are closed on
// every way out.
// read takes a file's bytes (false when it cannot); without it the disk is read.
using TCatalogueRead = std::function<bool(const std::string& fileName, std::string& bytes)>;
std::vector<std::string> BuildCatalogue(const std::string& title, std::string& mask, const std::vector<int>& verChars,
                                        const TAskCatalogueOptions& ask, const TCatalogueRead& read = {});

// The name proposed when the catalogue is saved: "Torvex 7 projects " + today + ".htm".
std::string CatalogueSaveName();
