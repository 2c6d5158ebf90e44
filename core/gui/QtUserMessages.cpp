/*
 * Serves the user-message interface with Qt widgets. Task boxes and message dialogs become
 * TaskBoxDialog content and are placed on the window the provider gives. They run modally, and the
 * value exec returns is the answer. Message dialogs and input queries first remove any visible
 * notice. Notices reuse one NoticeWindow, which is created on first use as a child of that first
 * owner and deleted in the destructor. The destructor also clears the registration when this
 * object is the registered one.
 */
#include "core/gui/QtUserMessages.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "core/gui/NoticeWindow.h"
#include "core/gui/QtConvert.h"

QString MessageDialogTitle(TMsgDlgType type) {
  switch (type) {
    case TMsgDlgType::mtWarning: return "Warning";
    case TMsgDlgType::mtError: return "Error";
    case TMsgDlgType::mtInformation: return "Information";
    case TMsgDlgType::mtConfirmation: return "Confirm";
    case TMsgDlgType::mtCustom: break;
  }
  // mtCustom, and any value the switch does not name, gets the task-box title.
  return TaskBoxTitle;
}

QtUserMessages::QtUserMessages(MainWindowProvider mainWindow) : mainWindow_(std::move(mainWindow)) {
  // By default, a link in a task box opens only when IsSafeLinkTarget accepts its address.
  openLink_ = [](const QString& href) {
    if (IsSafeLinkTarget(href.toStdString())) ShellOpen(href.toStdString());
  };
}

QtUserMessages::~QtUserMessages() {
  // Clears the registration so that UserMessages() no longer answers a destroyed object.
  if (&UserMessages() == this) SetUserMessages(nullptr);
  // The QPointer is null if the owner already destroyed the window, and deleting null does
  // nothing.
  delete notice_.data();
}

QWidget* QtUserMessages::MainWindow() const { return mainWindow_ ? mainWindow_() : nullptr; }

int QtUserMessages::TaskBox(const TaskBoxRequest& request) {
  QWidget* main = MainWindow();
  TaskBoxDialog box(ContentOf(request), main, openLink_);
  box.adjustSize();
  if (main) box.placeOn(main, TaskBoxDialog::Placement::Centred);
  // The result is the value passed to done(): the clicked button's code, or the answer
  // TaskBoxDialog::reject picks for Escape.
  return box.exec();
}

int QtUserMessages::MessageDialog(const MessageDialogRequest& request) {
  KillNotices();
  TaskBoxContent c;
  c.title = MessageDialogTitle(request.type);
  c.content = QString::fromStdString(request.message);
  c.helpContext = request.helpContext;
  c.buttons = request.buttons;
  switch (request.type) {
    case TMsgDlgType::mtWarning: c.icon = TBoxIcon::Warning; break;
    case TMsgDlgType::mtError: c.icon = TBoxIcon::Error; break;
    case TMsgDlgType::mtInformation: c.icon = TBoxIcon::Information; break;
    case TMsgDlgType::mtConfirmation: c.icon = TBoxIcon::Question; break;
    case TMsgDlgType::mtCustom: c.icon = TBoxIcon::None; break;
  }
  QWidget* main = MainWindow();
  TaskBoxDialog box(c, main, openLink_);
  box.adjustSize();
  // The dialog's bottom-right corner meets the main window's.
  if (main) box.placeOn(main, TaskBoxDialog::Placement::BottomRight);
  return box.exec();
}

void QtUserMessages::ShowNotice(const std::string& line1, const std::string& line2, int ms) {
  QWidget* owner = MainWindow();
  // With no main window, the notice stands over whichever window is active.
  if (!owner) owner = QApplication::activeWindow();
  ShowNoticeOver(owner, line1, line2, ms);
}

void QtUserMessages::ShowNoticeOver(QWidget* owner, const std::string& line1, const std::string& line2,
                                    int ms) {
  ClampNoticeDuration();
  // A NoticeDuration of zero switches notices off.
  if (NoticeDuration == 0 || !owner) return;
  // The window is created once, as a child of this first owner. Later notices reuse it even when
  // they are shown over another owner.
  if (!notice_) notice_ = new NoticeWindow(owner);
  // A maximised owner passes no window to centre on.
  QWidget* centreOn = owner->isMaximized() ? nullptr : owner;
  notice_->ShowLines(Q(line1), Q(line2), NoticeInterval(ms), ToQColor(NoticeColour),
                     ToQColor(NoticeColourTo), centreOn);
}

bool QtUserMessages::KillNotices() {
  const bool any = notice_ && notice_->isVisible();
  if (any) notice_->KillNow();
  // The flag is reset even when no notice was showing.
  NoticeShowing = false;
  return any;
}

void QtUserMessages::WaitNotices() {
  if (!notice_ || !notice_->isVisible()) return;
  QEventLoop loop;
  // The loop ends when the notice closes or when it is destroyed, for example together with its
  // owner. So a notice that never closes itself cannot hold the loop.
  QObject::connect(notice_.data(), &NoticeWindow::closed, &loop, &QEventLoop::quit);
  QObject::connect(notice_.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
  if (notice_->isVisible()) loop.exec();
}

bool QtUserMessages::InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
  KillNotices();
  QInputDialog dialog(MainWindow());
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setTextEchoMode(QLineEdit::Normal);
  dialog.setWindowTitle(Q(caption));
  dialog.setLabelText(Q(prompt));
  dialog.setTextValue(Q(value));
  // Wide enough for the whole title beside the frame's buttons (a narrow box shows the
  // title cut in the middle).
  QFont title = dialog.font();
  title.setBold(true);
  // For example, a title 200 pixels wide in bold gives 200 * 3 / 2 + 120 = 420 pixels.
  dialog.setMinimumWidth(QFontMetrics(title).horizontalAdvance(Q(caption)) * 3 / 2 + 120);
  // When the dialog is cancelled, value keeps what the caller passed.
  if (dialog.exec() != QDialog::Accepted) return false;
  value = dialog.textValue().toStdString();
  return true;
}
