/*
 * Tests set the public fields before the code under test runs, then read Calls through CountOf or
 * Called. Entries are tags, and some carry their argument after a colon (for example
 * "SetPrjNotSaved:1"), so a check must spell the whole tag. FileSave and FileSaveAs clear NotSaved
 * only when they report success, so a failed save leaves the project marked unsaved. SaveProjectTo
 * and HistoryInsert write to SavedProjects and History and add nothing to Calls.
 */
#pragma once
// A shell host for tests: keeps the project name and unsaved mark, records every call by
// name, and answers File Save / Save As and the exit prompt from settable values.
#include <string>
#include <vector>

#include "shell/ShellHost.h"

class RecordingShellHost : public IShellHost {
 public:
  // Entries appear in call order, so a test can check both whether a step happened and in which
  // sequence.
  std::vector<std::string> Calls;
  std::string Name;
  bool NotSaved = false;
  bool SaveSucceeds = true;     // File Save writes the project
  bool SaveAsSucceeds = true;   // Save As (its dialog) writes the project
  bool ConfigSaveResult = true;
  int Autosave = 0;
  bool Exit = false;            // the "Exit Prompt" setting
  int ExitAnswer = 6;           // mrYes
  // Returned unchanged by SteelCatalogueEmpty.
  bool SteelEmpty = false;
  std::string OpenDialogAnswer;
  // Ends with a slash; SetProjectFolder overwrites it as given, with no slash added.
  std::string Folder = "/projects/";
  std::vector<std::string> History;
  std::vector<std::string> ReportLines;
  std::string ReportCaption;
  std::vector<std::string> SavedProjects;

  // Counts exact matches only: with Calls {"FileSave", "FileSaveAs", "FileSave"},
  // CountOf("FileSave") is 2, because "FileSaveAs" is a different string.
  int CountOf(const std::string& call) const {
    int n = 0;
    for (const auto& c : Calls) n += c == call;
    return n;
  }
  bool Called(const std::string& call) const { return CountOf(call) > 0; }

  std::string PrjFileName() const override { return Name; }
  void SetPrjFileName(const std::string& name) override {
    Calls.push_back("SetPrjFileName:" + name);
    Name = name;
  }
  bool PrjNotSaved() const override { return NotSaved; }
  // The tag records the value asked for, even when it equals the current one.
  void SetPrjNotSaved(bool value) override {
    Calls.push_back(value ? "SetPrjNotSaved:1" : "SetPrjNotSaved:0");
    NotSaved = value;
  }
  void CloseMainWindow() override { Calls.push_back("CloseMainWindow"); }
  void TileItemWindows() override { Calls.push_back("Tile"); }
  void CascadeWindows() override { Calls.push_back("Cascade"); }
  void CloseEditors() override { Calls.push_back("CloseEditors"); }
  void ReleaseViewers() override { Calls.push_back("ReleaseViewers"); }
  void CloseOleObjects() override { Calls.push_back("CloseOleObjects"); }
  void RebuildReopenMenu() override { Calls.push_back("RebuildReopenMenu"); }
  void ShowReport(const std::string& caption, const std::vector<std::string>& lines) override {
    Calls.push_back("ShowReport");
    ReportCaption = caption;
    ReportLines = lines;
  }
  // Only leDeadLive is tagged DL; every other mode is recorded as T.
  void ShowLoadEntry(TLoadEntry mode) override { Calls.push_back(mode == leDeadLive ? "LoadEntry:DL" : "LoadEntry:T"); }
  void StopTimer() override { Calls.push_back("StopTimer"); }
  void SetLastSavedNow() override { Calls.push_back("SetLastSavedNow"); }
  void ResetPageNo() override { Calls.push_back("ResetPageNo"); }
  // Empties s after recording it, so the caller gets back an empty line.
  void ReadPrjOptionLine(std::string& s) override {
    Calls.push_back("PrjOption:" + s);
    s.clear();
  }
  // On success NotSaved becomes false before returning; on failure it stays as it was.
  bool FileSave() override {
    Calls.push_back("FileSave");
    if (SaveSucceeds) NotSaved = false;
    return SaveSucceeds;
  }
  bool FileSaveAs() override {
    Calls.push_back("FileSaveAs");
    if (SaveAsSucceeds) NotSaved = false;
    return SaveAsSucceeds;
  }
  // Both arguments are ignored and the bool out-parameter is left untouched; the answer is always
  // ExitAnswer.
  int AskExit(const std::string&, bool&) override {
    Calls.push_back("AskExit");
    return ExitAnswer;
  }
  std::string AskOpenFileName(const std::string&, const std::string& title, const std::string& filter) override {
    Calls.push_back("AskOpen:" + title + ":" + filter);
    return OpenDialogAnswer;
  }
  // The file name goes to SavedProjects rather than Calls, and the result is always true.
  bool SaveProjectTo(const std::string& fileName) override {
    SavedProjects.push_back(fileName);
    return true;
  }
  bool SteelCatalogueEmpty() const override { return SteelEmpty; }
  bool ConfigSave() override {
    Calls.push_back("ConfigSave");
    return ConfigSaveResult;
  }
  int AutoSaveMinutes() const override { return Autosave; }
  bool ExitPrompt() const override { return Exit; }
  std::string ProjectFolder() const override { return Folder; }
  void SetProjectFolder(const std::string& folder) override { Folder = folder; }
  // The newest name goes to the front; an empty name is refused and leaves History unchanged.
  bool HistoryInsert(const std::string& fileName) override {
    if (fileName.empty()) return false;
    History.insert(History.begin(), fileName);
    return true;
  }
  // Recorded, and always reports that nothing was deleted.
  bool HistoryDelete(const std::string& fileName) override {
    Calls.push_back("HistoryDelete:" + fileName);
    return false;
  }
};
