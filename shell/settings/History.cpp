/*
 * Keeps HistoryList, the shared list of file names with the most recent first. HistoryInsert trims
 * a name, removes every copy already listed, puts the name at the front and cuts the list to
 * MaxHistory. HistoryDelete removes every copy of a name. Both return false on refused input, and
 * a thrown std::exception becomes a warning box and false.
 */
#include "shell/settings/History.h"
#include "core/text/TextHelpers.h"

#include <exception>

#include "core/UserMessages.h"
#include "shell/settings/SettingsVars.h"

std::vector<std::string> HistoryList;

namespace {

bool RemoveAll(const std::string& name) {
  bool removed = false;
  // Walking from the end means an erase only shifts entries already checked, so no duplicate is
  // skipped.
  for (std::size_t i = HistoryList.size(); i-- > 0;) {
    if (HistoryList[i] == name) {
      HistoryList.erase(HistoryList.begin() + static_cast<std::ptrdiff_t>(i));
      removed = true;
    }
  }
  return removed;
}

}  // namespace

bool HistoryInsert(const std::string& fileName) {
  try {
    const std::string name = TrimBlanks(fileName);
    if (name.empty() || name.find('~') != std::string::npos) return false;
    RemoveAll(name);
    HistoryList.insert(HistoryList.begin(), name);
    // With nine entries listed, a new name makes ten and the resize drops the oldest.
    if (HistoryList.size() > static_cast<std::size_t>(MaxHistory)) HistoryList.resize(MaxHistory);
    return true;
  } catch (const std::exception& e) {
    WarningBox("History insert error", std::string("Error: ") + e.what(), "Item: " + fileName);
    return false;
  }
}

bool HistoryDelete(const std::string& fileName) {
  try {
    if (fileName.empty()) return false;
    return RemoveAll(fileName);
  } catch (const std::exception& e) {
    WarningBox("History delete error", std::string("Error: ") + e.what(), "Item: " + fileName);
    return false;
  }
}
