#pragma once
// A user's session on a copy of the sample project data/Sample.txv: settings as a user has
// them (initials known, no exit prompt, no start dialog), the main window open on the
// sample with every item's window up, every warning or error Qt prints recorded, and the
// program's own messages recorded by the user-messages fake (the notices it flashed among
// them). The window tests over the
// sample open one window or dialog after another, leave a picture of each in
// <build>/e2e_pictures for a reviewer, and fail when Qt or the program complains.
//
//   TEST_F(SampleSession, ...) {
//     OpenModal([&] { Trigger("acLibrary"); }, "library");           // pictured, then rejected
//     QWidget* w = Newest<TCalendarForm>(); Picture(w, "calendar");
//   }
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PictureFolder.h"
#include "TestEnvironment.h"
#include "core/UserMessages.h"
#include "core/items/ItemFactory.h"
#include "core/items/ItemList.h"
#include "core/queue/LineQueue.h"
#include "fakes/RecordingUserMessages.h"
#include "shell/ShellFlags.h"
#include "shell/gui/EventLoopWait.h"
#include "shell/gui/MainWin.h"
#include "shell/gui/PreparedSettings.h"

namespace txtest {

// Qt's warnings, criticals and fatals while a session runs.
inline std::vector<std::string>& QtComplaints() {
  static std::vector<std::string> list;
  return list;
}

inline void RecordQtComplaint(QtMsgType type, const QMessageLogContext&, const QString& text) {
  // The offscreen platform cannot pass size hints or move the pointer; that is the
  // platform, not the program.
  if (text.contains(QStringLiteral("does not support propagateSizeHints"))) return;
  if (text.contains(QStringLiteral("This plugin does not support"))) return;
  if (type != QtDebugMsg && type != QtInfoMsg) QtComplaints().push_back(text.toStdString());
}

}  // namespace txtest

class SampleSession : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetShellFlags();
    ClearItemKinds();
    txtest::QtComplaints().clear();
    previousHandler_ = qInstallMessageHandler(txtest::RecordQtComplaint);
    // A copy of the sample and the sketch its object page links to, so that nothing a
    // session saves touches the files in data/.
    folder_ = txtest::MakeTempDir("sample_session");
    for (const char* name : {"Sample.txv", "SampleSketch.txt"})
      std::filesystem::copy_file(std::filesystem::path(TX_SOURCE_DIR "/data") / name, folder_ / name);
    file_ = (folder_ / "Sample.txv").string();
    settings_ = std::make_unique<PreparedSettings>();
    messages_ = std::make_unique<RecordingUserMessages>();
    Start({QString::fromStdString(file_)});
    ASSERT_TRUE(txtest::SpinUntil([] { return Idle() && ItemCount() == 9; })) << "the sample did not open";
    txtest::Settle();
  }

  void TearDown() override {
    CloseWindow();
    txtest::Settle();
    messages_.reset();
    settings_.reset();
    qInstallMessageHandler(previousHandler_);
    std::string complaints;
    for (const std::string& c : txtest::QtComplaints()) complaints += c + "\n";
    EXPECT_TRUE(txtest::QtComplaints().empty()) << "Qt complained:\n" << complaints;
    ClearItemKinds();
    ResetShellFlags();
  }

  // Starts the program's main window with the command-line arguments and waits until its
  // first activation has run the lines it queued. made runs once the window is made, before
  // it shows (and so before it opens a project).
  void Start(const QStringList& arguments, const std::function<void()>& made = {}) {
    TMainWinOptions options;
    options.Arguments = arguments;
    options.DisclaimerAnswer = [] { return static_cast<int>(mrOk); };
    options.SaveDialogAnswer = [](const std::string&, const std::string&) { return std::string(); };
    win_ = std::make_unique<TMainWin>(options);
    win_->resize(1200, 800);
    if (made) made();
    win_->show();
    ASSERT_TRUE(txtest::SpinUntil([] { return FirstActivationDone && Idle(); })) << "the window did not start";
  }

  // Closes the main window as the user ends the program (changes are not saved).
  void CloseWindow() {
    if (!win_) return;
    messages_->QueueAnswers({mrNo, mrNo, mrNo});
    // A test that stopped half way may leave a box open, or the close may bring one up (an
    // editor's change question): each is dismissed, so that a failed test ends rather than
    // waiting for an answer.
    QTimer dismiss;
    QObject::connect(&dismiss, &QTimer::timeout, [] {
      if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->reject();
    });
    dismiss.start(100);
    if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->reject();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != win_.get() && w->isVisible() && qobject_cast<QDialog*>(w) == nullptr) w->close();
    win_->close();
    txtest::Settle();
    dismiss.stop();
    win_.reset();
  }

  // Ends the program and starts it again with the arguments, the settings as the first run
  // saved them.
  void Restart(const QStringList& arguments, const std::function<void()>& made = {}) {
    CloseWindow();
    txtest::Settle();
    ClearItemKinds();
    ResetShellFlags();
    messages_->Clear();
    Start(arguments, made);
  }

  TMainWin& Win() { return *win_; }
  RecordingUserMessages& Messages() { return *messages_; }
  const std::string& SampleFile() const { return file_; }
  // The folder of the sample's copy, where the session's other projects and files go.
  const std::filesystem::path& Folder() const { return folder_; }

  static bool Idle() { return CmdQueue != nullptr && QueueSkipBlanks() == 0 && !Busy(); }
  static int ItemCount() { return ItemList != nullptr ? ItemList->Count() : 0; }

  // Runs a main-window command by its action's object name and waits for the queue.
  void Trigger(const char* action) {
    QAction* a = win_->Action(action);
    ASSERT_NE(a, nullptr) << action;
    a->trigger();
    ASSERT_TRUE(txtest::SpinUntil(Idle)) << action;
    txtest::Settle();
  }

  // Saves a picture of w as <build>/e2e_pictures/<name>.png; the picture must not be empty.
  static void Picture(QWidget* w, const QString& name) {
    ASSERT_NE(w, nullptr) << name.toStdString();
    txtest::Settle();
    const QPixmap shot = w->grab();
    ASSERT_FALSE(shot.isNull()) << name.toStdString();
    EXPECT_TRUE(shot.save(txtest::PictureFolder(QStringLiteral("e2e_pictures")) + "/" + name + ".png"))
        << name.toStdString();
  }

  // Watches for the next modal dialog other than notThis (a dialog already up, whose own
  // inner dialog is awaited); once it shows it is pictured as <name> and handed to act (by
  // default it is rejected, as Esc or Cancel would). The string becomes the dialog's class
  // name once seen; the watch gives up after about 30 s rather than hang.
  static std::shared_ptr<std::string> WatchModal(const QString& name, std::function<void(QWidget*)> act = {},
                                                 QWidget* notThis = nullptr) {
    auto seen = std::make_shared<std::string>();
    const QPointer<QWidget> skip(notThis);
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, seen, name, act, skip] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal != nullptr && modal != skip.data() && modal->isVisible()) {
        timer->stop();
        timer->deleteLater();
        *seen = modal->metaObject()->className();
        txtest::Settle();
        Picture(modal, name);
        if (act) {
          act(modal);
        } else if (auto* dlg = qobject_cast<QDialog*>(modal)) {
          dlg->reject();
        } else {
          modal->close();
        }
      } else if (++*tries > 3000) {
        timer->stop();
        timer->deleteLater();
      }
    });
    timer->start(10);
    return seen;
  }

  // Runs open(), which must bring up a modal dialog; the dialog is pictured as <name> and
  // then handed to act (by default rejected). Returns the dialog's class name ("" when no
  // modal dialog came up within the wait).
  std::string OpenModal(const std::function<void()>& open, const QString& name,
                        std::function<void(QWidget*)> act = {}) {
    const std::shared_ptr<std::string> seen = WatchModal(name, std::move(act));
    open();
    txtest::SpinUntil([seen] { return !seen->empty(); });
    txtest::SpinUntil(Idle);
    txtest::Settle();
    EXPECT_FALSE(seen->empty()) << "no dialog came up for " << name.toStdString();
    return *seen;
  }

  // The newest visible top-level or MDI window holding a T (for windows that are not modal).
  template <class T>
  T* Newest() {
    T* found = nullptr;
    for (T* w : win_->findChildren<T*>())
      if (w->isVisible()) found = w;
    if (found == nullptr)
      for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* w = qobject_cast<T*>(top); w != nullptr && w->isVisible()) found = w;
    return found;
  }

  // The program's own boxes and dialogs since the last Forget() that were warnings or
  // errors, one per line (questions and information are part of using the program).
  std::string ProgramComplaints() const {
    std::string out;
    for (const RecordedMessage& m : messages_->Log()) {
      const bool bad = (m.kind == RecordedMessage::kTaskBox && m.taskBox.icon == TTaskDialogIcon::tiWarning) ||
                       (m.kind == RecordedMessage::kMessageDialog &&
                        (m.dialog.type == TMsgDlgType::mtWarning || m.dialog.type == TMsgDlgType::mtError));
      if (!bad) continue;
      // Found beside the program on a fresh home folder; said once at start-up.
      if (m.AllText().find("Steel data file has been") != std::string::npos) continue;
      out += m.AllText() + "\n";
    }
    return out;
  }
  void Forget() { messages_->Clear(); }

  // The notices flashed since the last Forget(), one line each.
  std::string Notices() const {
    std::string out;
    for (const RecordedMessage& m : messages_->Notices()) out += m.line1 + " | " + m.line2 + "\n";
    return out;
  }

  // Whether a notice since the last Forget() said line1, to the letter.
  bool Told(const std::string& line1) const {
    for (const RecordedMessage& m : messages_->Notices())
      if (m.line1 == line1) return true;
    return false;
  }

 private:
  QtMessageHandler previousHandler_ = nullptr;
  std::filesystem::path folder_;
  std::string file_;
  std::unique_ptr<PreparedSettings> settings_;
  std::unique_ptr<RecordingUserMessages> messages_;
  std::unique_ptr<TMainWin> win_;
};
