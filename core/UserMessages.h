#pragma once
// How the model tells the user things: task boxes, message dialogs and timed notices.
// The model calls the free functions below; the shell installs a Qt implementation and
// tests install a recording fake that answers from a script. With nothing installed a
// headless implementation answers at once (never blocks), see HeadlessUserMessages.
#include <string>

// Icons of a task box. There is no box with the error icon.
enum class TTaskDialogIcon { tiNone, tiWarning, tiQuestion, tiInformation };

// Buttons of task boxes and message dialogs, as a bit set.
enum TCommonButton : unsigned {
  cbOK = 1u << 0,
  cbYes = 1u << 1,
  cbNo = 1u << 2,
  cbCancel = 1u << 3,
  cbRetry = 1u << 4,
  cbClose = 1u << 5,
  cbHelp = 1u << 6,
  cbAbort = 1u << 7,
  cbIgnore = 1u << 8,
};
using TCommonButtons = unsigned;

// Modal results, numbered as the original dialogs number them.
enum TModalResult : int {
  mrNone = 0,
  mrOk = 1,
  mrCancel = 2,
  mrAbort = 3,
  mrRetry = 4,
  mrIgnore = 5,
  mrYes = 6,
  mrNo = 7,
  mrAll = 8,
  mrNoToAll = 9,
  mrYesToAll = 10,
  mrClose = 11,
};

// Kinds of the classic message dialog.
enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// The window title of every task box: the product name and major version.
inline constexpr const char* TaskBoxTitle = "Torvex 7";

struct TaskBoxRequest {
  std::string instruction;  // bold heading line
  std::string content;      // the message
  std::string footer;       // detail line under it
  std::string expanded;     // hidden behind "More" when not empty
  int helpContext = 0;      // a "Help" button when not 0
  TTaskDialogIcon icon = TTaskDialogIcon::tiWarning;
  TCommonButtons buttons = cbOK;
  // Hyperlinks in the texts are live only when the program itself wrote them; texts that
  // carry file content must leave this false.
  bool trustedLinks = false;
};

struct MessageDialogRequest {
  std::string message;
  TMsgDlgType type = TMsgDlgType::mtWarning;
  TCommonButtons buttons = cbOK;
  int helpContext = 0;
};

class IUserMessages {
 public:
  virtual ~IUserMessages() = default;
  virtual int TaskBox(const TaskBoxRequest& request) = 0;
  virtual int MessageDialog(const MessageDialogRequest& request) = 0;
  // A timed notice over the main window; ms < 1 means the notice duration setting.
  virtual void ShowNotice(const std::string& line1, const std::string& line2, int ms) = 0;
  // Closes every open notice at once; true when there was one.
  virtual bool KillNotices() = 0;
  // Lets a notice that is showing run its time.
  virtual void WaitNotices() = 0;
};

// Answers without showing anything: OK for OK boxes, No for questions (Cancel when it is
// offered), notices dropped. Used when nothing else is installed.
class HeadlessUserMessages : public IUserMessages {
 public:
  int TaskBox(const TaskBoxRequest& request) override;
  int MessageDialog(const MessageDialogRequest& request) override;
  void ShowNotice(const std::string&, const std::string&, int) override {}
  bool KillNotices() override { return false; }
  void WaitNotices() override {}
  // The answer a box with these buttons gets when nobody is there to press one.
  static int DefaultAnswer(TCommonButtons buttons);
};

// Installs the implementation used by the free functions (nullptr: the headless one).
// The caller keeps ownership.
void SetUserMessages(IUserMessages* impl);
IUserMessages& UserMessages();

int TaskBoxShow(const std::string& instruction, const std::string& content, const std::string& footer,
                const std::string& expanded, int helpCtx, TTaskDialogIcon icon, TCommonButtons buttons);
int WarningBox(const std::string& instruction, const std::string& content, const std::string& footer = "",
               const std::string& expanded = "", int helpCtx = 0, TCommonButtons buttons = cbOK);
int QuestionBox(const std::string& instruction, const std::string& content, const std::string& footer = "",
                const std::string& expanded = "", int helpCtx = 0, TCommonButtons buttons = cbYes | cbNo);
int InfoBox(const std::string& instruction, const std::string& content, const std::string& footer = "",
            const std::string& expanded = "", int helpCtx = 0, TCommonButtons buttons = cbOK);

int MsgDialog(const std::string& msg, TMsgDlgType type, TCommonButtons buttons, int helpCtx = 0);
int WarningDlg(const std::string& msg, TCommonButtons buttons = cbOK, int helpCtx = 0);
int ConfirmDlg(const std::string& msg, TCommonButtons buttons = cbYes | cbNo, int helpCtx = 0);
int InfoDlg(const std::string& msg, TCommonButtons buttons = cbOK, int helpCtx = 0);

void FlashNotice(const std::string& line1, const std::string& line2, int ms = 0);
bool KillNotices();
void WaitNotices();

// The usual report of a caught failure: WarningBox(heading, routine + " error: " + what).
void ReportError(const std::string& heading, const std::string& routine, const std::string& what);
