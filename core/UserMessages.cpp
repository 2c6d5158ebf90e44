#include "core/UserMessages.h"

namespace {
HeadlessUserMessages g_headless;
IUserMessages* g_impl = nullptr;
}  // namespace

int HeadlessUserMessages::DefaultAnswer(TCommonButtons buttons) {
  if (buttons & cbCancel) return mrCancel;
  if (buttons & cbNo) return mrNo;
  if (buttons & cbOK) return mrOk;
  if (buttons & cbClose) return mrClose;
  return mrOk;
}

int HeadlessUserMessages::TaskBox(const TaskBoxRequest& request) { return DefaultAnswer(request.buttons); }

int HeadlessUserMessages::MessageDialog(const MessageDialogRequest& request) {
  return DefaultAnswer(request.buttons);
}

void SetUserMessages(IUserMessages* impl) { g_impl = impl; }

IUserMessages& UserMessages() { return g_impl ? *g_impl : g_headless; }

int TaskBoxShow(const std::string& instruction, const std::string& content, const std::string& footer,
                const std::string& expanded, int helpCtx, TTaskDialogIcon icon, TCommonButtons buttons) {
  TaskBoxRequest r;
  r.instruction = instruction;
  r.content = content;
  r.footer = footer;
  r.expanded = expanded;
  r.helpContext = helpCtx;
  r.icon = icon;
  r.buttons = buttons;
  return UserMessages().TaskBox(r);
}

int WarningBox(const std::string& instruction, const std::string& content, const std::string& footer,
               const std::string& expanded, int helpCtx, TCommonButtons buttons) {
  return TaskBoxShow(instruction, content, footer, expanded, helpCtx, TTaskDialogIcon::tiWarning, buttons);
}

int QuestionBox(const std::string& instruction, const std::string& content, const std::string& footer,
                const std::string& expanded, int helpCtx, TCommonButtons buttons) {
  return TaskBoxShow(instruction, content, footer, expanded, helpCtx, TTaskDialogIcon::tiQuestion, buttons);
}

int InfoBox(const std::string& instruction, const std::string& content, const std::string& footer,
            const std::string& expanded, int helpCtx, TCommonButtons buttons) {
  return TaskBoxShow(instruction, content, footer, expanded, helpCtx, TTaskDialogIcon::tiInformation, buttons);
}

int MsgDialog(const std::string& msg, TMsgDlgType type, TCommonButtons buttons, int helpCtx) {
  UserMessages().KillNotices();
  MessageDialogRequest r;
  r.message = msg;
  r.type = type;
  r.buttons = helpCtx != 0 ? (buttons | cbHelp) : (buttons & ~cbHelp);
  r.helpContext = helpCtx;
  return UserMessages().MessageDialog(r);
}

int WarningDlg(const std::string& msg, TCommonButtons buttons, int helpCtx) {
  return MsgDialog(msg, TMsgDlgType::mtWarning, buttons, helpCtx);
}

int ConfirmDlg(const std::string& msg, TCommonButtons buttons, int helpCtx) {
  return MsgDialog(msg, TMsgDlgType::mtConfirmation, buttons, helpCtx);
}

int InfoDlg(const std::string& msg, TCommonButtons buttons, int helpCtx) {
  return MsgDialog(msg, TMsgDlgType::mtInformation, buttons, helpCtx);
}

void FlashNotice(const std::string& line1, const std::string& line2, int ms) {
  UserMessages().ShowNotice(line1, line2, ms);
}

bool KillNotices() { return UserMessages().KillNotices(); }

void WaitNotices() { UserMessages().WaitNotices(); }

void ReportError(const std::string& heading, const std::string& routine, const std::string& what) {
  WarningBox(heading, routine + " error: " + what);
}
