/*
 * Tests how user folders, the program's own path and the trash are found and used under the
 * freedesktop conventions. Each test points HOME or XDG_DATA_HOME at a fresh temporary folder
 * through ScopedEnv. Folder lookups come first from a variable, then from user-dirs.dirs, then
 * from a default under home. Trash tests move or copy a file into Trash/files, check its
 * .trashinfo record in Trash/info, and check the naming of a second file with the same name.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScopedEnv.h"
#include "TestEnvironment.h"
#include "platform/folders/Trash.h"
#include "platform/folders/XdgFolders.h"

namespace fs = std::filesystem;

using txtest::ScopedEnv;

TEST(XdgFolders, VariablesOrTheirDefaultsUnderHome) {
  const fs::path home = txtest::MakeTempDir("xdg-home");
  ScopedEnv h("HOME", home.c_str());
  ScopedEnv c("XDG_CONFIG_HOME", nullptr);
  ScopedEnv d("XDG_DATA_HOME", "relative/ignored");  // relative values do not count
  ScopedEnv doc("XDG_DOCUMENTS_DIR", nullptr);
  ScopedEnv desk("XDG_DESKTOP_DIR", nullptr);
  EXPECT_EQ(txp::HomeFolder(), home);
  EXPECT_EQ(txp::XdgConfigHome(), home / ".config");
  EXPECT_EQ(txp::XdgDataHome(), home / ".local/share");
  EXPECT_EQ(txp::XdgDocumentsDir(), home / "Documents");
  EXPECT_EQ(txp::XdgDesktopDir(), home / "Desktop");
  // The user-dirs file names other folders.
  fs::create_directories(home / ".config");
  // The comment line is skipped, $HOME is expanded to the home folder, and an absolute path is
  // taken as it stands.
  txtest::WriteFileBytes(home / ".config/user-dirs.dirs",
                         "# comment\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\nXDG_DOCUMENTS_DIR=\"/srv/docs\"\n");
  EXPECT_EQ(txp::XdgDocumentsDir(), fs::path("/srv/docs"));
  EXPECT_EQ(txp::XdgDesktopDir(), home / "Schreibtisch");
  // A variable set in the environment takes precedence over the same name in user-dirs.dirs.
  ScopedEnv docs2("XDG_DOCUMENTS_DIR", (home / "mine").c_str());
  EXPECT_EQ(txp::XdgDocumentsDir(), home / "mine");
}

TEST(XdgFolders, ExecutableIsThisProgram) {
  EXPECT_TRUE(fs::is_regular_file(txp::ExecutablePath()));
  EXPECT_EQ(txp::ExecutableFolder(), txp::ExecutablePath().parent_path());
}

TEST(Trash, RecordAndNameCollisions) {
  const fs::path root = txtest::MakeTempDir("trash");
  ScopedEnv data("XDG_DATA_HOME", (root / "data").c_str());
  const fs::path file = root / "my job 100%.txv";
  txtest::WriteFileBytes(file, "one");
  fs::path where;
  std::string error;
  ASSERT_TRUE(txp::MoveToTrash(file, &error, &where)) << error;
  EXPECT_EQ(where, root / "data/Trash/files/my job 100%.txv");
  EXPECT_FALSE(fs::exists(file));
  const std::string info = txtest::ReadFileBytes(root / "data/Trash/info/my job 100%.txv.trashinfo");
  const std::string expectedPath = "Path=" + txp::TrashInfoPathEncode(file.string()) + "\n";
  EXPECT_EQ(info.rfind("[Trash Info]\n" + expectedPath + "DeletionDate=", 0), 0u) << info;
  // The sample date only fixes the length of a seconds-precision timestamp, so the record must
  // hold exactly the header, the Path line and one DeletionDate line.
  EXPECT_EQ(info.size(), std::string("[Trash Info]\n").size() + expectedPath.size() +
                             std::string("DeletionDate=2026-01-01T00:00:00\n").size());
  EXPECT_NE(expectedPath.find("my%20job%20100%25.txv"), std::string::npos);

  txtest::WriteFileBytes(file, "two");
  ASSERT_TRUE(txp::MoveToTrash(file, &error, &where));
  // A second file with a taken name gets " (2)" before its extension.
  EXPECT_EQ(where, root / "data/Trash/files/my job 100% (2).txv");
  EXPECT_EQ(txtest::ReadFileBytes(where), "two");
  // The file was already moved, so the move must fail.
  EXPECT_FALSE(txp::MoveToTrash(file, &error));  // gone
}

// A copy in the trash leaves the file where it is (it is about to be replaced), with the
// same record and the same name rule as a move; a copy killed before its rename (a hidden
// part file and a record of a file that never came) is swept away by the next copy.
TEST(Trash, CopyKeepsTheFileAndTheNextCopySweepsAnUnfinishedOne) {
  const fs::path root = txtest::MakeTempDir("trashcopy");
  ScopedEnv data("XDG_DATA_HOME", (root / "data").c_str());
  const fs::path trash = root / "data/Trash";
  fs::create_directories(trash / "files");
  fs::create_directories(trash / "info");
  // A hidden part file with no finished partner, plus a record whose file never arrived, stand for
  // a copy killed before its rename.
  txtest::WriteFileBytes(trash / "files/.lost.txv.part", "half");
  txtest::WriteFileBytes(trash / "info/lost.txv.trashinfo", "[Trash Info]\nPath=/x/lost.txv\n");
  // Someone else's hidden file with a finished partner is none of ours.
  txtest::WriteFileBytes(trash / "files/done.txv", "whole");
  txtest::WriteFileBytes(trash / "files/.done.txv.part", "other");

  const fs::path file = root / "job.txv";
  txtest::WriteFileBytes(file, "old");
  fs::path where;
  std::string error;
  ASSERT_TRUE(txp::CopyToTrash(file, &error, &where)) << error;
  EXPECT_EQ(where, trash / "files/job.txv");
  EXPECT_EQ(txtest::ReadFileBytes(where), "old");
  EXPECT_EQ(txtest::ReadFileBytes(file), "old");
  const std::string info = txtest::ReadFileBytes(trash / "info/job.txv.trashinfo");
  EXPECT_EQ(info.rfind("[Trash Info]\nPath=" + txp::TrashInfoPathEncode(file.string()) + "\n", 0), 0u) << info;
  // The copy's own hidden part file must be gone once it has been renamed into place.
  EXPECT_FALSE(fs::exists(trash / "files/.job.txv.part"));
  EXPECT_FALSE(fs::exists(trash / "files/.lost.txv.part"));
  EXPECT_FALSE(fs::exists(trash / "info/lost.txv.trashinfo"));
  EXPECT_TRUE(fs::exists(trash / "files/.done.txv.part"));

  txtest::WriteFileBytes(file, "newer");
  ASSERT_TRUE(txp::CopyToTrash(file, &error, &where));
  EXPECT_EQ(where, trash / "files/job (2).txv");
  EXPECT_EQ(txtest::ReadFileBytes(where), "newer");
  // Copying a file that does not exist must fail.
  EXPECT_FALSE(txp::CopyToTrash(root / "missing.txv", &error));
}
