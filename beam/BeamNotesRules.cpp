/*
 * Serves the notes part of the beam edit dialog: it names the notes format, captions the large
 * editor, and builds the Output tab's lines, either by merging text notes or by running a notes
 * script. It also converts between an editor's text and the list of note lines.
 */
#include "beam/BeamNotesRules.h"

#include "core/model/NotesMerge.h"
#include "core/script/IsScript.h"
#include "core/script/ScriptEngine.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageParams.h"

std::string NotesFormatName(const std::vector<std::string>& notes) { return IsScript(notes) ? "Script" : "Text"; }

std::string NotesEditorCaption(bool script, int itemId) {
  const std::string caption = "Item " + std::to_string(itemId);
  return script ? caption : caption + " beam load notes";
}

std::vector<std::string> TextNotesPreview(const std::vector<std::string>& notes) {
  std::vector<std::string> lines;
  MergeNotes(notes, lines, false, false);
  return lines;
}

void RunNotesScript(int itemId, const std::vector<std::string>& script, std::vector<std::string>& output) {
  // Cleared first, so output holds only this run's lines.
  output.clear();
  std::vector<std::string> summary;
  std::string title;
  std::string prjMgrLine;
  const std::unique_ptr<IScriptEngine> engine = MakeScriptEngine();
  engine->AddStandardLibrary();
  IScriptSeam* seam = engine.get();
  // Only a positive item number has the beam's variables registered; item 0 runs with the standard
  // library and the four objects below alone.
  if (itemId > 0) SendToMain(wmSetScripterVars, itemId, txp::ToParam(seam));
  engine->AddStringListObject("Output", &output);
  engine->AddStringListObject("Summary", &summary);
  // After the beam's registrations, so that the run writes these and never the beam's own.
  engine->AddStringVariable("WindowTitle", &title);
  engine->AddStringVariable("PrjMgrLine", &prjMgrLine);
  engine->SetSource(script);
  engine->Execute();
}

std::vector<std::string> NotesTextLines(const std::string& text) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  std::string line;
  for (char c : text) {
    if (c == '\r') continue;
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  // A text ending in a break adds no empty last line: "a\nb\n" gives two lines, "a\n\nb" gives
  // three.
  if (!line.empty() || text.back() != '\n') lines.push_back(line);
  return lines;
}

std::string NotesLinesText(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += lines[i];
  }
  return text;
}
