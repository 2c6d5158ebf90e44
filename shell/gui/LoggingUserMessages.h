#pragma once
// The user messages of an unattended run: every box and notice is written to the error
// stream and answered at once as the headless messages answer (OK, or No / Cancel).
#include "core/UserMessages.h"

class LoggingUserMessages : public HeadlessUserMessages {
 public:
  int TaskBox(const TaskBoxRequest& request) override;
  int MessageDialog(const MessageDialogRequest& request) override;
  void ShowNotice(const std::string& line1, const std::string& line2, int ms) override;
};
