// Dialogs kept with the main window: a dialog made without an owner is shown transient for
// it, and a minimised modal dialog takes the main window down and comes back with it.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include "PictureFolder.h"
#include "core/gui/DialogWindows.h"

TEST(DialogWindows, ADialogWithoutAnOwnerIsTransientForTheMainWindow) {
  QWidget main;
  main.show();
  KeepDialogsWithMainWindow(&main);
  QDialog lone;
  lone.show();
  txtest::Settle();
  ASSERT_NE(lone.windowHandle(), nullptr);
  EXPECT_EQ(lone.windowHandle()->transientParent(), main.windowHandle());
  lone.close();
  KeepDialogsWithMainWindow(nullptr);
}

TEST(DialogWindows, AMinimisedModalDialogComesBackWithTheMainWindow) {
  QWidget main;
  main.show();
  KeepDialogsWithMainWindow(&main);
  QDialog modal(&main);
  bool mainWentDown = false, cameBack = false;
  QTimer::singleShot(0, &modal, [&] {
    modal.showMinimized();
    txtest::Settle();
    mainWentDown = main.isMinimized();
    // The user restores the program from the task bar.
    main.showNormal();
    txtest::Settle();
    cameBack = modal.isVisible() && !modal.isMinimized();
    modal.reject();
  });
  modal.exec();
  EXPECT_TRUE(mainWentDown) << "the main window stayed up behind a minimised modal dialog";
  EXPECT_TRUE(cameBack) << "the modal dialog stayed minimised when the program was restored";
  KeepDialogsWithMainWindow(nullptr);
}
