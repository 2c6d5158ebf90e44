#pragma once
// The channel from the model to the main window: numbered messages sent (answered at once)
// or posted (delivered later by the pump, oldest first), and the one string mailbox that
// carries a text argument or a text reply. With no main window installed, a send answers 0
// and a post does nothing.
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/channel/MessageDispatcher.h"
#include "platform/channel/MessageIds.h"

// Installs the main window (nullptr: none). The caller keeps ownership.
void SetMainWindow(txp::MessageDispatcher* mainWindow);
txp::MessageDispatcher* MainWindow();

std::intptr_t SendToMain(TMessageId msg, std::intptr_t wParam = 0, std::intptr_t lParam = 0);
void PostToMain(TMessageId msg, std::intptr_t wParam = 0, std::intptr_t lParam = 0);

// The string mailbox. A sender puts its text argument in and the main window's handler
// takes it out; or the handler puts its reply in and the sender takes it out.
// Both text senders answer -1 and do nothing when there is no main window yet.
// Text argument: mailbox := text, then the message is sent with wParam and lParam 0.
std::intptr_t SendMainText(TMessageId msg, std::intptr_t wParam, const std::string& text);
// Text reply: the message is sent, then reply := the mailbox, which is emptied.
std::intptr_t SendMainQuery(TMessageId msg, std::intptr_t wParam, std::string& reply, std::intptr_t lParam = 0);
// For the main window's handlers: put a reply; take the text argument (mailbox emptied).
void PutMainText(const std::string& s);
void TakeMainText(std::string& s);
// What the mailbox holds now (for tests and diagnostics).
const std::string& PeekMainText();

// A Single travels as its 32-bit IEEE bit pattern, zero-extended.
inline std::intptr_t PackSingle(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return static_cast<std::intptr_t>(bits);
}
// The Single in the low 32 bits of a parameter or result.
inline float UnpackSingle(std::intptr_t param) {
  const auto bits = static_cast<std::uint32_t>(static_cast<std::uintptr_t>(param) & 0xFFFFFFFFu);
  float value = 0.0f;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}
