#include "shell/ImportItems.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/items/BroughtForwardRefs.h"
#include "core/text/MarkupEscape.h"
#include "core/items/ItemFactory.h"
#include "core/model/BaseItem.h"
#include "core/queue/LineQueue.h"
#include "core/queue/OutsideFiles.h"
#include "core/queue/ProjectVersion.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageIds.h"
#include "platform/codec/AnsiOrUtf8.h"
#include "platform/files/ReadNamedFile.h"
#include "platform/registry/AtomicWrite.h"
#include "platform/text/TextLines.h"
#include "shell/Catalogue.h"
#include "shell/LineDispatcher.h"

namespace {

constexpr int kCodeIncludeProject = 254;  // "þ": another project file read in here

bool StartsWith(const std::string& s, const std::string& p) { return s.rfind(p, 0) == 0; }

bool AllDigits(const std::string& s) {
  return !s.empty() && s.size() <= 9 &&
         std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// A line of a project's frame that no item holds: read in from an item's place it would
// include files, start another project or change the open project's options.
bool FrameOnlyLine(const std::string& line) {
  if (line.empty() || line[0] == '"') return false;
  switch (line[0]) {
    case '*':  // a file read in
    case '#':  // a line deferred, which may hold any of these
    case '$':  // an internal command
    case 'j':  // a project option line
      return true;
    case 'x':  // the main window's close command, when it stands as a word of its own
    case 'X':
      if (line.size() == 1 || !std::isalnum(static_cast<unsigned char>(line[1]))) return true;
      break;
    default:
      break;
  }
  const int code = FirstCharCode(line);
  return code == kCodeIncludeProject || VerChProduct(code) != TVerProduct::vpNone;
}


}  // namespace

bool IsImportItemLine(const std::string& line) { return !line.empty() && (line[0] == 'i' || line[0] == 'I'); }

std::vector<std::string> CleanImportLines(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  out.reserve(lines.size());
  for (const std::string& raw : lines) {
    const std::size_t first = raw.find_first_not_of(" \t");
    if (first == std::string::npos) continue;
    std::string s = raw.substr(first);
    if (s[0] == '-') continue;
    if (out.empty() && !IsImportItemLine(s)) continue;
    out.push_back(std::move(s));
  }
  return out;
}

std::string ImportEntryText(int n, const std::string& itemLine) {
  std::string value = ValueText(itemLine);
  const std::string old = "A stanchion/column";
  for (std::size_t at = value.find(old); at != std::string::npos; at = value.find(old, at + 6))
    value.replace(at, old.size(), "Column");
  return std::to_string(n) + ": " + value;
}

std::vector<TImportItem> CutIntoItems(const std::vector<std::string>& cleaned) {
  std::vector<TImportItem> items;
  for (const std::string& line : cleaned) {
    if (IsImportItemLine(line)) {
      TImportItem item;
      item.FileNo = static_cast<int>(items.size()) + 1;
      item.Entry = ImportEntryText(item.FileNo, line);
      item.Kind = ItemTypeFromLetter(ValueFirstChar(line));
      item.Lines.push_back(line);
      items.push_back(std::move(item));
      continue;
    }
    if (items.empty() || FrameOnlyLine(line)) continue;
    items.back().Lines.push_back(line);
  }
  // What each item takes from earlier items of the file that are made into items.
  auto madeBefore = [&items](int n, int self) {
    return n >= 1 && n < self && items[static_cast<std::size_t>(n - 1)].Kind != Nul;
  };
  for (TImportItem& item : items) {
    for (const std::string& line : item.Lines) {
      EachReference(line, [&](std::size_t, std::size_t, int n) {
        if (madeBefore(n, item.FileNo)) item.Uses.insert(n);
      });
      if (item.Kind == UTP || item.Kind == PTP)
        if (const std::size_t mark = TextPageLinkMark(line)) {
          const int n = std::stoi(line.substr(mark));
          if (madeBefore(n, item.FileNo)) item.Uses.insert(n);
        }
    }
  }
  return items;
}

TImportFile ReadImportFile(const std::string& fileName) {
  TImportFile result;
  std::error_code ec;
  if (fileName.empty() || !std::filesystem::is_regular_file(fileName, ec)) {
    result.State = TImportFileState::Missing;
    result.Problem = "File " + fileName + " not found";
    return result;
  }
  std::string bytes, why;
  if (!txp::ReadNamedFile(fileName, bytes, &why)) {
    result.State = TImportFileState::Unreadable;
    result.Problem = "Cannot access " + fileName + ": " + why;
    return result;
  }
  const std::vector<std::string> lines = txp::SplitTextLines(txp::DecodeAnsiOrUtf8(bytes).text);
  if (lines.empty() || !IsProjectVersionCode(FirstCharCode(lines[0]))) {
    result.State = TImportFileState::NotProjectFile;
    result.Problem = "Cannot import from this file";
    return result;
  }
  // The end line closes every whole file; the number of lines it says were written before
  // it shows a file cut short or run together with another.
  std::size_t end = lines.size();
  for (std::size_t i = lines.size(); i-- > 1;) {
    const std::size_t first = lines[i].find_first_not_of(" \t");
    if (first != std::string::npos && lines[i][first] == '-') {
      end = i;
      break;
    }
  }
  bool damaged = end == lines.size();
  if (!damaged) {
    const std::string& endLine = lines[end];
    const std::size_t open = endLine.find('[');
    const std::size_t words = endLine.find(" lines written]");
    if (open != std::string::npos && words != std::string::npos && words > open + 1) {
      const std::string count = endLine.substr(open + 1, words - open - 1);
      damaged = !AllDigits(count) || std::stoul(count) != end;
    }
  }
  if (damaged) {
    result.State = TImportFileState::Damaged;
    result.Problem = "Cannot import from this file: it is damaged or incomplete (its end line is missing or does "
                     "not match its length)";
    return result;
  }
  result.State = TImportFileState::Ok;
  for (const std::string& raw : lines) {
    const std::size_t first = raw.find_first_not_of(" \t");
    if (first == std::string::npos) continue;
    const std::string s = raw.substr(first);
    if (IsImportItemLine(s)) break;
    if (StartsWith(s, "jl")) result.DeadLive = ValueFirstChar(s) == 'D';
  }
  result.Items = CutIntoItems(CleanImportLines(lines));
  return result;
}

std::vector<std::string> ImportDescription(const std::vector<std::string>& html, const std::string& fileName) {
  std::vector<std::string> out;
  if (fileName.empty()) return out;
  const std::string name = MarkupEscape(fileName);
  // The mask heading names the file first, its own line second.
  std::size_t i = 0;
  for (int found = 0; i < html.size(); ++i)
    if (html[i].find(name) != std::string::npos && ++found == 2) break;
  for (++i; i < html.size() && html[i].find("<P>") != std::string::npos; ++i) {
    std::string s = html[i];
    for (const char* tag : {"<P>", "</P>"})
      for (std::size_t at = s.find(tag); at != std::string::npos; at = s.find(tag)) s.erase(at, std::string(tag).size());
    out.push_back(MarkupUnescape(s));
  }
  return out;
}

TImportSession::TImportSession(std::vector<TImportItem> items, std::string fromFile)
    : items_(std::move(items)), fromFile_(std::move(fromFile)) {}

const TImportItem* TImportSession::Find(int fileNo) const {
  if (fileNo < 1 || fileNo > static_cast<int>(items_.size())) return nullptr;
  return &items_[static_cast<std::size_t>(fileNo - 1)];
}

int TImportSession::AddedAs(int fileNo) const {
  const auto it = added_.find(fileNo);
  return it == added_.end() ? 0 : it->second;
}

std::vector<int> TImportSession::MissingSources(const std::vector<int>& ticked) const {
  std::set<int> chosen(ticked.begin(), ticked.end());
  std::set<int> missing;
  std::vector<int> work(ticked.begin(), ticked.end());
  while (!work.empty()) {
    const int n = work.back();
    work.pop_back();
    const TImportItem* item = Find(n);
    if (item == nullptr) continue;
    for (int used : item->Uses) {
      if (chosen.count(used) || missing.count(used)) continue;
      missing.insert(used);
      work.push_back(used);
    }
  }
  return {missing.begin(), missing.end()};
}

std::vector<std::string> TImportSession::LinesToAdd(const std::vector<int>& ticked, int firstNewNo,
                                                    const std::map<int, std::vector<std::string>>& replaced) {
  const std::set<int> chosen(ticked.begin(), ticked.end());
  // Each addition stands alone: an item added before may have been renumbered, moved or
  // cut in the open project since, so its number there is not known here.
  added_.clear();
  // The new numbers first, so that a reference to a chosen item finds its number.
  int next = firstNewNo;
  for (int n : chosen)
    if (const TImportItem* item = Find(n); item != nullptr && item->Kind != Nul) added_[n] = next++;
  std::vector<std::string> out;
  for (int n : chosen) {
    const TImportItem* item = Find(n);
    if (item == nullptr) continue;
    const bool textPage = item->Kind == UTP || item->Kind == PTP;
    const auto other = replaced.find(n);
    for (std::string line : other != replaced.end() ? other->second : item->Lines) {
      if (textPage) {
        if (const std::size_t mark = TextPageLinkMark(line)) {
          const int to = item->Uses.count(std::stoi(line.substr(mark))) ? AddedAs(std::stoi(line.substr(mark))) : 0;
          // A link to an item that is not in the open project is left out: the page is unlinked.
          if (to > 0) out.push_back(line.substr(0, mark) + std::to_string(to));
          continue;
        }
      }
      ReplaceReferences(line, [&](int from) {
        const int to = item->Uses.count(from) ? AddedAs(from) : 0;
        // A reference to no earlier item of the file stays broken, never pointing at an
        // item of the open project.
        return to > 0 ? std::to_string(to) : std::string("?");
      });
      out.push_back(std::move(line));
    }
  }
  return out;
}

int NextImportedItemNo() {
  int queued = 0;
  if (CmdQueue != nullptr)
    for (const std::string& line : *CmdQueue) {
      const std::size_t first = line.find_first_not_of(" \t");
      if (first != std::string::npos && IsImportItemLine(line.substr(first)) &&
          ItemTypeFromLetter(ValueFirstChar(line)) != Nul)
        ++queued;
    }
  return ItemNoCounter() + queued + 1;
}

void QueueImportedItems(TImportSession& session, const std::vector<int>& chosen,
                        const std::map<int, std::vector<std::string>>& replaced) {
  // A received project's items may name any of the engineer's files: asked as when that
  // project opens.
  BeginLinesFromFolder(session.FromFile().empty()
                           ? std::string()
                           : std::filesystem::absolute(session.FromFile()).parent_path().string());
  for (const std::string& line : session.LinesToAdd(chosen, NextImportedItemNo(), replaced)) QueueLine(line);
  QueueAdd("$p");
  QueueAdd("$t");
  SendToMain(wmProjectChanged);
}

std::map<int, std::vector<std::string>> ObjectPagesAmong(const TImportSession& session, const std::vector<int>& chosen) {
  std::map<int, std::vector<std::string>> out;
  for (const TImportItem& item : session.Items())
    if (item.Kind == OLE && std::find(chosen.begin(), chosen.end(), item.FileNo) != chosen.end())
      out[item.FileNo] = item.Lines;
  return out;
}

std::string LoadEntryMismatchText(bool fileDeadLive, bool projectDeadLive) {
  if (fileDeadLive == projectDeadLive) return {};
  const auto mode = [](bool deadLive) { return deadLive ? "dead + live" : "total"; };
  return std::string("The loads of this file are entered as ") + mode(fileDeadLive) +
         " loads and those of the open project as " + mode(projectDeadLive) +
         " loads. Change the project's load entry in Project Details to match, then add the items.";
}

std::string MissingSourcesText(const std::vector<int>& ticked, const std::vector<int>& missing) {
  if (missing.empty()) return {};
  auto list = [](const std::vector<int>& v) {
    std::string s;
    for (std::size_t i = 0; i < v.size(); ++i)
      s += (i == 0 ? "" : i + 1 == v.size() ? " and " : ", ") + std::to_string(v[i]);
    return s;
  };
  const bool one = missing.size() == 1;
  return "The item" + std::string(ticked.size() == 1 ? "" : "s") + " chosen take" +
         std::string(ticked.size() == 1 ? "s" : "") + " loads or links from item" + (one ? " " : "s ") +
         list(missing) + " of that project, which " + (one ? "is" : "are") +
         " not chosen. Add " + (one ? "it" : "them") + " as well?";
}
