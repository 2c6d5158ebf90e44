/*
 * Checks the file-name helpers: adding a default extension, taking the bare name, matching names
 * against wildcard masks without regard to case, and listing a folder's files that fit a mask.
 * Each table loop streams the input after the assertion, so a failure names the case that broke.
 */
#include <gtest/gtest.h>

#include "FolderSandbox.h"
#include "TestEnvironment.h"
#include "core/files/FileNames.h"

TEST(FileNames, AddDefaultExtOnlyWithoutExtension) {
  struct Case {
    const char* name;
    const char* expected;
  } cases[] = {
      {"report", "report.txv"},
      {"report.prj", "report.prj"},
      {"/data/v1.2/report", "/data/v1.2/report.txv"},  // a "." in a folder is no extension
      {"report.", "report."},
  };
  // Only the last path part is searched for a ".", and even a trailing "." counts as an extension,
  // so "report." gets nothing added.
  for (const auto& c : cases) EXPECT_EQ(AddDefaultExt(c.name, "txv"), c.expected) << c.name;
}

TEST(FileNames, BareFileNameDropsFolderAndLastExtension) {
  struct Case {
    const char* path;
    const char* expected;
  } cases[] = {
      {"/home/a/Job 12.txv", "Job 12"},
      {"a.b.c", "a.b"},
      {"/x/.hidden", ".hidden"},  // the only "." is the first character: kept whole
      {"/x/.a.b", ".a"},
      {"/v1.0/readme", "readme"},
      {"", ""},
  };
  // Only the last extension goes, so "a.b.c" gives "a.b"; a "." that opens the last part is not an
  // extension, so ".a.b" loses ".b" but ".hidden" stays whole.
  for (const auto& c : cases) EXPECT_EQ(BareFileName(c.path), c.expected) << c.path;
}

TEST(FileNames, MasksIgnoreCase) {
  EXPECT_TRUE(MatchesMask("Beam.ARSPAS", "*.arspas"));
  EXPECT_TRUE(MatchesMask("job.txv", "JOB.T?V"));
  // "*.*" matches even a name with no "." in it.
  EXPECT_TRUE(MatchesMask("noext", "*.*"));
  // The mask must match up to the end of the name, so a trailing ".bak" fails, while "*" may
  // swallow "a.b" before ".txv".
  EXPECT_FALSE(MatchesMask("job.txv.bak", "*.txv"));
  EXPECT_TRUE(MatchesMask("a.b.txv", "*.txv"));
  EXPECT_FALSE(MatchesMask("job.tx", "*.txv"));
  // Each "*" takes any run of characters, but the last literal must still end the name, so "aXbXd"
  // fails.
  EXPECT_TRUE(MatchesMask("aXbXc", "a*b*c"));
  EXPECT_FALSE(MatchesMask("aXbXd", "a*b*c"));
}

TEST(FileNames, ListFilesByMaskInNameOrder) {
  FolderSandbox box("list");
  const auto dir = box.Root() / "scripts";
  std::filesystem::create_directories(dir);
  for (const char* n : {"b.arspas", "A.ARSPAS", "c.txt", "a.arspas"}) txtest::WriteFileBytes(dir / n, "x");
  // The list starts with a stale entry to show that ListFiles replaces the contents rather than
  // appending.
  std::vector<std::string> list{"stale entry"};
  ListFiles(dir.string(), "*.arspas", list, false);
  // "A.ARSPAS" and "a.arspas" are two files: both listed, exact names.
  EXPECT_EQ(list, (std::vector<std::string>{"A.ARSPAS", "a.arspas", "b.arspas"}));
  // With the last argument true, each entry is the folder joined to the name with "/"; false gives
  // bare names.
  ListFiles(dir.string(), "c.*", list, true);
  EXPECT_EQ(list, (std::vector<std::string>{dir.string() + "/c.txt"}));
  // A missing folder gives an empty list, not an error.
  ListFiles((dir / "missing").string(), "*.*", list, false);
  EXPECT_TRUE(list.empty());
}
