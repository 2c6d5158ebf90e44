#pragma once
// Where the text editor, the script editor and the LIBRARY dialog were last placed, kept
// from one opening to the next (and by the settings from one run to the next).
struct TNotesWindowPlaces {
  int EditorLeft = 50, EditorTop = 50, EditorWidth = 640, EditorHeight = 420;
  int ScriptEditorLeft = 100, ScriptEditorTop = 100, ScriptEditorWidth = 900, ScriptEditorHeight = 680;
  int ScriptEditorOutputHeight = 190, ScriptEditorLeftPanelWidth = 150;
  int LibraryHeight = 520;
  // The "Apply closes" setting of the text editor.
  bool ApplyCloses = false;
};
TNotesWindowPlaces& NotesWindowPlaces();

// The LIBRARY dialog's height: the kept height, never less than its controls need and never
// more than the screen holds below the dialog's top (the Close button stays on the screen).
// When the screen is too short for the controls, the controls win.
int LibraryDialogHeight(int kept, int needed, int spaceBelowTop);
