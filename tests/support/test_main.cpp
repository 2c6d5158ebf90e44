/*
 * Runs every linked test after sandbox and locale setup, returning 1 when the locale cannot be
 * entered.
 */
#include <gtest/gtest.h>

#include "TestEnvironment.h"

int main(int argc, char** argv) {
  txtest::SetUpSandboxEnvironment();
  if (!txtest::EnterDesktopLocaleIfAsked()) return 1;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
