/*
 * Checks where the program's folders land: default names under the XDG data, config and documents
 * folders, an existing older "TorvexFamily" or "Torvex 4" folder taking precedence, answers kept
 * until ResetFolderCache, a fallback to the program folder when a folder cannot be made, the
 * lookup by CSIDL code, and the program folder itself. Each test but the last starts a
 * FolderSandbox, which points the environment into a fresh temporary folder and resets the cache,
 * so no test sees folders worked out by another.
 */
#include <gtest/gtest.h>

#include "FolderSandbox.h"
#include "TestEnvironment.h"
#include "core/files/Folders.h"
#include "fakes/RecordingUserMessages.h"

namespace fs = std::filesystem;

TEST(Folders, DefaultsLieUnderTheXdgFoldersAndAreMade) {
  FolderSandbox box;
  RecordingUserMessages messages;
  // The common data folder is the data home itself, while the user data folder lies under the
  // config home instead.
  EXPECT_EQ(CommonDataFolder(), box.DataHome().string());
  EXPECT_EQ(FamilyDataFolder(), (box.DataHome() / "Torvex").string());
  EXPECT_EQ(ScriptsFolder(), (box.DataHome() / "Torvex/Scripts").string());
  EXPECT_EQ(UserDataFolder(), (box.ConfigHome() / "Torvex").string());
  // With no "Torvex 4" folder present, the documents folder is "Torvex/Torvex"; the test at 168
  // shows the other case.
  EXPECT_EQ(DocumentsFolder(), (box.Documents() / "Torvex/Torvex").string());
  // Asking for a folder also makes it on disk.
  for (const auto& f : {FamilyDataFolder(), UserDataFolder(), DocumentsFolder()}) EXPECT_TRUE(fs::is_directory(f)) << f;
  // The family and user folders differ, so the two settings files stay apart.
  EXPECT_NE(FamilyDataFolder(), UserDataFolder());
  // When every folder can be made, no message box is shown.
  EXPECT_EQ(messages.BoxCount(), 0u);
}

TEST(Folders, AnExistingOlderFamilyFolderIsPreferred) {
  FolderSandbox box;
  fs::create_directories(box.DataHome() / "TorvexFamily");
  fs::create_directories(box.ConfigHome() / "TorvexFamily");
  fs::create_directories(box.Documents() / "TorvexFamily" / "Torvex 4");
  EXPECT_EQ(FamilyDataFolder(), (box.DataHome() / "TorvexFamily").string());
  EXPECT_EQ(UserDataFolder(), (box.ConfigHome() / "TorvexFamily").string());
  EXPECT_EQ(DocumentsFolder(), (box.Documents() / "TorvexFamily/Torvex 4").string());
  // The older folder wins outright: no new "Torvex" folder is made beside it.
  EXPECT_FALSE(fs::exists(box.DataHome() / "Torvex"));
}

TEST(Folders, DocumentsPreferTorvex4UnderTorvex) {
  FolderSandbox box;
  fs::create_directories(box.Documents() / "Torvex" / "Torvex 4");
  EXPECT_EQ(DocumentsFolder(), (box.Documents() / "Torvex/Torvex 4").string());
}

TEST(Folders, ValuesAreKeptForTheRun) {
  FolderSandbox box;
  const std::string first = FamilyDataFolder();
  // The folder appears only after the first lookup, so the cached answer stays until
  // ResetFolderCache is called.
  fs::create_directories(box.DataHome() / "TorvexFamily");  // appears later: not taken in this run
  EXPECT_EQ(FamilyDataFolder(), first);
  ResetFolderCache();
  EXPECT_EQ(FamilyDataFolder(), (box.DataHome() / "TorvexFamily").string());
}

TEST(Folders, UnmakeableFoldersFallBackToTheProgramFolder) {
  FolderSandbox box;
  // A plain file where the folders' parents should be: nothing can be made under it.
  const fs::path blocker = box.Root() / "blocker";
  txtest::WriteFileBytes(blocker, "x");
  // Each Set also resets the folder cache, so the next lookup uses the new variable.
  box.Set("XDG_DATA_HOME", blocker / "share");
  box.Set("XDG_CONFIG_HOME", blocker / "config");
  box.Set("XDG_DOCUMENTS_DIR", blocker / "docs");
  RecordingUserMessages messages;
  EXPECT_EQ(CommonDataFolder(), box.Prog().string());
  EXPECT_EQ(FamilyDataFolder(), box.Prog().string());
  EXPECT_EQ(DocumentsFolder(), box.Prog().string());
  // The user data folder does not stay empty (which put the per-user settings file in the
  // root folder); it falls back too, and says so once.
  EXPECT_EQ(UserDataFolder(), box.Prog().string());
  EXPECT_EQ(UserDataFolder(), box.Prog().string());
  // The user data folder is asked for twice above, yet only one task box appears: the warning is
  // given once per run.
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages.TaskBoxes()[0].instruction, "User data folder");
  // The footer names the folder that could not be made, here "config/Torvex" under the blocking
  // file.
  EXPECT_NE(messages.TaskBoxes()[0].footer.find((blocker / "config/Torvex").string()), std::string::npos);
}

TEST(Folders, SpecialFolderPaths) {
  FolderSandbox box;
  EXPECT_EQ(SpecialFolderPath(CSIDL_PERSONAL), box.Documents().string());
  EXPECT_EQ(SpecialFolderPath(CSIDL_DESKTOPDIRECTORY), box.Desktop().string());
  EXPECT_EQ(SpecialFolderPath(CSIDL_LOCAL_APPDATA), box.ConfigHome().string());
  EXPECT_EQ(SpecialFolderPath(CSIDL_COMMON_APPDATA), box.DataHome().string());
  // An unknown code gives an empty string.
  EXPECT_EQ(SpecialFolderPath(0x7777), "");
}

TEST(Folders, ProgramFolderIsTheRunningProgramsFolder) {
  const std::string saved = ProgramFolder();
  // An empty program folder makes ProgramFolder use the running executable's folder, read here
  // from /proc/self/exe, so this test needs Linux.
  SetProgramFolder("");
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  ASSERT_FALSE(ec);
  EXPECT_EQ(ProgramFolder(), exe.parent_path().string());
  SetProgramFolder("/opt/torvex/");
  EXPECT_EQ(ProgramFolder(), "/opt/torvex");  // no trailing separator
  // No sandbox is used here, so the saved program folder is put back by hand.
  SetProgramFolder(saved);
}
