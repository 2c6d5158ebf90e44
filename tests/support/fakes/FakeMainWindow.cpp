#include "support/fakes/FakeMainWindow.h"

FakeMainWindow::FakeMainWindow() {
  // The item area defaults to 800 by 600 until a test sets its own size.
  SetItemArea(800, 600);
  SetMainWindow(this);
}

FakeMainWindow::~FakeMainWindow() {
  // Clears the pointer only while it still points here, so a fake made later stays installed.
  if (MainWindow() == this) SetMainWindow(nullptr);
}

void FakeMainWindow::Received(TMessageId msg, txp::TMsgParam wParam, txp::TMsgParam lParam) {
  log_.push_back({msg, wParam, lParam, PeekMainText()});
}

void FakeMainWindow::Answer(TMessageId msg, std::intptr_t result) {
  SetHandler(msg, [result](txp::TMsgParam, txp::TMsgParam) { return result; });
}

void FakeMainWindow::AnswerText(TMessageId msg, const std::string& reply, std::intptr_t result) {
  // The reply goes into the main text first, so the caller reads it back after the message
  // returns.
  SetHandler(msg, [reply, result](txp::TMsgParam, txp::TMsgParam) {
    PutMainText(reply);
    return result;
  });
}

void FakeMainWindow::SetItemArea(int width, int height) {
  Answer(wmItemAreaWidth, width);
  Answer(wmItemAreaHeight, height);
}

int FakeMainWindow::CountOf(TMessageId msg) const {
  int n = 0;
  for (const auto& m : log_)
    if (m.msg == msg) ++n;
  return n;
}

std::vector<RecordedWindowMessage> FakeMainWindow::Of(TMessageId msg) const {
  std::vector<RecordedWindowMessage> out;
  for (const auto& m : log_)
    if (m.msg == msg) out.push_back(m);
  return out;
}
