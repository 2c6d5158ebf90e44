#include "core/queue/OutsideFiles.h"
#include "core/text/PageLinks.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "core/UserMessages.h"
#include "core/queue/LineQueue.h"
#include "core/queue/ProjectReading.h"
#include "core/text/TextHelpers.h"
#include "platform/files/ReadNamedFile.h"

namespace fs = std::filesystem;

namespace {

struct TFolderState {
  std::string folder;               // canonical, without a closing "/": the folder of the
                                    // project whose lines are read
  std::string ownFolder;            // the open project's
  bool opening = false;             // the opened file's lines (end line or not) are still read
  std::set<std::string> agreed;   // canonical names the user let the project read
  bool refused = false;            // No holds for every file met later in the opening
  std::vector<std::string> pageLinesRead;  // the pages' own lines read so far in the opening
};

TFolderState& State() {
  static TFolderState state;
  return state;
}

// Where a name leads: absolute (a relative name is read from the working folder, as the
// readers open it), with every link followed as far as the file exists.
std::string Canonical(const std::string& path) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(path, ec).lexically_normal();
  const fs::path real = fs::weakly_canonical(absolute, ec);
  return (ec ? absolute : real).string();
}

bool Holds(const std::set<std::string>& names, const std::string& name) { return names.count(name) != 0; }

std::size_t FirstVisible(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size() && static_cast<unsigned char>(s[i]) <= 32) ++i;
  return i;
}

// The file a line names: a user text page's ("uf", "ur"), a linked object's ("xf") or an
// include line's ("*", "**", "þ"); "" for any other line.
std::string NamedIn(const std::string& raw) {
  const std::string s = raw.substr(FirstVisible(raw));
  if (s.rfind("uf", 0) == 0 || s.rfind("xf", 0) == 0) return TrimBlanks(ValueText(s));
  if (s.rfind("ur", 0) == 0) return TrimBlanks(s.substr(2, 255));
  if (s.rfind("**", 0) == 0) return TrimBlanks(s.substr(2));
  if (s.rfind("*", 0) == 0) return TrimBlanks(s.substr(1));
  if (s.rfind("\xc3\xbe", 0) == 0) return TrimBlanks(s.substr(2));
  return {};
}

std::string NamedBy(const std::string& raw) { return ProjectFileName(NamedIn(raw)); }

// A folder as the checks compare it: where it leads, without a closing "/".
std::string CanonicalFolder(const std::string& path) {
  std::string folder = Canonical(path);
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

}  // namespace

void BeginProjectFolder(const std::string& projectFile) {
  TFolderState& st = State();
  st = {};
  if (projectFile.empty()) return;
  st.folder = st.ownFolder = CanonicalFolder(fs::path(Canonical(projectFile)).parent_path().string());
  st.opening = true;
}

void BeginLinesFromFolder(const std::string& folder) {
  TFolderState& st = State();
  st.folder = folder.empty() ? st.ownFolder : CanonicalFolder(folder);
  st.opening = true;
  st.agreed.clear();
  st.refused = false;
  st.pageLinesRead.clear();
}

void EndProjectOpening() {
  TFolderState& st = State();
  st.opening = false;
  st.pageLinesRead.clear();
  // What was agreed for another project's lines holds no longer.
  if (st.folder != st.ownFolder) {
    st.folder = st.ownFolder;
    st.agreed.clear();
    st.refused = false;
  }
}

std::string ProjectFolder() { return State().folder; }

std::string ProjectFileName(const std::string& name) {
  const std::string& folder = State().folder;
  if (name.empty() || folder.empty()) return name;
  const bool windows = name[0] == '\\' || (name.size() > 1 && name[1] == ':');
  if (windows || fs::path(name).is_absolute()) return name;
  return (fs::path(folder) / name).lexically_normal().string();
}

void PutBackProjectFolder(const std::string& folder) {
  TFolderState& st = State();
  st = {};
  st.folder = st.ownFolder = folder;
}

namespace {

// Whether the canonical name real lies outside the canonical folder (no closing "/").
bool CanonicalOutside(const std::string& real, const std::string& folder) {
  if (folder == "/") return false;
  return real.size() <= folder.size() || real.compare(0, folder.size(), folder) != 0 || real[folder.size()] != '/';
}

}  // namespace

bool OutsideProjectFolder(const std::string& path) {
  const std::string& folder = State().folder;
  if (folder.empty() || path.empty()) return false;
  return CanonicalOutside(Canonical(path), folder);
}

bool LeadsOutsideFolder(const std::string& path, const std::string& folder) {
  if (path.empty()) return false;
  return CanonicalOutside(Canonical(path), CanonicalFolder(folder.empty() ? std::string(".") : folder));
}

std::vector<std::string> OutsideFilesNamed(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  std::set<std::string> seen;
  auto name = [&](const std::string& named) {
    std::error_code ec;
    if (named.empty() || !OutsideProjectFolder(named) || !fs::is_regular_file(named, ec) || txp::IsMachineFile(named))
      return;
    const std::string key = Canonical(named);
    if (Holds(seen, key)) return;
    seen.insert(key);
    out.push_back(named);
  };
  // A page's own text, its stored lines one after another (a tag may run over lines): the
  // files its links name, a relative one from the project's folder.
  std::string page;
  auto pageEnds = [&] {
    for (const std::string& link : PageFileLinks(page)) name(ProjectFileName(link));
    page.clear();
  };
  for (const std::string& line : lines) {
    const std::size_t first = FirstVisible(line);
    if (first < line.size() && line[first] == '"') {
      page += line.substr(first + 1) + "\n";
      continue;
    }
    pageEnds();
    name(NamedBy(line));
  }
  pageEnds();
  return out;
}

void NoteLineRead(const std::string& line) {
  TFolderState& st = State();
  if (!st.opening) return;
  const std::size_t first = FirstVisible(line);
  if (first < line.size() && line[first] == '"')
    st.pageLinesRead.push_back(line);
  else if (!st.pageLinesRead.empty() && !st.pageLinesRead.back().empty())
    st.pageLinesRead.emplace_back();  // a page's text ends
}

std::string OutsideFileNote(const std::string& path) {
  return "The file " + path + " lies outside the project's folder (" + State().folder +
         ") and was not read: the project's files outside its folder are read only when you agree as it opens";
}

namespace {
// shown: how the question names path ("" for path itself).
bool AskToReadOutside(const std::string& path, const std::string& shown = {});
}  // namespace

bool MayReadProjectFile(const std::string& path) {
  // Lines after a project's end line are still the received file's: the whole opening counts.
  if ((!ProjectBeingRead() && !State().opening) || !OutsideProjectFolder(path)) return true;
  // What the reader refuses anyway (a missing file, a device, a pipe, a folder, a file of
  // the running system) needs no question: the reader says why it is not read.
  std::error_code ec;
  if (!fs::is_regular_file(path, ec) || txp::IsMachineFile(path)) return true;
  return AskToReadOutside(path);
}

bool DataFileAgreed(const std::string& dataFile) { return Holds(State().agreed, Canonical(dataFile)); }

bool MayReadDataFile(const std::string& dataFile) {
  if (!LeadsOutsideFolder(dataFile, fs::path(dataFile).parent_path().string())) return true;
  // Asked in or after the opening alike: the answer is kept as the project's.
  return AskToReadOutside(dataFile, dataFile + " (the project's object data file, a link to " + Canonical(dataFile) + ")");
}

namespace {

bool AskToReadOutside(const std::string& path, const std::string& shown) {
  TFolderState& st = State();
  const std::string key = Canonical(path);
  if (Holds(st.agreed, key)) return true;
  if (st.refused) return false;
  // One question for this file and every other outside file the lines still to be read name.
  // The pages' lines already read (their links are never read, so never asked about
  // before), then the lines still to be read.
  std::vector<std::string> lines = st.pageLinesRead;
  if (CmdQueue != nullptr) lines.insert(lines.end(), CmdQueue->begin(), CmdQueue->end());
  std::vector<std::string> names = OutsideFilesNamed(lines);
  names.erase(std::remove_if(names.begin(), names.end(),
                             [&](const std::string& n) {
                               const std::string k = Canonical(n);
                               return k == key || Holds(st.agreed, k);
                             }),
              names.end());
  names.insert(names.begin(), shown.empty() ? path : shown);
  // The list, at most kListed names long: a project may name thousands.
  constexpr std::size_t kListed = 20;
  std::string list;
  for (std::size_t i = 0; i < names.size() && i < kListed; ++i) list += "\n" + names[i];
  if (names.size() > kListed) list += "\n(and " + std::to_string(names.size() - kListed) + " more)";
  const bool yes =
      QuestionBox("Read files outside the project's folder?",
                  "The project names " + std::to_string(names.size()) + (names.size() == 1 ? " file" : " files") +
                      " outside its own folder (" + st.folder + "):" + list +
                      "\n\nA project received from someone else may name any of your files, which would then "
                      "show and print with its calculations. Read " +
                      (names.size() == 1 ? "it?" : "them?"),
                  "No leaves them unread; the pages that name them say so.", "", 0, cbYes | cbNo) == mrYes;
  // Yes lets the project read the files listed; No holds back every file outside the folder
  // for the rest of the opening, without asking again.
  if (yes) {
    st.agreed.insert(key);
    for (std::size_t i = 1; i < names.size(); ++i) st.agreed.insert(Canonical(names[i]));
  } else {
    st.refused = true;
  }
  return yes;
}

}  // namespace
