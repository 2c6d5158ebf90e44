#include "shell/StdNotesStartup.h"

#include <filesystem>

#include "core/files/Folders.h"
#include "core/files/ShellCopy.h"

namespace {
TStdNotesLibraryHooks& Hooks() {
  static TStdNotesLibraryHooks hooks;
  return hooks;
}

bool Exists(const std::string& name) {
  std::error_code ec;
  return !name.empty() && std::filesystem::is_regular_file(name, ec);
}

std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}
}  // namespace

void SetStdNotesLibraryHooks(TStdNotesLibraryHooks hooks) { Hooks() = std::move(hooks); }
const TStdNotesLibraryHooks& StdNotesLibraryHooks() { return Hooks(); }

std::string OpenStdNotesAtStart(std::string setting, bool updateStdNotes, const TStdNotesPlaces& places,
                                const std::function<void()>& closeSplash) {
  const std::string userCopy = Join(places.UserDataFolder, StdNotesFileName);
  const std::string shipped = Join(places.ProgramFolder, StdNotesFileName);
  // A copy of the shipped library that failed (the user has been told) is not tried again
  // below, which would tell the same failure twice.
  bool copyFailed = false;
  if (setting.empty()) {
    if (Exists(userCopy))
      setting = userCopy;
    else if (Exists(shipped)) {
      if (ShellCopy(shipped, userCopy, "Copying standard notes file"))
        setting = userCopy;
      else
        copyFailed = true;
    }
  }
  if (Exists(setting)) {
    if (updateStdNotes && closeSplash) closeSplash();
    if (Hooks().Load) Hooks().Load(setting);
    return setting;
  }
  if (!ForceDirectories(places.UserDataFolder)) return setting;
  if (Exists(userCopy)) {
    // The user's own library is there: it is taken, never overwritten by the shipped one.
    setting = userCopy;
    if (Hooks().Load) Hooks().Load(setting);
  } else if (Exists(shipped)) {
    if (!copyFailed && ShellCopy(shipped, userCopy, "Copying Standard Notes file")) setting = userCopy;
  } else {
    setting = userCopy;
    if (Hooks().Save) Hooks().Save(setting);
  }
  return setting;
}
