#pragma once
// The user messages of the running program: task boxes and message dialogs as modal Qt
// dialogs over the main window, and timed notices in one reused notice window.
#include <QPointer>
#include <functional>

#include "core/UserMessages.h"
#include "core/gui/NoticeWindow.h"
#include "core/gui/TaskBoxDialog.h"

class QWidget;

class QtUserMessages : public IUserMessages {
 public:
  // mainWindow answers the main window, or nullptr while there is none.
  using MainWindowProvider = std::function<QWidget*()>;
  explicit QtUserMessages(MainWindowProvider mainWindow = {});
  ~QtUserMessages() override;

  int TaskBox(const TaskBoxRequest& request) override;
  int MessageDialog(const MessageDialogRequest& request) override;
  void ShowNotice(const std::string& line1, const std::string& line2, int ms) override;
  bool KillNotices() override;
  void WaitNotices() override;
  // A modal QInputDialog over the main window with one line of text.
  bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) override;

  // A notice over owner (nothing when owner is null or notices are switched off).
  void ShowNoticeOver(QWidget* owner, const std::string& line1, const std::string& line2, int ms);

  // Where trusted links in task boxes go (default: ShellOpen of safe addresses).
  void SetLinkOpener(TaskBoxDialog::LinkOpener opener) { openLink_ = std::move(opener); }

  // The notice window once a notice has been shown.
  NoticeWindow* noticeWindow() const { return notice_; }

 private:
  QWidget* MainWindow() const;

  MainWindowProvider mainWindow_;
  TaskBoxDialog::LinkOpener openLink_;
  QPointer<NoticeWindow> notice_;
};

// The title of a message dialog of this type ("Warning", "Confirm" ...).
QString MessageDialogTitle(TMsgDlgType type);
