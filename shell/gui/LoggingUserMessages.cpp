/*
 * Wraps the headless answers: each box and dialog gets the answer the base class gives, writes its
 * texts and that answer to stderr, and returns the answer unchanged. Notices are only written to
 * stderr.
 */
#include "shell/gui/LoggingUserMessages.h"

#include <cstdio>

int LoggingUserMessages::TaskBox(const TaskBoxRequest& request) {
  const int answer = HeadlessUserMessages::TaskBox(request);
  std::fprintf(stderr, "[box] %s | %s | %s -> %d\n", request.instruction.c_str(), request.content.c_str(),
               request.footer.c_str(), answer);
  return answer;
}

int LoggingUserMessages::MessageDialog(const MessageDialogRequest& request) {
  const int answer = HeadlessUserMessages::MessageDialog(request);
  std::fprintf(stderr, "[dialog] %s -> %d\n", request.message.c_str(), answer);
  return answer;
}

void LoggingUserMessages::ShowNotice(const std::string& line1, const std::string& line2, int) {
  std::fprintf(stderr, "[notice] %s %s\n", line1.c_str(), line2.c_str());
}
