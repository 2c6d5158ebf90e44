#pragma once
// A session whose saves are stamped with one fixed time, so that the bytes a Save writes
// are the same for the same project whenever it is saved: a command cancelled must leave a
// save writing the very bytes a save before the command wrote.
//
//   class MyTest : public SavedAtOneTime<MainMenuSession> { ... };
//   const std::string before = SavedBytes();  ...  EXPECT_EQ(SavedBytes(), before);
#include <string>

#include "TestEnvironment.h"
#include "core/Clock.h"

template <class Session>
class SavedAtOneTime : public Session {
 protected:
  void SetUp() override {
    SetClock(&clock_);
    Session::SetUp();
  }
  void TearDown() override {
    Session::TearDown();
    SetClock(nullptr);
  }

  // The bytes a Save writes now.
  std::string SavedBytes() {
    this->Trigger("acFileSave");
    EXPECT_TRUE(txtest::SpinUntil(Session::Idle));
    txtest::Settle();
    return txtest::ReadFileBytes(this->SampleFile());
  }

 private:
  FixedClock clock_{TClockTime{2026, 3, 2, 10, 30, 0, 0}};
};
