/*
 * Checks ShellCopy, SameFile and CopyIfMissing on real files in a sandbox: names differing only in
 * case are separate files, an empty or missing source or target fails, missing target folders are
 * made, a copy into an existing folder keeps the source's name, and CopyIfMissing never touches an
 * existing target.
 */
#include <gtest/gtest.h>

#include "FolderSandbox.h"
#include "TestEnvironment.h"
#include "core/files/ShellCopy.h"
#include "fakes/RecordingUserMessages.h"

namespace fs = std::filesystem;

TEST(ShellCopy, NamesDifferingInCaseAreDifferentFiles) {
  FolderSandbox box("copy");
  const fs::path src = box.Root() / "a.txv";
  const fs::path dst = box.Root() / "A.txv";
  txtest::WriteFileBytes(src, "data");
  EXPECT_TRUE(ShellCopy(src.string(), dst.string(), "Copying"));
  EXPECT_EQ(txtest::ReadFileBytes(dst), "data");
  // Copying a file onto itself succeeds and does nothing.
  EXPECT_TRUE(ShellCopy(src.string(), src.string(), "Copying"));  // same file: nothing to do
  // A path through "." names the same file, while a change of case names another.
  EXPECT_TRUE(SameFile(src.string(), (box.Root() / "." / "a.txv").string()));
  EXPECT_FALSE(SameFile(src.string(), dst.string()));
}

TEST(ShellCopy, RefusesEmptyOrMissingAndMakesFolders) {
  FolderSandbox box("copy2");
  const fs::path src = box.Root() / "s.txt";
  txtest::WriteFileBytes(src, "x");
  EXPECT_FALSE(ShellCopy("", "b", "t"));
  EXPECT_FALSE(ShellCopy(src.string(), "", "t"));
  EXPECT_FALSE(ShellCopy((box.Root() / "none").string(), (box.Root() / "d").string(), "t"));
  // The missing parent folders "new/deep" are made for the target.
  EXPECT_TRUE(ShellCopy(src.string(), (box.Root() / "new/deep/s.txt").string(), "t"));
  EXPECT_TRUE(fs::exists(box.Root() / "new/deep/s.txt"));
  fs::create_directories(box.Root() / "into");
  // An existing folder as the target gets the file under the source's own name.
  EXPECT_TRUE(ShellCopy(src.string(), (box.Root() / "into").string(), "t"));
  EXPECT_TRUE(fs::exists(box.Root() / "into/s.txt"));
}

TEST(ShellCopy, CopyIfMissingNeverOverwrites) {
  FolderSandbox box("copy3");
  const fs::path src = box.Root() / "StdNotes.txkm";
  const fs::path dst = box.Root() / "user/StdNotes.txkm";
  txtest::WriteFileBytes(src, "library");
  EXPECT_TRUE(CopyIfMissing("standard notes", src.string(), dst.string()));
  txtest::WriteFileBytes(src, "changed");
  // Once the target exists, the answer is false and the target keeps its first content even though
  // the source changed.
  EXPECT_FALSE(CopyIfMissing("standard notes", src.string(), dst.string()));
  EXPECT_EQ(txtest::ReadFileBytes(dst), "library");
  EXPECT_FALSE(CopyIfMissing("x", (box.Root() / "none").string(), (box.Root() / "n2").string()));
}

