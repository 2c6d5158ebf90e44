// The choice of the project file opened at start-up, as a table of roads.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "shell/StartupFileChoice.h"

namespace {
using S = TStartupFileSource;

// One road through the choice: the inputs, the set of names that count as existing, and the file
// and source expected.
struct Case {
  const char* what;
  std::string startup;
  std::vector<std::string> args;
  std::string reload;
  std::set<std::string> existing;
  std::string expectFile;
  S expectSource;
};

// Equals DefaultProjectFileName of the ProjectFolder and DefaultExt set below, so the default case
// is reached only when this name is in the existing set.
const std::string kDefault = "/home/u/Projects/DEFAULT.TXV";

// The rows read as a priority order: startup setting, then command line, then parameter, then
// reload entry, then default file, then none. The rows show the difference between the two
// command-line sources: a single argument, or unquoted pieces joined with blanks, gives
// sfCommandLine. When several arguments exist as files, the last existing one wins as sfParameter.
TEST(StartupFileChoice, Table) {
  const std::vector<Case> cases = {
      {"startup setting beats everything", "/p/start.txv", {"/p/a.txv"}, "/p/reload.txv",
       {"/p/a.txv", "/p/reload.txv", kDefault}, "/p/start.txv", S::sfStartupSetting},
      {"startup setting is taken even when the file is missing (the reader reports it)", "/p/gone.txv", {}, "", {},
       "/p/gone.txv", S::sfStartupSetting},
      {"a name with blanks given unquoted: the whole rest", "", {"/p/My", "Job.txv"}, "/p/reload.txv",
       {"/p/My Job.txv", "/p/reload.txv"}, "/p/My Job.txv", S::sfCommandLine},
      {"one existing parameter", "", {"/p/a.txv"}, "", {"/p/a.txv"}, "/p/a.txv", S::sfCommandLine},
      {"several existing parameters: the last one wins", "", {"/p/a.txv", "-x", "/p/b.txv", "/p/none.txv"}, "",
       {"/p/a.txv", "/p/b.txv"}, "/p/b.txv", S::sfParameter},
      {"no existing parameter: the reload entry", "", {"/p/none.txv"}, "/p/reload.txv", {kDefault}, "/p/reload.txv",
       S::sfReload},
      {"no parameters, no reload: the default file when it exists", "", {}, "", {kDefault}, kDefault, S::sfDefault},
      {"nothing anywhere", "", {"/p/none.txv"}, "", {}, "", S::sfNone},
  };
  for (const auto& c : cases) {
    TStartupFileInput in;
    in.StartupFile = c.startup;
    in.Arguments = c.args;
    in.ReloadFile = c.reload;
    in.ProjectFolder = "/home/u/Projects/";
    in.DefaultExt = "TXV";
    // Existence is judged only from the case's set, so no disk is touched; c is captured by
    // reference and is valid for this loop pass.
    in.FileExists = [&](const std::string& n) { return c.existing.count(n) > 0; };
    const auto choice = ChooseStartupFile(in);
    EXPECT_EQ(choice.FileName, c.expectFile) << c.what;
    EXPECT_EQ(choice.Source, c.expectSource) << c.what;
  }
}

TEST(StartupFileChoice, DefaultFileNameJoinsTheFolder) {
  // The separator is added only when the folder lacks a trailing slash, so "/a/b/" does not become
  // "/a/b//".
  EXPECT_EQ(DefaultProjectFileName("/a/b", "TXV"), "/a/b/DEFAULT.TXV");
  EXPECT_EQ(DefaultProjectFileName("/a/b/", "PRJ"), "/a/b/DEFAULT.PRJ");
}

// After a change of initials the new user's reload entry replaces only a file that the
// user did not name.
TEST(StartupFileChoice, NewReloadReplacesOnlyUnnamedChoices) {
  // An empty choice, a reload entry or the default file gives way to the new reload entry. A
  // command-line name, a parameter or the startup setting is kept.
  EXPECT_TRUE(NewReloadReplacesChoice({"", S::sfNone}));
  EXPECT_TRUE(NewReloadReplacesChoice({"/p/r.txv", S::sfReload}));
  EXPECT_TRUE(NewReloadReplacesChoice({"/p/DEFAULT.TXV", S::sfDefault}));
  EXPECT_FALSE(NewReloadReplacesChoice({"/p/a.txv", S::sfCommandLine}));
  EXPECT_FALSE(NewReloadReplacesChoice({"/p/a.txv", S::sfParameter}));
  EXPECT_FALSE(NewReloadReplacesChoice({"/p/a.txv", S::sfStartupSetting}));
}
}  // namespace
