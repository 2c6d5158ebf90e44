#pragma once
// The notes of a beam as the edit dialog's notes part handles them: the format shown beside
// them, the captions of the large editors, and what the Output tab
// shows (text notes as the sheet merges them, or the lines a notes script writes).
#include <string>
#include <vector>

// "Script" when the notes are a script, else "Text".
std::string NotesFormatName(const std::vector<std::string>& notes);

// Caption of the large editor: "Item " + number for a script, "Item " + number +
// " beam load notes" for text notes.
std::string NotesEditorCaption(bool script, int itemId);

// The Output tab's lines for text notes: merged as on the calculation sheet.
std::vector<std::string> TextNotesPreview(const std::vector<std::string>& notes);

// Runs the notes script of beam itemId on an engine of its own, after the main window has
// registered the beam's variables (wmSetScripterVars), with the class library, the string
// lists "Output" and "Summary" and the variables "WindowTitle" and "PrjMgrLine" (which the
// run may set without touching the beam's own texts). output receives the lines of "Output",
// also those written before a failure; a failure of the run is thrown as EScriptError.
void RunNotesScript(int itemId, const std::vector<std::string>& script, std::vector<std::string>& output);

// The lines of a text (LF or CR LF breaks) and back (LF breaks): what the text editor hands
// back and what the notes field holds.
std::vector<std::string> NotesTextLines(const std::string& text);
std::string NotesLinesText(const std::vector<std::string>& lines);
