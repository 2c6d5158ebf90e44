#include "sheets/notes/NotesWindowPlaces.h"

TNotesWindowPlaces& NotesWindowPlaces() {
  static TNotesWindowPlaces places;
  return places;
}
