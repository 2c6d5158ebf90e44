#include "sheets/notes/HandledScripts.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>

#include "core/UserMessages.h"
#include "core/dates/DateTexts.h"
#include "core/files/FileNames.h"
#include "core/files/Folders.h"
#include "core/text/TextHelpers.h"
#include "platform/files/ReadNamedFile.h"
#include "platform/registry/AtomicWrite.h"
#include "platform/text/TextEncoding.h"
#include "sheets/notes/StdNotes.h"

namespace fs = std::filesystem;

namespace {

bool Exists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec);
}

std::string UpperBare(const std::string& entry) { return UpperCaseAscii(BareFileName(entry)); }

// The header line names when the list was made; it is kept as it was written.
bool IsHeader(const std::string& line) { return line.rfind("- ", 0) == 0; }

bool LessNoCase(const std::string& a, const std::string& b) { return UpperCaseAscii(a) < UpperCaseAscii(b); }

// A sorted list without duplicates (letter case ignored), as the list file is made.
struct SortedNoDupes {
  std::set<std::string, decltype(&LessNoCase)> items{&LessNoCase};
  void Add(const std::string& s) { items.insert(s); }
  std::vector<std::string> Lines() const { return {items.begin(), items.end()}; }
};

// Drops the files whose bare name is handled already and adds the others to the list,
// working from the last file to the first.
void FilterNew(std::vector<std::string>& files, std::vector<std::string>& handled) {
  for (std::size_t i = files.size(); i-- > 0;) {
    const std::string bare = UpperBare(files[i]);
    if (std::find(handled.begin(), handled.end(), bare) != handled.end())
      files.erase(files.begin() + static_cast<std::ptrdiff_t>(i));
    else
      handled.push_back(bare);
  }
}

void ImportAll(const std::vector<std::string>& files) {
  if (files.empty()) return;
  for (const auto& f : files) ImportStdNoteFile(BareFileName(f), f);
  SaveStdNotes();
}

}  // namespace

std::vector<std::string> ReadHandledList(const std::string& fileName) {
  // Its name comes from the settings: only an ordinary file of a sensible size is read, so
  // that a name leading to a device or a pipe cannot stall the start.
  std::string bytes;
  if (!txp::ReadNamedFile(fileName, bytes)) return {};
  return txp::DecodeTextLines(bytes).lines;
}

void WriteHandledList(const std::string& fileName, const std::vector<std::string>& lines) {
  std::string error;
  std::string bytes = txp::EncodeTextLines(lines, txp::TTextEncoding::Ansi);
  if (!txp::WriteFileAtomic(fileName, bytes, &error)) throw std::runtime_error(error);
}

std::string HandledScriptsFileName() {
  TStdNotesState& st = StdNotesState();
  if (!st.HandledScriptsFile.empty()) return st.HandledScriptsFile;
  // A missing notes file names where the list goes; the notes-file setting itself stays as
  // the user made it.
  std::string notes = st.StdNotesFile;
  if (!Exists(notes)) notes = UserDataFolder() + "/StdNotes.txkm";
  const std::string file = notes + ".HandledScripts.txt";
  if (!Exists(file)) {
    SortedNoDupes list;
    const std::string family = FamilyDataFolder();
    if (Exists(family + "/TXHandledScriptsList.txt"))
      for (const auto& l : ReadHandledList(family + "/TXHandledScriptsList.txt")) list.Add(l);
    list.Add("- Torvex TX/KM/PV handled script files created " + TodayStr() + " " + TimeHHMMSS());
    const std::string sibling = family + "/Polvane/PVHandledScriptsList.txt";
    if (notes == st.SiblingNotesFile && Exists(sibling))
      for (const auto& l : ReadHandledList(sibling)) list.Add(UpperBare(l));
    std::error_code ec;
    fs::create_directories(fs::path(file).parent_path(), ec);
    WriteHandledList(file, list.Lines());
  }
  st.HandledScriptsFile = file;
  return file;
}

void ImportSuppliedScripts() {
  TStdNotesState& st = StdNotesState();
  FlashNotice("Updating Library scripts", "");
  st.UpdateScriptsPending = false;
  const std::string listFile = HandledScriptsFileName();
  std::vector<std::string> handled;
  if (Exists(listFile))
    for (const auto& l : ReadHandledList(listFile)) handled.push_back(IsHeader(l) ? l : UpperBare(l));
  const std::string folder =
      st.SuppliedScriptsFolder.empty() ? ProgramFolder() + "/Scripts" : st.SuppliedScriptsFolder;

  std::vector<std::string> files;
  ListFiles(folder, "*.arspas", files, true);
  FilterNew(files, handled);
  WriteHandledList(listFile, handled);
  ImportAll(files);

  for (auto& h : handled)
    if (!IsHeader(h)) h = UpperCaseAscii(h);
  ListFiles(folder, "*.arpas", files, true);
  FilterNew(files, handled);
  std::stable_sort(handled.begin(), handled.end(), LessNoCase);
  for (std::size_t i = handled.size() >= 2 ? handled.size() - 1 : 0; i-- > 0;)
    if (handled[i] == handled[i + 1]) handled.erase(handled.begin() + static_cast<std::ptrdiff_t>(i));
  WriteHandledList(listFile, handled);
  ImportAll(files);
}
