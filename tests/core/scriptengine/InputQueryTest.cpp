// InputQuery: the one-line text request of the user messages, and the script routine of the
// same name that goes through it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PascalEngineFixture.h"
#include "core/UserMessages.h"
#include "core/script/PascalScriptEngine.h"
#include "core/script/ScriptEngine.h"
#include "support/fakes/RecordingUserMessages.h"

namespace {

using Lines = std::vector<std::string>;

TEST(InputQuery, HeadlessAnswersFalseAndKeepsTheValue) {
  // With no user messages set, InputQuery answers false and leaves the value as it was; the
  // headless object behaves the same.
  SetUserMessages(nullptr);
  std::string value = "2.4";
  EXPECT_FALSE(InputQuery("Span", "Span in m", value));
  EXPECT_EQ(value, "2.4");
  HeadlessUserMessages headless;
  EXPECT_FALSE(headless.InputQuery("Span", "Span in m", value));
  EXPECT_EQ(value, "2.4");
}

TEST(InputQuery, RecordingFakeAnswersOnlyWhenScripted) {
  RecordingUserMessages messages;
  std::string value = "x";
  // Nothing is queued yet, so the fake answers false, and this request is logged too.
  EXPECT_FALSE(InputQuery("Cap", "Prompt", value));
  EXPECT_EQ(value, "x");

  messages.QueueInput("3.6");
  // A queued nullopt answers as a cancel would: false, with the value kept.
  messages.QueueInput(std::nullopt);
  EXPECT_TRUE(InputQuery("Cap", "Prompt", value));
  EXPECT_EQ(value, "3.6");
  EXPECT_FALSE(InputQuery("Cap 2", "Prompt 2", value));
  EXPECT_EQ(value, "3.6");
  EXPECT_EQ(messages.PendingInputs(), 0u);

  // Three entries: the unanswered first request, the answered one and the cancelled one; shown is
  // the text offered before the answer.
  ASSERT_EQ(messages.Log().size(), 3u);
  const RecordedMessage& asked = messages.Log()[1];
  EXPECT_EQ(asked.kind, RecordedMessage::kInputQuery);
  EXPECT_EQ(asked.caption, "Cap");
  EXPECT_EQ(asked.prompt, "Prompt");
  EXPECT_EQ(asked.shown, "x");
  EXPECT_EQ(asked.entered, "3.6");
  EXPECT_EQ(messages.BoxCount(), 0u);  // text requests are not boxes
  EXPECT_TRUE(messages.Contains("Prompt 2"));
}

class ScriptInputQuery : public PascalEngineFixture {
 protected:
  // Each run ends by clearing state and source, so the next run starts as the first did, with a
  // fresh Output.
  Lines Run() {
    Lines output;
    IScriptEngine& engine = ScriptEngine();
    engine.AddStandardLibrary();
    engine.AddStringListObject("Output", &output);
    engine.SetSource({"var s: String;", "begin", "  s := 'none';",
                      "  if InputQuery('Beam', 'Width in mm', s) then Output.Add('yes ' + s)",
                      "  else Output.Add('no ' + s);", "end."});
    engine.Execute();
    engine.ClearState();
    engine.ClearSource();
    return output;
  }
};

TEST_F(ScriptInputQuery, HeadlessScriptGetsFalse) {
  SetUserMessages(nullptr);
  EXPECT_EQ(Run(), Lines{"no none"});
}

TEST_F(ScriptInputQuery, ScriptedAnswerReachesTheScript) {
  RecordingUserMessages messages;
  messages.QueueInput("150");
  EXPECT_EQ(Run(), Lines{"yes 150"});
  ASSERT_EQ(messages.Log().size(), 1u);
  EXPECT_EQ(messages.Log()[0].caption, "Beam");
  EXPECT_EQ(messages.Log()[0].prompt, "Width in mm");
  EXPECT_EQ(messages.Log()[0].shown, "none");
  // The queue is empty again, so the second run gets false and s keeps 'none'.
  EXPECT_EQ(Run(), Lines{"no none"});
}

}  // namespace
