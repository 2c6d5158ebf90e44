/*
 * Holds the notes windows' kept places in one static and fits the library dialog's height.
 */
#include "sheets/notes/NotesWindowPlaces.h"

#include <algorithm>

TNotesWindowPlaces& NotesWindowPlaces() {
  static TNotesWindowPlaces places;
  return places;
}

int LibraryDialogHeight(int kept, int needed, int spaceBelowTop) {
  return std::max(needed, std::min(kept, spaceBelowTop));
}
