/*
 * Copies object pages from another project into the open one. Each page's lines are scanned for a
 * link ("xf") and a stored stream number ("xn"). An embedded page's stream is read and checked,
 * then held while every page gets a fresh id, and all held streams are written to the open data
 * file in one call. Other pages go into the result at once, and embedded ones only after that
 * write succeeds.
 */
#include "sheets/pages/ObjectImport.h"

#include "core/queue/LineQueue.h"
#include "sheets/pages/ObjectStore.h"

namespace {

bool IsKey(const std::string& line, char key) { return line.size() >= 2 && line[0] == 'x' && line[1] == key; }

std::string WithValue(const std::string& line, int id) {
  const std::size_t eq = line.find('=');
  // Everything after the first '=' becomes the id: "xn [stored object number]=7" with id 12 gives
  // "xn [stored object number]=12"; a line with no '=' gets one appended.
  return (eq == std::string::npos ? line + "=" : line.substr(0, eq + 1)) + std::to_string(id);
}

// A storage id the open project's data file does not use yet (a stream of a page deleted
// since is never overwritten).
int FreshId(const std::string& dataFile) {
  // Ids are drawn until StoredObjectSize does not find one in the data file; without a data file
  // the first id drawn is used.
  for (;;) {
    const int id = NextObjectStoreId();
    std::string problem;
    std::uint64_t size = 0;
    if (dataFile.empty() || !StoredObjectSize(dataFile, id, size, problem)) return id;
  }
}

}  // namespace

TObjectPagesCopied CopyObjectPages(const std::map<int, std::vector<std::string>>& pages,
                                   const std::string& sourceProject, const std::string& openProject) {
  TObjectPagesCopied out;
  const std::string sourceData = sourceProject.empty() ? std::string() : ObjectDataFileName(sourceProject);
  const std::string openData = openProject.empty() ? std::string() : ObjectDataFileName(openProject);
  std::map<int, std::string> streams;  // new id -> bytes
  std::map<int, std::vector<std::string>> embedded;
  for (const auto& [key, lines] : pages) {
    bool linked = false;
    int stored = -1;  // the stream the page names, -1 for none
    for (const std::string& l : lines) {
      if (IsKey(l, 'f')) linked = true;
      // The last "xn" line wins; a page with none keeps -1 and so is not copied.
      if (IsKey(l, 'n')) stored = ValueInt(l);
    }
    const bool copy = !linked && stored > 0;
    std::string bytes;
    if (copy) {
      std::string problem;
      if (sourceData.empty() || !ReadStoredObject(sourceData, stored, bytes, problem)) {
        out.refused.emplace_back(key, problem.empty() ? "the other project has no file name" : problem);
        continue;
      }
      // The stream is checked before anything is written, so a damaged one is refused without
      // touching the open project's file.
      if (const TObjectStreamRead r = ReadObjectStream(bytes); !r.ok) {
        out.refused.emplace_back(key, "its object data in " + sourceData + " is damaged: " + r.problem);
        continue;
      }
      if (openData.empty()) {
        out.refused.emplace_back(key, "the open project has no file name yet: save it first");
        continue;
      }
    }
    // Every page, linked or not, gets a fresh id on its "xn", "xm" and "xr" lines.
    const int id = FreshId(openData);
    std::vector<std::string> changed;
    for (const std::string& l : lines)
      changed.push_back(IsKey(l, 'n') || IsKey(l, 'm') || IsKey(l, 'r') ? WithValue(l, id) : l);
    if (copy) {
      streams[id] = std::move(bytes);
      embedded[key] = std::move(changed);
    } else {
      out.lines[key] = std::move(changed);
    }
  }
  if (!streams.empty()) {
    std::string problem;
    if (!WriteStoredObjects(openData, streams, problem)) {
      // One failed write refuses every embedded page with the same reason; pages without a copied
      // stream stay in lines.
      for (const auto& [key, lines] : embedded) out.refused.emplace_back(key, problem);
      return out;
    }
    for (auto& [key, lines] : embedded) out.lines[key] = std::move(lines);
  }
  return out;
}

std::string ObjectPagesRefusedText(const std::vector<std::pair<int, std::string>>& refused) {
  if (refused.empty()) return {};
  std::string s = refused.size() == 1 ? "This object page was not added:" : "These object pages were not added:";
  for (const auto& [key, why] : refused) s += "\nItem " + std::to_string(key) + ": " + why;
  return s;
}
