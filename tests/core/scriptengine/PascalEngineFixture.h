#pragma once
// A fresh shared script engine (the Pascal one) for each test, and no engine factory left
// behind afterwards.
#include <gtest/gtest.h>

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
};
