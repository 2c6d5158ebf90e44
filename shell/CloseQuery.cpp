#include "shell/CloseQuery.h"

#include <exception>
#include <string>
#include <utility>

#include "core/UserMessages.h"
#include "shell/ProjectNames.h"
#include "shell/ShellFlags.h"
#include "shell/ShellHost.h"
#include "shell/TimerJobs.h"

namespace {
// Runs fn; a failure is shown as prefix + its message. False when it failed.
template <class F>
bool Guarded(const char* prefix, F&& fn) {
  try {
    fn();
    return true;
  } catch (const std::exception& e) {
    WarningDlg(std::string(prefix) + e.what());
  } catch (...) {
    WarningDlg(std::string(prefix) + "unknown error");
  }
  return false;
}
std::function<bool()>& LibraryCheck() {
  static std::function<bool()> check;
  return check;
}
}  // namespace

void SetCloseQueryLibraryCheck(std::function<bool()> check) { LibraryCheck() = std::move(check); }

bool MainCloseQuery(IShellHost& host) {
  if (StartAbandoned) {
    ShuttingDown = true;
    host.StopTimer();
    SetBusy(true);
    return true;
  }

  if (host.AutoSaveMinutes() > 0 && !host.PrjFileName().empty())
    Guarded("Close error 1: ", [&] { RunAutoSave(host, false); });

  bool canClose = false;
  if (host.HistoryInsert(host.PrjFileName())) host.RebuildReopenMenu();

  Guarded("Close error 4: ", [&] { host.CloseOleObjects(); });
  host.ProcessPendingMessages();

  bool stay = false;
  Guarded("Close error 5: ", [&] {
    {
      // The program brings the first window forward, not the user: an open editor does not
      // follow it to that window's item ("Edit follows"), which opened a post dialog by
      // itself as a column or beam dialog closed.
      const TBusyScope busy;
      host.FocusFirstChild();
    }
    if (host.ExitPrompt()) {
      bool ask = true;
      if (host.AskExit("Torvex 7", ask) != mrYes) {
        stay = true;
        return;
      }
      host.SetExitPrompt(ask);
    }
    if (!host.ConfigSave() && WarningDlg("Could not save configuration\r\nEXIT PROGRAM?", cbYes | cbNo) != mrYes) {
      stay = true;
      return;
    }
    ShuttingDown = true;
  });
  if (stay) return false;

  // The editors are settled before the save question: what one applies now ("Apply
  // changes") is a change of the project like any other, which the question then covers.
  // An editor the user kept open (Cancel on its question) keeps the program open.
  if (!host.EditorsClosed() || (LibraryCheck() && !LibraryCheck()())) {
    ShuttingDown = false;
    return false;
  }
  host.ProcessPendingMessages();

  Guarded("Close error 6: ", [&] {
    if (!host.PrjNotSaved()) {
      canClose = true;
      return;
    }
    const std::string name = host.PrjFileName();
    const int answer =
        WarningBox(SaveChangesHeading, SaveChangesText, "Project filename: " + name, "", 0, cbYes | cbNo | cbCancel);
    if (answer == mrNo) {
      canClose = true;
    } else if (answer == mrYes) {
      if (NeedsSaveAs(name))
        host.FileSaveAs();
      else
        host.FileSave();
      canClose = !host.PrjNotSaved();
    }
  });

  ShuttingDown = canClose;
  if (canClose) {
    host.StopTimer();
    KillNotices();
  }
  return canClose;
}
