#pragma once
// A fresh shared script engine (the Pascal one) for each test, and no engine factory left
// behind afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/script/PascalScriptEngine.h"
#include "core/script/ScriptEngine.h"

class PascalEngineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    FreeScriptEngine();
    InstallPascalScriptEngine();
  }
  void TearDown() override {
    FreeScriptEngine();
    SetScriptEngineFactory({});
  }

  // Runs lines with the standard library and output as Output; the failure text, empty when
  // it ran.
  static std::string RunWithOutput(IScriptEngine& engine, const std::vector<std::string>& source,
                                   std::vector<std::string>& output) {
    try {
      engine.AddStandardLibrary();
      engine.AddStringListObject("Output", &output);
      engine.SetSource(source);
      engine.Execute();
    } catch (const EScriptError& e) {
      return e.what();
    }
    return {};
  }
};
