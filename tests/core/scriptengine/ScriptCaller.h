#pragma once
// A small item that runs its notes as a script the way a beam does: its script texts are
// cleared, the shared engine gets the library, the item's constants and variables, the beam
// values it holds and the lists Output and Summary, then the notes run. Errors are kept in
// Errors (setup first, then execute) instead of being shown.
#include <exception>
#include <string>
#include <vector>

#include "core/model/BaseItem.h"
#include "core/script/IScriptEngine.h"
#include "core/script/ScriptEngine.h"
#include "core/script/ScriptVars.h"

class TScriptCaller : public TBaseItem {
 public:
  TScriptCaller() : TBaseItem(LoadsOnly, 1, 10, woLoads) {}

  TBeamScriptValues Values;
  TLines Output, Summary;
  std::vector<std::string> Errors;

  void SetScripterVars(IScriptSeam* Scripter) override {
    TBaseItem::SetScripterVars(Scripter);
    if (Scripter != nullptr) RegisterBeamScriptVars(*Scripter, Values);
  }

  // The notes step: texts cleared, then the notes run as a script.
  void RunNotes(const TLines& notes) {
    ClearScriptTexts(*this);
    Run(notes);
  }

  // One run without clearing the texts first.
  void Run(const TLines& notes) {
    Output.clear();
    Summary.clear();
    Errors.clear();
    IScriptEngine& engine = ScriptEngine();
    struct Forget {
      IScriptEngine& engine;
      ~Forget() {
        engine.ClearState();
        engine.ClearSource();
      }
    } forget{engine};
    try {
      engine.AddStandardLibrary();
      SetScripterVars(&engine);
      engine.AddStringListObject("Output", &Output);
      engine.AddStringListObject("Summary", &Summary);
      engine.SetSource(notes);
    } catch (const std::exception& e) {
      Errors.push_back(std::string("setup: ") + e.what());
    }
    try {
      engine.Execute();
    } catch (const std::exception& e) {
      Errors.push_back(std::string("execute: ") + e.what());
    }
  }
};
