// Finding, copying or creating the standard-notes library at start-up, on temporary folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TestEnvironment.h"
#include "fakes/RecordingUserMessages.h"
#include "shell/StdNotesStartup.h"

namespace {
namespace fs = std::filesystem;

class StdNotesStartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = txtest::MakeTempDir("notes");
    places.UserDataFolder = (root / "user").string();
    places.ProgramFolder = (root / "prog").string();
    fs::create_directories(places.ProgramFolder);
    SetStdNotesLibraryHooks({[this](const std::string& f) { loaded.push_back(f); },
                             [this](const std::string& f) {
                               saved.push_back(f);
                               txtest::WriteFileBytes(f, "empty library");
                             }});
  }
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
  EXPECT_EQ(OpenStdNotesAtStart("", false, places), User());
  EXPECT_EQ(loaded, std::vector<std::string>{User()});
  EXPECT_EQ(txtest::ReadFileBytes(User()), "mine") << "the user's library is never overwritten";
}

TEST_F(StdNotesStartupTest, AnEmptySettingCopiesTheShippedLibraryForTheUser) {
  txtest::WriteFileBytes(Shipped(), "shipped");
  EXPECT_EQ(OpenStdNotesAtStart("", false, places), User());
  EXPECT_EQ(txtest::ReadFileBytes(User()), "shipped");
  EXPECT_EQ(loaded, std::vector<std::string>{User()});
}

TEST_F(StdNotesStartupTest, WithNoLibraryAnywhereAnEmptyOneIsCreated) {
  EXPECT_EQ(OpenStdNotesAtStart("", false, places), User());
  EXPECT_EQ(saved, std::vector<std::string>{User()});
  EXPECT_TRUE(loaded.empty());
}

TEST_F(StdNotesStartupTest, ANamedLibraryIsLoadedAndAnUpdateClosesTheSplashFirst) {
  const std::string named = (root / "elsewhere.txkm").string();
  txtest::WriteFileBytes(named, "x");
  std::vector<std::string> order;
  SetStdNotesLibraryHooks({[&](const std::string&) { order.push_back("load"); }, {}});
  EXPECT_EQ(OpenStdNotesAtStart(named, true, places, [&] { order.push_back("splash"); }), named);
  EXPECT_EQ(order, (std::vector<std::string>{"splash", "load"}));
}

TEST_F(StdNotesStartupTest, AMissingNamedLibraryIsReplacedByTheShippedOne) {
  txtest::WriteFileBytes(Shipped(), "shipped");
  EXPECT_EQ(OpenStdNotesAtStart((root / "gone.txkm").string(), false, places), User());
  EXPECT_EQ(txtest::ReadFileBytes(User()), "shipped");
}
TEST_F(StdNotesStartupTest, AMissingNamedLibraryNeverOverwritesTheUsersCopy) {
  fs::create_directories(places.UserDataFolder);
  txtest::WriteFileBytes(User(), "my edited notes");
  txtest::WriteFileBytes(Shipped(), "shipped");
  EXPECT_EQ(OpenStdNotesAtStart((root / "gone.txkm").string(), false, places), User());
  EXPECT_EQ(txtest::ReadFileBytes(User()), "my edited notes");
  EXPECT_EQ(loaded, std::vector<std::string>{User()});
}
}  // namespace
