/*
 * Records each user-message request as a RecordedMessage in log_, answering boxes and dialogs
 * through NextAnswer and text requests from inputs_. Task boxes and message dialogs share one
 * answer queue, so scripted answers are used up in call order whichever kind asks. The query
 * methods filter log_ by kind, and Clear empties the log and both queues but keeps the go-ahead
 * setting.
 */
#include "support/fakes/RecordingUserMessages.h"

#include <utility>

// Joins the texts of the recorded kind with newlines; the kill and wait markers carry no text and
// give an empty string.
std::string RecordedMessage::AllText() const {
  switch (kind) {
    case kTaskBox:
      return taskBox.instruction + "\n" + taskBox.content + "\n" + taskBox.footer + "\n" + taskBox.expanded;
    case kMessageDialog:
      return dialog.message;
    case kNotice:
      return line1 + "\n" + line2;
    case kInputQuery:
      return caption + "\n" + prompt + "\n" + shown;
    default:
      return "";
  }
}

RecordingUserMessages::RecordingUserMessages() { SetUserMessages(this); }

RecordingUserMessages::~RecordingUserMessages() {
  // Uninstalls only while still the installed messages, so a fake made later and still alive is
  // not replaced with null.
  if (&UserMessages() == this) SetUserMessages(nullptr);
}

void RecordingUserMessages::QueueAnswer(int answer) { answers_.push_back(answer); }

void RecordingUserMessages::QueueInput(std::optional<std::string> text) { inputs_.push_back(std::move(text)); }

void RecordingUserMessages::QueueAnswers(std::initializer_list<int> answers) {
  answers_.insert(answers_.end(), answers.begin(), answers.end());
}

// On an empty queue, go-ahead picks Yes when the buttons include it, else OK, else the headless
// default: Yes|No gives mrYes, OK|Cancel gives mrOk. A queued answer is returned as given, even
// when no offered button matches it.
int RecordingUserMessages::NextAnswer(TCommonButtons buttons) {
  if (answers_.empty() && goAhead_ && (buttons & cbYes)) return mrYes;
  if (answers_.empty() && goAhead_ && (buttons & cbOK)) return mrOk;
  if (answers_.empty()) return HeadlessUserMessages::DefaultAnswer(buttons);
  const int a = answers_.front();
  answers_.pop_front();
  return a;
}

std::vector<TaskBoxRequest> RecordingUserMessages::TaskBoxes() const {
  std::vector<TaskBoxRequest> out;
  for (const auto& m : log_)
    if (m.kind == RecordedMessage::kTaskBox) out.push_back(m.taskBox);
  return out;
}

std::vector<MessageDialogRequest> RecordingUserMessages::Dialogs() const {
  std::vector<MessageDialogRequest> out;
  for (const auto& m : log_)
    if (m.kind == RecordedMessage::kMessageDialog) out.push_back(m.dialog);
  return out;
}

std::vector<RecordedMessage> RecordingUserMessages::Notices() const {
  std::vector<RecordedMessage> out;
  for (const auto& m : log_)
    if (m.kind == RecordedMessage::kNotice) out.push_back(m);
  return out;
}

std::size_t RecordingUserMessages::BoxCount() const {
  std::size_t n = 0;
  for (const auto& m : log_)
    if (m.kind == RecordedMessage::kTaskBox || m.kind == RecordedMessage::kMessageDialog) ++n;
  return n;
}

// An empty fragment matches as soon as the log holds any entry, since every string contains it.
bool RecordingUserMessages::Contains(const std::string& fragment) const {
  for (const auto& m : log_)
    if (m.AllText().find(fragment) != std::string::npos) return true;
  return false;
}

void RecordingUserMessages::Clear() {
  log_.clear();
  answers_.clear();
  inputs_.clear();
  noticeOpen_ = false;
}

int RecordingUserMessages::TaskBox(const TaskBoxRequest& request) {
  RecordedMessage m;
  m.kind = RecordedMessage::kTaskBox;
  m.taskBox = request;
  m.answer = NextAnswer(request.buttons);
  log_.push_back(m);
  return m.answer;
}

int RecordingUserMessages::MessageDialog(const MessageDialogRequest& request) {
  RecordedMessage m;
  m.kind = RecordedMessage::kMessageDialog;
  m.dialog = request;
  m.answer = NextAnswer(request.buttons);
  log_.push_back(m);
  return m.answer;
}

void RecordingUserMessages::ShowNotice(const std::string& line1, const std::string& line2, int ms) {
  RecordedMessage m;
  m.kind = RecordedMessage::kNotice;
  m.line1 = line1;
  m.line2 = line2;
  m.ms = ms;
  log_.push_back(m);
  noticeOpen_ = true;
}

// Returns whether a notice was shown since the last kill, wait or Clear; the marker is logged even
// when none was.
bool RecordingUserMessages::KillNotices() {
  RecordedMessage m;
  m.kind = RecordedMessage::kKillNotices;
  log_.push_back(m);
  const bool was = noticeOpen_;
  noticeOpen_ = false;
  return was;
}

void RecordingUserMessages::WaitNotices() {
  RecordedMessage m;
  m.kind = RecordedMessage::kWaitNotices;
  log_.push_back(m);
  noticeOpen_ = false;
}

bool RecordingUserMessages::InputQuery(const std::string& caption, const std::string& prompt,
                                       std::string& value) {
  RecordedMessage m;
  m.kind = RecordedMessage::kInputQuery;
  m.caption = caption;
  m.prompt = prompt;
  // The offered text is kept before value may be overwritten, so shown and entered differ only on
  // acceptance.
  m.shown = value;
  bool accepted = false;
  // A queued refusal and an empty queue both leave value untouched and answer false; a refusal
  // still uses up its queue slot.
  if (!inputs_.empty()) {
    if (inputs_.front()) {
      value = *inputs_.front();
      accepted = true;
    }
    inputs_.pop_front();
  }
  m.entered = value;
  m.answer = accepted ? 1 : 0;
  log_.push_back(m);
  return accepted;
}
