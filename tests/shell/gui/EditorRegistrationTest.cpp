// The modeless text editor and the section chooser answer the main window's find and close
// messages through the one editor registry, whatever order the message handlers were
// installed in; an editor whose close the user refuses stays registered, so the main
// window never believes it gone while it is still on the screen.
#include <QApplication>
#include <QMdiArea>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PictureFolder.h"
#include "fakes/RecordingUserMessages.h"
#include "core/ViewHost.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageDispatcher.h"
#include "platform/channel/MessageIds.h"
#include "sheets/gui/TextEditor.h"
#include "shell/EditorRegistry.h"
#include "shell/WindowMessages.h"
#include "shell/gui/EditorRegistration.h"
#include "shell/gui/MdiViewHost.h"

using txtest::Settle;

namespace {

// Answers every modal dialog that opens as a user pressing Cancel (Esc) would.
class ModalCanceller {
 public:
  ModalCanceller() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (QWidget* w = QApplication::activeModalWidget()) {
        ++closed_;
        w->close();
      }
    });
    timer_.start(20);
  }
  int Closed() const { return closed_; }

 private:
  QTimer timer_;
  int closed_ = 0;
};

class EditorRegistration : public ::testing::Test {
 protected:
  void SetUp() override {
    EditorRegistry().Clear();
    // The window messages first, then the editor messages again, as the main window
    // installs them (its sheet commands and its item and window messages both do).
    InstallWindowMessages(channel_);
    InstallEditorMessages(channel_);
    SetMainWindow(&channel_);
    area_.resize(800, 600);
    area_.show();
    SetViewHost(&host_);
  }
  void TearDown() override {
    if (TTextEditor* e = OpenTextEditor()) {
      e->SetTextChanged(false);
      e->close();
    }
    Settle();
    SetViewHost(nullptr);
    txp::DiscardPostedMessages();
    SetMainWindow(nullptr);
    EditorRegistry().Clear();
  }

  RecordingUserMessages messages_;
  txp::MessageDispatcher channel_;
  QMdiArea area_;
  MdiViewHost host_{&area_};
};

}  // namespace

TEST_F(EditorRegistration, TextEditorIsFoundAndClosedByItsMessages) {
  EXPECT_EQ(SendToMain(wmFindTextEditor), 0);
  ViewHost().OpenTextEditor("", 3);
  Settle();
  TTextEditor* editor = OpenTextEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(SendToMain(wmFindTextEditor), reinterpret_cast<std::intptr_t>(editor));
  EXPECT_TRUE(EditorRegistry().AnyOpen());
  // No other kind answers with it.
  EXPECT_EQ(SendToMain(wmFindSteelCheck), 0);
  EXPECT_EQ(SendToMain(wmFindBeamEditor), 0);
  EXPECT_TRUE(editor->grab().save(txtest::PictureFolder("shell-render") + "/text_editor_registered.png"));

  // Opening it again for another page keeps one registration.
  ViewHost().OpenTextEditor("", 4);
  Settle();
  EXPECT_EQ(OpenTextEditor(), editor);
  SendToMain(wmCloseTextEditor);
  Settle();
  EXPECT_EQ(OpenTextEditor(), nullptr);
  EXPECT_EQ(SendToMain(wmFindTextEditor), 0);
  EXPECT_FALSE(EditorRegistry().AnyOpen());
}

// Changed text: the close asks first; Cancel keeps the editor open and still registered,
// so a later close (or the closing of every editor before the item list changes) reaches it.
TEST_F(EditorRegistration, ARefusedCloseLeavesTheEditorRegistered) {
  ViewHost().OpenTextEditor("", 3);
  Settle();
  TTextEditor* editor = OpenTextEditor();
  ASSERT_NE(editor, nullptr);
  editor->SetTextChanged(true);
  {
    ModalCanceller cancel;
    SendToMain(wmCloseTextEditor);
    EXPECT_EQ(cancel.Closed(), 1) << "the close asked about the changed text";
  }
  Settle();
  ASSERT_EQ(OpenTextEditor(), editor);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(SendToMain(wmFindTextEditor), reinterpret_cast<std::intptr_t>(editor));

  editor->SetTextChanged(false);
  SendToMain(wmCloseTextEditor);
  Settle();
  EXPECT_EQ(OpenTextEditor(), nullptr);
  EXPECT_EQ(SendToMain(wmFindTextEditor), 0);
}

// An editor the user closes with its own button withdraws from the registry.
TEST_F(EditorRegistration, AnEditorClosedByTheUserWithdraws) {
  ViewHost().OpenTextEditor("", 3);
  Settle();
  TTextEditor* editor = OpenTextEditor();
  ASSERT_NE(editor, nullptr);
  editor->SetTextChanged(false);
  editor->CloseButton()->click();
  Settle();
  EXPECT_EQ(SendToMain(wmFindTextEditor), 0);
  EXPECT_FALSE(EditorRegistry().AnyOpen());
}
