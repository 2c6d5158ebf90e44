/*
 * Runs the linked tests under a QApplication that defaults to the offscreen platform, after
 * sandbox and locale setup.
 */
#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

#include "TestEnvironment.h"

int main(int argc, char** argv) {
  txtest::SetUpSandboxEnvironment();
  // Set before QApplication is built, since it reads the platform name then; a value already given
  // is kept.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  if (!txtest::EnterDesktopLocaleIfAsked()) return 1;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
