#pragma once
// Where the standard-notes library is found when the program starts, and its loading or
// first creation. The library itself (reading and writing its compound file) belongs to
// the sheets; it installs its two routines here.
#include <functional>
#include <string>

inline constexpr const char* StdNotesFileName = "StdNotes.txkm";

struct TStdNotesLibraryHooks {
  std::function<void(const std::string& fileName)> Load;  // LoadStdNotes
  std::function<void(const std::string& fileName)> Save;  // SaveStdNotes (an empty library)
};
void SetStdNotesLibraryHooks(TStdNotesLibraryHooks hooks);
const TStdNotesLibraryHooks& StdNotesLibraryHooks();

struct TStdNotesPlaces {
  std::string UserDataFolder;  // the user's data folder
  std::string ProgramFolder;   // the folder of the program (the shipped library)
};

// Settles the notes-file setting and loads the library (or creates it when it is missing):
// an empty setting takes the user's copy, else a copy of the shipped library made now;
// an existing file is loaded (closeSplash runs first when updateStdNotes is set, since the
// update may ask questions); a missing one is replaced by the user's copy when there is
// one, else by a copy of the shipped library, else by an empty library created in the
// user's data folder. Returns the setting's new value.
std::string OpenStdNotesAtStart(std::string setting, bool updateStdNotes, const TStdNotesPlaces& places,
                                const std::function<void()>& closeSplash = {});
