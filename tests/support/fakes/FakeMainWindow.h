#pragma once
// A main-window fake for tests: a message dispatcher that records every message it gets
// (sent or delivered from the post queue) and answers from scripted handlers or fixed
// answers. It installs itself as the program's main window while it lives. The item area
// defaults to 800 x 600 pixels.
//
//   FakeMainWindow main;
//   main.Answer(wmGetItemKind, StlBeam);                       // fixed answer
//   main.SetHandler(wmGetReaction, [](auto w, auto l) { ... });  // computed answer
//   RunSomething();
//   EXPECT_EQ(main.CountOf(wmCloseWindowsWithTag), 10);
#include <cstdint>
#include <string>
#include <vector>

#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageDispatcher.h"

struct RecordedWindowMessage {
  TMessageId msg = 0;
  std::intptr_t wParam = 0;
  std::intptr_t lParam = 0;
  std::string mailbox;  // what the string mailbox held when the message arrived
};

class FakeMainWindow : public txp::MessageDispatcher {
 public:
  FakeMainWindow();            // installs itself with SetMainWindow
  ~FakeMainWindow() override;  // uninstalls itself; queued posts are dropped
  FakeMainWindow(const FakeMainWindow&) = delete;
  FakeMainWindow& operator=(const FakeMainWindow&) = delete;

  // A fixed answer for a number (replacing any handler of it).
  void Answer(TMessageId msg, std::intptr_t result);
  // A fixed text reply put in the mailbox, with a result.
  void AnswerText(TMessageId msg, const std::string& reply, std::intptr_t result = 0);
  void SetItemArea(int width, int height);

  const std::vector<RecordedWindowMessage>& Log() const { return log_; }
  int CountOf(TMessageId msg) const;
  // The messages of one number, in order.
  std::vector<RecordedWindowMessage> Of(TMessageId msg) const;
  void ClearLog() { log_.clear(); }

 protected:
  void Received(TMessageId msg, txp::TMsgParam wParam, txp::TMsgParam lParam) override;

 private:
  std::vector<RecordedWindowMessage> log_;
};
