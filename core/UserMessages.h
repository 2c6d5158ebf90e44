#pragma once
// How the model tells the user things: task boxes, message dialogs and timed notices.
// The model calls the free functions below; the shell installs a Qt implementation and
// tests install a recording fake that answers from a script. With nothing installed a
// headless implementation answers at once (never blocks), see HeadlessUserMessages.
#include <functional>
#include "core/CodePlace.h"
#include <string>
#include <vector>

#include "core/colours/Colours.h"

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
  // Asks for one line of text: caption is the window title, prompt the label over the edit
  // box, value the text shown at first. True when the user accepted; value then holds the
  // text entered. Nobody to answer (this default): False, value unchanged.
  virtual bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value);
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

// Each takes where it is called from: while a project is read, boxes of one place are
// shown once (core/BoxGathering.h).
int TaskBoxShow(const std::string& instruction, const std::string& content, const std::string& footer,
                const std::string& expanded, int helpCtx, TTaskDialogIcon icon, TCommonButtons buttons,
                TCodePlace where = TCodePlace::current());
int WarningBox(const std::string& instruction, const std::string& content, const std::string& footer = "",
               const std::string& expanded = "", int helpCtx = 0, TCommonButtons buttons = cbOK,
               TCodePlace where = TCodePlace::current());
int QuestionBox(const std::string& instruction, const std::string& content, const std::string& footer = "",
                const std::string& expanded = "", int helpCtx = 0, TCommonButtons buttons = cbYes | cbNo,
                TCodePlace where = TCodePlace::current());
int InfoBox(const std::string& instruction, const std::string& content, const std::string& footer = "",
            const std::string& expanded = "", int helpCtx = 0, TCommonButtons buttons = cbOK,
            TCodePlace where = TCodePlace::current());

int MsgDialog(const std::string& msg, TMsgDlgType type, TCommonButtons buttons, int helpCtx = 0,
              TCodePlace where = TCodePlace::current());
int WarningDlg(const std::string& msg, TCommonButtons buttons = cbOK, int helpCtx = 0,
               TCodePlace where = TCodePlace::current());
int ConfirmDlg(const std::string& msg, TCommonButtons buttons = cbYes | cbNo, int helpCtx = 0,
               TCodePlace where = TCodePlace::current());
int InfoDlg(const std::string& msg, TCommonButtons buttons = cbOK, int helpCtx = 0,
            TCodePlace where = TCodePlace::current());

// A one-line text request through the installed user messages (headless: False, value
// unchanged).
bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value);

void FlashNotice(const std::string& line1, const std::string& line2, int ms = 0);
bool KillNotices();
void WaitNotices();

// ---- Timed notice settings (read and written by the settings) ----

// How long a notice shows, in ms ("Flash time"); 0 switches notices off; above 5000 is
// lowered to 5000 when the next notice is shown.
extern int NoticeDuration;
// The notice's gradient from NoticeColour to NoticeColourTo ("Flash colour", "Flash colour to").
extern TColor NoticeColour;
extern TColor NoticeColourTo;
// True while a notice is on screen.
extern bool NoticeShowing;
inline constexpr int MaxNoticeDuration = 5000;
// Lowers NoticeDuration (the global itself) to MaxNoticeDuration and returns it.
int ClampNoticeDuration();
// The time a notice asked for with ms shows: ms, or the notice duration when ms < 1.
int NoticeInterval(int ms);

// ---- Shell and system ----

// Opens a document or web address with the desktop. The shell installs the opener; it
// returns above 32 on success, a failure code otherwise, and may throw.
using ShellOpenHook = std::function<int(const std::string& target)>;
void SetShellOpenHook(ShellOpenHook hook);  // empty: nothing opens, ShellOpen returns 0
// The opener's result; when it throws, the warning "Internet access error" and 0.
int ShellOpen(const std::string& target);
// Whether a link in a message may be opened: only http, https and mailto addresses.
bool IsSafeLinkTarget(const std::string& target);

// The installed printers and the index of the current one (-1: none selected).
struct TPrinterList {
  std::vector<std::string> names;
  int current = -1;
};
// The GUI installs the printer query; it may throw. Empty: no printers.
using PrinterListProvider = std::function<TPrinterList()>;
void SetPrinterListProvider(PrinterListProvider provider);
// Whether at least one printer is installed; on a failure the warning dialog
// "PrinterInstalled error: " + message and false.
bool PrinterInstalled();
// '' with no printer; "No default printer selected" when the current index is outside the
// list; else the current printer's name cut by CutPrinterName.
std::string DefaultPrinterName();
// The name cut before " on " when it holds that, then after its last backslash when it holds
// one ("\\server\Laser on Ne01:" gives "Laser").
std::string CutPrinterName(const std::string& name);

// The system version tests: every system this program runs on counts as the newest kind.
inline bool IsWinNT() { return true; }
inline bool IsVistaOrLater() { return true; }
