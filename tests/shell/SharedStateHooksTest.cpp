// The ordered create and free lists of the shared state.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "fakes/RecordingUserMessages.h"
#include "shell/SharedStateHooks.h"

namespace {
// The Charts create throws, yet Queue and Data are still created after it. Charts' free still
// runs, because freeing covers every hook that has a free function. Items has an empty free and so
// logs nothing on the way down.
TEST(SharedStateHooks, CreateAndFreeRunInListOrderAndAFailureDoesNotStopTheRest) {
  // The hook list is global, so it is cleared both before and after the test to keep other tests'
  // hooks out.
  ClearSharedStateHooks();
  RecordingUserMessages messages;
  std::vector<std::string> log;
  AddSharedStateHook({"Items", [&] { log.push_back("+Items"); }, {}});
  AddSharedStateHook({"Charts", [&] { throw std::runtime_error("no fonts"); }, [&] { log.push_back("-Charts"); }});
  AddSharedStateHook({"Queue", [&] { log.push_back("+Queue"); }, [&] { log.push_back("-Queue"); }});
  AddSharedStateHook({"Data", [&] { log.push_back("+Data"); }, [&] { log.push_back("-Data"); }});

  // The result counts failed creates, here one. The dialog text is the given prefix followed by
  // the exception's what() text.
  EXPECT_EQ(CreateSharedState("Create error 1: "), 1);
  EXPECT_EQ(FreeSharedState(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"+Items", "+Queue", "+Data", "-Charts", "-Queue", "-Data"}));
  ASSERT_EQ(messages.Dialogs().size(), 1u);
  EXPECT_EQ(messages.Dialogs()[0].message, "Create error 1: no fonts");
  ClearSharedStateHooks();
}

TEST(SharedStateHooks, AHookOfTheSameNameIsReplacedInPlace) {
  ClearSharedStateHooks();
  std::vector<std::string> log;
  AddSharedStateHook({"A", [&] { log.push_back("A1"); }, {}});
  AddSharedStateHook({"B", [&] { log.push_back("B"); }, {}});
  // Replacing A keeps its first place in the list, so A2 runs before B.
  AddSharedStateHook({"A", [&] { log.push_back("A2"); }, {}});
  CreateSharedState();
  EXPECT_EQ(log, (std::vector<std::string>{"A2", "B"}));
  ClearSharedStateHooks();
}
}  // namespace
