#pragma once
// Records what the catalogue tells the user, answering every box with OK.
#include <string>
#include <vector>

#include "core/UserMessages.h"

class RecordingMessages : public IUserMessages {
 public:
  struct Shown {
    std::string kind;  // "task" or "dialog"
    std::string heading;
    std::string text;
    std::string footer;
  };

  RecordingMessages() { SetUserMessages(this); }
  ~RecordingMessages() override { SetUserMessages(nullptr); }

  int TaskBox(const TaskBoxRequest& r) override {
    shown.push_back({"task", r.instruction, r.content, r.footer});
    return mrOk;
  }
  int MessageDialog(const MessageDialogRequest& r) override {
    // Only mtInformation dialogs are tagged "info"; every other type is "dialog", and heading and
    // footer stay empty.
    shown.push_back({r.type == TMsgDlgType::mtInformation ? "info" : "dialog", "", r.message, ""});
    return mrOk;
  }
  void ShowNotice(const std::string&, const std::string&, int) override {}
  bool KillNotices() override { return false; }
  void WaitNotices() override {}

  std::vector<Shown> shown;
};
