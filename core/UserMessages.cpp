/*
 * Sends every box, dialog and notice of the model through the installed IUserMessages, or through
 * a static headless one. TaskBoxShow and MsgDialog build a request, turn standard-library
 * exception names in its texts into plain words, and offer it to box gathering first. A gathered
 * box answers mrOk and is not shown. The file also holds the timed notice settings, and the
 * shell-open and printer hooks, which are empty until installed.
 */
#include "core/UserMessages.h"
#include "core/BoxGathering.h"
#include "core/text/TextHelpers.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <regex>
#include <utility>

namespace {
HeadlessUserMessages g_headless;
IUserMessages* g_impl = nullptr;

// The names the standard library gives its exceptions, which a message passing on what an
// exception says would show: each becomes the plain words of what happened.
std::string PlainWords(std::string text) {
  // The regexes are built once and applied in order. The memory names are replaced before the
  // general container rule, which turns the rest of the line into "an unexpected fault". The last
  // rule catches any other std:: name.
  static const std::pair<std::regex, const char*> names[] = {
      {std::regex(R"(std::bad_alloc|std::bad_array_new_length|cannot create std::vector larger than max_size\(\)|)"
                  R"((vector|basic_string|deque)::(_M_\w+|reserve|resize))"),
       "there is not enough memory for it"},
      {std::regex(R"((basic_string|vector|deque|array|bitset)::\w+.*)"), "an unexpected fault"},
      {std::regex(R"(\bsto(i|l|ul|ll|ull|f|d|ld)\b)"), "a number too large or not a number"},
      {std::regex(R"(std::\w+)"), "an unexpected fault"},
  };
  // Every pattern needs "::" or "sto", so a text with neither is returned without running any
  // regex.
  if (text.find("::") == std::string::npos && text.find("sto") == std::string::npos) return text;
  for (const auto& [name, words] : names) text = std::regex_replace(text, name, words);
  return text;
}
}  // namespace

// Checked in order Cancel, No, OK, Close. Yes|No|Cancel gives mrCancel, Yes|No gives mrNo, and Yes
// alone or no buttons gives mrOk.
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

bool IUserMessages::InputQuery(const std::string&, const std::string&, std::string&) { return false; }

void SetUserMessages(IUserMessages* impl) { g_impl = impl; }

IUserMessages& UserMessages() { return g_impl ? *g_impl : g_headless; }

int TaskBoxShow(const std::string& instruction, const std::string& content, const std::string& footer,
                const std::string& expanded, int helpCtx, TTaskDialogIcon icon, TCommonButtons buttons,
                TCodePlace where) {
  TaskBoxRequest r;
  // The four texts are rewritten. trustedLinks keeps its default of false.
  r.instruction = PlainWords(instruction);
  r.content = PlainWords(content);
  r.footer = PlainWords(footer);
  r.expanded = PlainWords(expanded);
  r.helpContext = helpCtx;
  r.icon = icon;
  r.buttons = buttons;
  // Only boxes with OK alone (Help aside) are gathered, so mrOk is the answer the user would have
  // given.
  if (GatherTaskBox(r, where)) return mrOk;
  return UserMessages().TaskBox(r);
}

int WarningBox(const std::string& instruction, const std::string& content, const std::string& footer,
               const std::string& expanded, int helpCtx, TCommonButtons buttons, TCodePlace where) {
  return TaskBoxShow(instruction, content, footer, expanded, helpCtx, TTaskDialogIcon::tiWarning, buttons, where);
}

int QuestionBox(const std::string& instruction, const std::string& content, const std::string& footer,
                const std::string& expanded, int helpCtx, TCommonButtons buttons, TCodePlace where) {
  return TaskBoxShow(instruction, content, footer, expanded, helpCtx, TTaskDialogIcon::tiQuestion, buttons, where);
}

int InfoBox(const std::string& instruction, const std::string& content, const std::string& footer,
            const std::string& expanded, int helpCtx, TCommonButtons buttons, TCodePlace where) {
  return TaskBoxShow(instruction, content, footer, expanded, helpCtx, TTaskDialogIcon::tiInformation, buttons,
                     where);
}

int MsgDialog(const std::string& msg, TMsgDlgType type, TCommonButtons buttons, int helpCtx,
              TCodePlace where) {
  MessageDialogRequest r;
  r.message = PlainWords(msg);
  r.type = type;
  // The Help button is present exactly when helpCtx is not 0, whatever the caller's buttons held.
  r.buttons = helpCtx != 0 ? (buttons | cbHelp) : (buttons & ~cbHelp);
  r.helpContext = helpCtx;
  if (GatherMessageDialog(r, where)) return mrOk;
  // Open notices are closed before a dialog is shown, but not when the dialog is gathered, and
  // TaskBoxShow never closes them.
  UserMessages().KillNotices();
  return UserMessages().MessageDialog(r);
}

int WarningDlg(const std::string& msg, TCommonButtons buttons, int helpCtx, TCodePlace where) {
  return MsgDialog(msg, TMsgDlgType::mtWarning, buttons, helpCtx, where);
}

int ConfirmDlg(const std::string& msg, TCommonButtons buttons, int helpCtx, TCodePlace where) {
  return MsgDialog(msg, TMsgDlgType::mtConfirmation, buttons, helpCtx, where);
}

int InfoDlg(const std::string& msg, TCommonButtons buttons, int helpCtx, TCodePlace where) {
  return MsgDialog(msg, TMsgDlgType::mtInformation, buttons, helpCtx, where);
}

void FlashNotice(const std::string& line1, const std::string& line2, int ms) {
  UserMessages().ShowNotice(line1, line2, ms);
}

bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
  return UserMessages().InputQuery(caption, prompt, value);
}

bool KillNotices() { return UserMessages().KillNotices(); }

void WaitNotices() { UserMessages().WaitNotices(); }

// ---- Timed notice settings ----

int NoticeDuration = 1000;
TColor NoticeColour = 0x00FFFF;
TColor NoticeColourTo = 0xF0FBFF;
bool NoticeShowing = false;

// Writes the lowered value back into the global. Only the upper bound is applied.
int ClampNoticeDuration() {
  if (NoticeDuration > MaxNoticeDuration) NoticeDuration = MaxNoticeDuration;
  return NoticeDuration;
}

// For example, 0 or -1 gives the clamped setting, and 200 gives 200.
int NoticeInterval(int ms) { return ms < 1 ? ClampNoticeDuration() : ms; }

// ---- Shell and system ----

namespace {
ShellOpenHook g_shellOpen;
PrinterListProvider g_printers;
}  // namespace

void SetShellOpenHook(ShellOpenHook hook) { g_shellOpen = std::move(hook); }

int ShellOpen(const std::string& target) {
  // With no opener installed nothing opens, and 0 is returned.
  if (!g_shellOpen) return 0;
  try {
    return g_shellOpen(target);
  } catch (...) {
    // Any exception from the opener becomes this warning. Like any OK box, it may be gathered.
    WarningBox("Internet access error", "Web site " + target + " could not be accessed", "Error 0");
    return 0;
  }
}

bool IsSafeLinkTarget(const std::string& target) {
  const std::string lower = LowerCaseAscii(target);
  for (const char* scheme : {"http://", "https://", "mailto:"}) {
    const std::string s = scheme;
    if (lower.size() > s.size() && lower.compare(0, s.size(), s) == 0) return true;
  }
  return false;
}

void SetPrinterListProvider(PrinterListProvider provider) { g_printers = std::move(provider); }

namespace {
// An empty provider means an empty list. Exceptions from the provider reach the callers.
TPrinterList QueryPrinters() { return g_printers ? g_printers() : TPrinterList{}; }
}  // namespace

bool PrinterInstalled() {
  try {
    return !QueryPrinters().names.empty();
  } catch (const std::exception& e) {
    WarningDlg(std::string("PrinterInstalled error: ") + e.what(), cbOK, 0);
  } catch (...) {
    WarningDlg("PrinterInstalled error: unknown error", cbOK, 0);
  }
  return false;
}

// A name with neither " on " nor a backslash comes back unchanged.
std::string CutPrinterName(const std::string& name) {
  std::string s = name;
  const auto on = s.find(" on ");
  if (on != std::string::npos) s = s.substr(0, on);
  const auto slash = s.rfind('\\');
  if (slash != std::string::npos) s = s.substr(slash + 1);
  return s;
}

std::string DefaultPrinterName() {
  // The provider is asked twice. A failure in PrinterInstalled shows a warning, while a failure of
  // this second query gives "" silently.
  if (!PrinterInstalled()) return "";
  TPrinterList list;
  try {
    list = QueryPrinters();
  } catch (...) {
    return "";
  }
  if (list.names.empty()) return "";
  if (list.current < 0 || list.current >= static_cast<int>(list.names.size()))
    return "No default printer selected";
  return CutPrinterName(list.names[static_cast<std::size_t>(list.current)]);
}
