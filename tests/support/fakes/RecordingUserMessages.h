#pragma once
// A user-messages fake for tests: records every request and answers task boxes and message
// dialogs from a queue of scripted answers, in call order. With the queue empty a box gets
// HeadlessUserMessages::DefaultAnswer of its buttons. Text requests (InputQuery) answer from
// their own queue: a queued text accepts with it, a queued refusal or an empty queue answers
// False. It installs itself as the program's user messages while it lives.
//
//   RecordingUserMessages messages;
//   messages.QueueAnswers({mrYes, mrNo});
//   RunSomething();
//   ASSERT_EQ(messages.TaskBoxes().size(), 2u);
//   EXPECT_EQ(messages.TaskBoxes()[0].instruction, "Error");
#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core/UserMessages.h"

struct RecordedMessage {
  enum Kind { kTaskBox, kMessageDialog, kNotice, kKillNotices, kWaitNotices, kInputQuery };
  Kind kind = kTaskBox;
  TaskBoxRequest taskBox;         // kTaskBox
  MessageDialogRequest dialog;    // kMessageDialog
  std::string line1, line2;       // kNotice
  int ms = 0;                     // kNotice
  std::string caption, prompt;    // kInputQuery
  std::string shown, entered;     // kInputQuery: the text offered, the text answered
  int answer = 0;                 // what a box or dialog was answered (1/0 for kInputQuery)

  // Every text of the request, one per line, for loose matching.
  std::string AllText() const;
};

class RecordingUserMessages : public IUserMessages {
 public:
  RecordingUserMessages();   // installs itself with SetUserMessages
  ~RecordingUserMessages() override;  // puts the headless messages back
  RecordingUserMessages(const RecordingUserMessages&) = delete;
  RecordingUserMessages& operator=(const RecordingUserMessages&) = delete;

  // Scripted answers for the next boxes and dialogs, in order (mrYes, mrCancel, 100 ...).
  void QueueAnswer(int answer);
  void QueueAnswers(std::initializer_list<int> answers);
  std::size_t PendingAnswers() const { return answers_.size(); }
  // With the queue empty, a box is answered with the button that goes ahead (Yes, else OK)
  // in place of the default; Clear() leaves it as set.
  void GoAhead(bool on) { goAhead_ = on; }
  // A scripted answer for the next text request: accepted with text, or (nullopt) refused.
  void QueueInput(std::optional<std::string> text);
  std::size_t PendingInputs() const { return inputs_.size(); }

  const std::vector<RecordedMessage>& Log() const { return log_; }
  std::vector<TaskBoxRequest> TaskBoxes() const;
  std::vector<MessageDialogRequest> Dialogs() const;
  std::vector<RecordedMessage> Notices() const;
  // Task boxes and message dialogs together, in order.
  std::size_t BoxCount() const;
  // Whether any recorded request holds fragment in one of its texts.
  bool Contains(const std::string& fragment) const;
  void Clear();

  int TaskBox(const TaskBoxRequest& request) override;
  int MessageDialog(const MessageDialogRequest& request) override;
  void ShowNotice(const std::string& line1, const std::string& line2, int ms) override;
  bool KillNotices() override;
  void WaitNotices() override;
  bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) override;

 private:
  int NextAnswer(TCommonButtons buttons);

  std::deque<int> answers_;
  std::deque<std::optional<std::string>> inputs_;
  std::vector<RecordedMessage> log_;
  bool noticeOpen_ = false;
  bool goAhead_ = false;
};
