// Finding, copying or creating the standard-notes library at start-up, on temporary folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TestEnvironment.h"
#include "fakes/RecordingUserMessages.h"
#include "shell/StdNotesStartup.h"
#include "support/ScopedFileSizeLimit.h"

namespace {
namespace fs = std::filesystem;

// Each test gets a fresh temporary root. Only the program folder is created, so the user's folder
// exists only when a test makes it or the code under test creates it.
class StdNotesStartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = txtest::MakeTempDir("notes");
    places.UserDataFolder = (root / "user").string();
    places.ProgramFolder = (root / "prog").string();
    fs::create_directories(places.ProgramFolder);
    // The load hook only records the name. The save hook records the name and writes placeholder
    // bytes, so a created library exists on disk afterwards.
    SetStdNotesLibraryHooks({[this](const std::string& f) { loaded.push_back(f); },
                             [this](const std::string& f) {
                               saved.push_back(f);
                               txtest::WriteFileBytes(f, "empty library");
                             }});
  }
  // Resetting the hooks stops later tests calling into this fixture's vectors after it is gone.
  void TearDown() override { SetStdNotesLibraryHooks({}); }
  std::string User() const { return places.UserDataFolder + "/StdNotes.txkm"; }
  std::string Shipped() const { return places.ProgramFolder + "/StdNotes.txkm"; }

  RecordingUserMessages messages;
  fs::path root;
  TStdNotesPlaces places;
  std::vector<std::string> loaded, saved;
};

TEST_F(StdNotesStartupTest, AnEmptySettingTakesTheUsersCopy) {
  fs::create_directories(places.UserDataFolder);
  txtest::WriteFileBytes(User(), "mine");
  txtest::WriteFileBytes(Shipped(), "shipped");
  // An existing user copy wins over the shipped library and is loaded as it stands.
  EXPECT_EQ(OpenStdNotesAtStart("", false, places), User());
  EXPECT_EQ(loaded, std::vector<std::string>{User()});
  EXPECT_EQ(txtest::ReadFileBytes(User()), "mine") << "the user's library is never overwritten";
}

TEST_F(StdNotesStartupTest, AnEmptySettingCopiesTheShippedLibraryForTheUser) {
  txtest::WriteFileBytes(Shipped(), "shipped");
  // With no user copy, the shipped bytes are copied to the user's path and that copy is loaded.
  EXPECT_EQ(OpenStdNotesAtStart("", false, places), User());
  EXPECT_EQ(txtest::ReadFileBytes(User()), "shipped");
  EXPECT_EQ(loaded, std::vector<std::string>{User()});
}

TEST_F(StdNotesStartupTest, WithNoLibraryAnywhereAnEmptyOneIsCreated) {
  // With neither file present, the save hook creates the library at the user's path, and nothing
  // is loaded.
  EXPECT_EQ(OpenStdNotesAtStart("", false, places), User());
  EXPECT_EQ(saved, std::vector<std::string>{User()});
  EXPECT_TRUE(loaded.empty());
}

TEST_F(StdNotesStartupTest, ANamedLibraryIsLoadedAndAnUpdateClosesTheSplashFirst) {
  const std::string named = (root / "elsewhere.txkm").string();
  txtest::WriteFileBytes(named, "x");
  std::vector<std::string> order;
  // Replaces the fixture's hooks for this test only, with no save hook, so only the load step is
  // logged.
  SetStdNotesLibraryHooks({[&](const std::string&) { order.push_back("load"); }, {}});
  // The fourth argument runs before the load when the second argument is true; the named path
  // comes back unchanged.
  EXPECT_EQ(OpenStdNotesAtStart(named, true, places, [&] { order.push_back("splash"); }), named);
  EXPECT_EQ(order, (std::vector<std::string>{"splash", "load"}));
}

TEST_F(StdNotesStartupTest, AMissingNamedLibraryIsReplacedByTheShippedOne) {
  txtest::WriteFileBytes(Shipped(), "shipped");
  // A missing named library falls back to the user's path, filled from the shipped copy.
  EXPECT_EQ(OpenStdNotesAtStart((root / "gone.txkm").string(), false, places), User());
  EXPECT_EQ(txtest::ReadFileBytes(User()), "shipped");
}
TEST_F(StdNotesStartupTest, AMissingNamedLibraryNeverOverwritesTheUsersCopy) {
  fs::create_directories(places.UserDataFolder);
  txtest::WriteFileBytes(User(), "my edited notes");
  txtest::WriteFileBytes(Shipped(), "shipped");
  // The user's existing copy is loaded rather than replaced by the shipped one.
  EXPECT_EQ(OpenStdNotesAtStart((root / "gone.txkm").string(), false, places), User());
  EXPECT_EQ(txtest::ReadFileBytes(User()), "my edited notes");
  EXPECT_EQ(loaded, std::vector<std::string>{User()});
}
// The first copy cut short (here by a file-size limit standing in for a full disk) leaves
// nothing under the user's name: the next start must not take a part of the library for the
// whole of it, and copies it again.
TEST_F(StdNotesStartupTest, ACopyCutShortLeavesNothingUnderTheUsersNameAndTheNextStartCopiesAgain) {
  // 20000 bytes against a 4096-byte limit makes the copy fail partway through.
  const std::string library(20000, 'n');
  txtest::WriteFileBytes(Shipped(), library);
  std::string first;
  {
    txtest::ScopedFileSizeLimit limit(4096);
    first = OpenStdNotesAtStart("", false, places);
  }
  // The failed start must not return the user's path.
  EXPECT_NE(first, User());
  EXPECT_TRUE(loaded.empty()) << "no part of the library was loaded";
  EXPECT_FALSE(fs::exists(User()));
  std::vector<std::string> left;
  // Any leftover file, whether a partial copy or a temporary one, would show up in this listing.
  if (fs::exists(places.UserDataFolder))
    for (const auto& entry : fs::directory_iterator(places.UserDataFolder)) left.push_back(entry.path().string());
  EXPECT_TRUE(left.empty()) << "left in the user's folder: " << (left.empty() ? "" : left.front());
  EXPECT_TRUE(messages.Contains("could not be copied")) << "the user is told";
  int told = 0;
  // Counts matching messages across the whole log, since Contains alone cannot tell one report
  // from several.
  for (const RecordedMessage& m : messages.Log()) told += m.AllText().find("could not be copied") != std::string::npos;
  EXPECT_EQ(told, 1) << "the failed copy is told once";
  // The failed copy must leave the shipped library intact for the retry.
  EXPECT_EQ(txtest::ReadFileBytes(Shipped()), library);

  // With no limit, the second start copies all 20000 bytes and loads the result.
  EXPECT_EQ(OpenStdNotesAtStart("", false, places), User());
  EXPECT_EQ(txtest::ReadFileBytes(User()), library);
  EXPECT_EQ(loaded, std::vector<std::string>{User()});
}
}  // namespace
