/*
 * Joins the notes and script editors' places, "Apply closes" and the script and text folders to
 * the settings through a "notes" client. It also installs the hooks through which start-up loads
 * and saves the standard notes library. The load hook copies the sibling notes file and the
 * one-time script-update flag from the settings into the notes state before loading. The save hook
 * turns a write failure into a warning, so the failure never leaves the hook. The close check is
 * set last, so an unsaved library change is asked about when the program closes.
 */
#include "shell/gui/settings_glue/NotesSettingsGlue.h"

#include <stdexcept>

#include "core/UserMessages.h"
#include "core/settings/SettingsClients.h"
#include "sheets/notes/NotesWindowPlaces.h"
#include "sheets/notes/StdNotes.h"
#include "sheets/pages/TextPageFiles.h"
#include "shell/CloseQuery.h"
#include "shell/StdNotesStartup.h"
#include "shell/settings/SettingsVars.h"

namespace {

void CollectNotes() {
  const TNotesWindowPlaces& n = NotesWindowPlaces();
  TWindowPlaces& p = AppSettings.Places;
  p.EditorLeft = n.EditorLeft;
  p.EditorTop = n.EditorTop;
  p.EditorWidth = n.EditorWidth;
  p.EditorHeight = n.EditorHeight;
  p.ScriptEditorLeft = n.ScriptEditorLeft;
  p.ScriptEditorTop = n.ScriptEditorTop;
  p.ScriptEditorWidth = n.ScriptEditorWidth;
  p.ScriptEditorHeight = n.ScriptEditorHeight;
  p.ScriptEditorOutputHeight = n.ScriptEditorOutputHeight;
  p.ScriptEditorLeftPanelWidth = n.ScriptEditorLeftPanelWidth;
  p.LibraryHeight = n.LibraryHeight;
  AppSettings.ApplyCloses = n.ApplyCloses;
  AppSettings.ScriptDir = StdNotesState().ScriptDir;
  AppSettings.TextDir = TextPageFolder();
}

void ApplyNotes() {
  TNotesWindowPlaces& n = NotesWindowPlaces();
  const TWindowPlaces& p = AppSettings.Places;
  n.EditorLeft = p.EditorLeft;
  n.EditorTop = p.EditorTop;
  n.EditorWidth = p.EditorWidth;
  n.EditorHeight = p.EditorHeight;
  n.ScriptEditorLeft = p.ScriptEditorLeft;
  n.ScriptEditorTop = p.ScriptEditorTop;
  n.ScriptEditorWidth = p.ScriptEditorWidth;
  n.ScriptEditorHeight = p.ScriptEditorHeight;
  n.ScriptEditorOutputHeight = p.ScriptEditorOutputHeight;
  n.ScriptEditorLeftPanelWidth = p.ScriptEditorLeftPanelWidth;
  n.LibraryHeight = p.LibraryHeight;
  n.ApplyCloses = AppSettings.ApplyCloses;
  StdNotesState().ScriptDir = AppSettings.ScriptDir;
  // The sibling notes file flows only from the settings into the notes state; CollectNotes never
  // writes it back.
  StdNotesState().SiblingNotesFile = AppSettings.SiblingNotesFile;
  TextPageFolder() = AppSettings.TextDir;
}

}  // namespace

void RegisterNotesSettingsGlue() { RegisterSettingsClient({"notes", CollectNotes, ApplyNotes}); }
void UnregisterNotesSettingsGlue() { UnregisterSettingsClient("notes"); }

void InstallStdNotesLibrary() {
  TStdNotesLibraryHooks hooks;
  hooks.Load = [](const std::string& fileName) {
    TStdNotesState& st = StdNotesState();
    st.StdNotesFile = fileName;
    st.SiblingNotesFile = AppSettings.SiblingNotesFile;
    // The import of the supplied scripts runs at most once per run.
    st.UpdateScriptsPending = AppSettings.UpdateStdNotes;
    // Cleared in the settings as soon as it is handed to the state, so a second load in the same
    // run finds no update pending.
    AppSettings.UpdateStdNotes = false;
    LoadStdNotes();
  };
  hooks.Save = [](const std::string& fileName) {
    // The state's file name is updated before the save, and it stays updated even when the save
    // then fails.
    StdNotesState().StdNotesFile = fileName;
    try {
      SaveStdNotes();
    } catch (const std::exception& e) {
      // The failure is shown and swallowed, so the hook returns normally and its caller cannot
      // tell that the save failed.
      WarningBox("File creation error", std::string("The standard notes file could not be written: ") + e.what(),
                 "File: " + fileName);
    }
  };
  SetStdNotesLibraryHooks(std::move(hooks));
  // A library change that could not be saved is asked about before the program closes.
  SetCloseQueryLibraryCheck(StdNotesSavedOrGivenUp);
}
