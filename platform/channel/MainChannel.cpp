/*
 * Sends and posts messages to one installed main window and carries text through a single shared
 * string mailbox. With no window, sends answer 0, posts are dropped, and the text senders answer
 * -1 without touching the mailbox. SendMainText fills the mailbox before its send; SendMainQuery
 * empties it after.
 */
#include "platform/channel/MainChannel.h"

namespace {
txp::MessageDispatcher* gMainWindow = nullptr;
std::string gMainTextMailbox;
}  // namespace

void SetMainWindow(txp::MessageDispatcher* mainWindow) { gMainWindow = mainWindow; }

txp::MessageDispatcher* MainWindow() { return gMainWindow; }

std::intptr_t SendToMain(TMessageId msg, std::intptr_t wParam, std::intptr_t lParam) {
  if (gMainWindow == nullptr) return 0;
  return gMainWindow->Send(msg, wParam, lParam);
}

void PostToMain(TMessageId msg, std::intptr_t wParam, std::intptr_t lParam) {
  if (gMainWindow == nullptr) return;
  gMainWindow->Post(msg, wParam, lParam);
}

std::intptr_t SendMainText(TMessageId msg, std::intptr_t wParam, const std::string& text) {
  if (!MainWindow()) return -1;  // nothing is done when there is no main window yet
  // Filled first because the handler runs inside the send and takes the text then.
  gMainTextMailbox = text;
  return SendToMain(msg, wParam, 0);
}

std::intptr_t SendMainQuery(TMessageId msg, std::intptr_t wParam, std::string& reply, std::intptr_t lParam) {
  if (!MainWindow()) return -1;  // reply left as it was
  const std::intptr_t result = SendToMain(msg, wParam, lParam);
  // Emptied so that the next query cannot read this reply.
  reply = gMainTextMailbox;
  gMainTextMailbox.clear();
  return result;
}

void PutMainText(const std::string& s) { gMainTextMailbox = s; }

void TakeMainText(std::string& s) {
  s = gMainTextMailbox;
  gMainTextMailbox.clear();
}

const std::string& PeekMainText() { return gMainTextMailbox; }
