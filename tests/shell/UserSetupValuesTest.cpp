// The user setup values: every preference and file name taken from the settings and written
// back to the right setting; the loose reading of the tile count; settings files renamed
// without an extension; a master file that a user who is not an administrator may not move;
// the hint of "Register extension(s)"; the extract of a settings file that "View" shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TestEnvironment.h"
#include "core/UserMessages.h"
#include "core/files/Admin.h"
#include "core/files/FolderSandbox.h"
#include "core/settings/FamilyIni.h"
#include "fakes/RecordingUserMessages.h"
#include "shell/UserSetupValues.h"
#include "shell/settings/SettingsVars.h"
#include "support/EachRow.h"

namespace fs = std::filesystem;

namespace {

class UserSetupValues : public ::testing::Test {
 protected:
  void SetUp() override {
    AppSettings = TAppSettings{};
    savedNotice_ = NoticeDuration;
    InitIniFileNames();
  }
  void TearDown() override {
    ClearIniFileNames();
    AppSettings = TAppSettings{};
    NoticeDuration = savedNotice_;
  }
  FolderSandbox sandbox_{"usersetupvalues"};
  RecordingUserMessages messages_;
  int savedNotice_ = 0;
};

struct PrefCase {
  const char* name;
  std::function<void(TUserSetupValues&)> change;
  std::function<bool()> kept;  // the setting the program reads holds the new value
};

}  // namespace

// Each value changed on its own lands in its own setting, and reading the settings again
// gives exactly the values written: nothing else moved.
TEST_F(UserSetupValues, EachValueGoesToItsOwnSettingAndComesBack) {
  const TAppSettings& s = AppSettings;
  const std::vector<PrefCase> cases = {
      {"History", [](auto& v) { v.History = 4; }, [&] { return s.HistorySetting == 4; }},
      // 15 minutes of a day of 1440 minutes.
      {"AutoSave", [](auto& v) { v.AutoSave = 15; },
       [&] { return s.AutoSaveMinutes == 15 && s.AutoSaveDays == 15 / 1440.0; }},
      {"Flash time", [](auto& v) { v.FlashTime = 2500; }, [] { return NoticeDuration == 2500; }},
      {"Make backups", [](auto& v) { v.MakeBackups = false; }, [&] { return !s.MakeBackups; }},
      {"TileCount", [](auto& v) { v.TileCountText = "16"; }, [&] { return s.TileCount == 16; }},
      {"Reload", [](auto& v) { v.Reload = false; }, [&] { return !s.Reload; }},
      {"Full path", [](auto& v) { v.FullPath = false; }, [&] { return !s.FullPath; }},
      {"Apply closes", [](auto& v) { v.ApplyCloses = true; }, [&] { return s.ApplyCloses; }},
      {"Edit follows", [](auto& v) { v.EditFollows = false; }, [&] { return !s.EditFollows; }},
      {"MultSectDesc", [](auto& v) { v.MultSectDesc = "2/"; }, [&] { return s.MultSectDesc == "2/"; }},
      {"heading", [](auto& v) { v.HeadingName = "Office"; }, [&] { return s.HeadingName == "Office"; }},
      {"Exit Prompt", [](auto& v) { v.ExitPrompt = false; }, [&] { return !s.ExitPrompt; }},
      {"Advance", [](auto& v) { v.Advance = true; }, [&] { return s.Advance; }},
      {"StlGradeNamePref", [](auto& v) { v.StlGradeNamePref = 3; }, [&] { return s.StlGradeNamePref == 3; }},
      {"InvertBMDiag", [](auto& v) { v.InvertBMDiag = true; }, [&] { return s.InvertBMDiag; }},
      {"DefStlGrade", [](auto& v) { v.DefStlGrade = 0; }, [&] { return s.DefStlGrade == 0; }},
      {"Steel secs", [](auto& v) { v.SteelSecs = "UC"; }, [&] { return s.SteelSecs == "UC"; }},
      {"UseEnterEsc", [](auto& v) { v.UseEnterEsc = true; }, [&] { return s.UseEnterEsc; }},
      {"steel data", [](auto& v) { v.SteelDataFile = "/data/Other.dta"; },
       [&] { return s.SteelDataFile == "/data/Other.dta"; }},
      {"timber data", [](auto& v) { v.TimberData = "/data/Tim.dta"; }, [&] { return s.TimberData == "/data/Tim.dta"; }},
      {"help", [](auto& v) { v.HelpFile = "/prog/h.chm"; }, [&] { return s.HelpFile == "/prog/h.chm"; }},
      {"notes", [](auto& v) { v.StdNotesFile = "/u/StdNotes.x"; }, [&] { return s.StdNotesFile == "/u/StdNotes.x"; }},
      {"PRJ extn", [](auto& v) { v.PrjExtn = "abc;prj"; }, [&] { return s.PrjExtn == "abc;prj"; }},
  };
  txtest::EachRow(cases, [&](const PrefCase& c) {
    SCOPED_TRACE(c.name);
    AppSettings = TAppSettings{};
    NoticeDuration = 1000;
    const TUserSetupValues before = GatherUserSetup();
    TUserSetupValues changed = before;
    c.change(changed);
    ASSERT_NE(changed, before);
    ScatterUserSetup(changed);
    EXPECT_TRUE(c.kept());
    EXPECT_EQ(GatherUserSetup(), changed);
  });
  EXPECT_TRUE(messages_.TaskBoxes().empty());
}

// The tile count typed or picked is read whole, a whole number of 1 or more; any other text
// ("16 items" is no 16, "2.5" no 2) keeps the count there was, and says so.
TEST_F(UserSetupValues, TileCountIsReadWholeOrKept) {
  const std::pair<const char*, int> cases[] = {{"49", 49}, {" 9", 9},  {"1.2e1", 12}, {"16 items", 0},
                                               {"", 0},    {"x", 0},   {"2.5", 0},     {"0", 0},
                                               {"-4", 0},  {"1e400", 0}};
  for (const auto& [text, count] : cases) {
    SCOPED_TRACE(std::string("\"") + text + "\"");
    AppSettings.TileCount = 4;
    messages_.Clear();
    TUserSetupValues v = GatherUserSetup();
    v.TileCountText = text;
    ScatterUserSetup(v);
    EXPECT_EQ(AppSettings.TileCount, count == 0 ? 4 : count);
    EXPECT_EQ(messages_.Contains("The number of windows to tile"), count == 0);
  }
}

// Values out of the range the settings allow are brought into it, never stored as typed.
TEST_F(UserSetupValues, OutOfRangeValuesAreKeptInRange) {
  TUserSetupValues v = GatherUserSetup();
  v.History = 12;
  v.StlGradeNamePref = 7;
  v.AutoSave = -5;
  v.FlashTime = 20000;
  ScatterUserSetup(v);
  EXPECT_EQ(AppSettings.HistorySetting, MaxHistory);
  EXPECT_EQ(AppSettings.StlGradeNamePref, 3);
  EXPECT_EQ(AppSettings.AutoSaveMinutes, 0);
  EXPECT_EQ(NoticeDuration, MaxNoticeDuration);
}

// A per-user settings file typed without extension gets ".ini" and is moved there with its
// keys; a user who is not an administrator cannot move the master file, which keeps its
// path, while the rest of the values are applied all the same.
TEST_F(UserSetupValues, SettingsFilesMoveWithIniAddedAndTheMasterNeedsAnAdministrator) {
  SetIsAdminOverride(false);
  const std::string oldUser = UserIniFileName();
  const std::string oldMaster = MasterIniFileName();
  fs::create_directories(fs::path(oldUser).parent_path());
  txtest::WriteFileBytes(oldUser, "[Torvex 7]\r\nInitials=AB\r\n");
  const fs::path moved = sandbox_.Root() / "moved" / "mine";
  fs::create_directories(moved.parent_path());

  TUserSetupValues v = GatherUserSetup();
  v.UserIniFile = moved.string();
  v.MasterIniFile = (sandbox_.Root() / "elsewhere.ini").string();
  v.History = 3;
  ScatterUserSetup(v);

  EXPECT_EQ(UserIniFileName(), moved.string() + ".ini");
  EXPECT_TRUE(fs::exists(moved.string() + ".ini"));
  EXPECT_EQ(MasterIniFileName(), oldMaster);
  EXPECT_EQ(AppSettings.HistorySetting, 3);
  EXPECT_GT(messages_.BoxCount(), 0u);  // the refused move was told
}

TEST(UserSetupTexts, RegisterExtensionsHint) {
  const std::pair<const char*, const char*> cases[] = {
      {"txv", "Associate txv extension with Torvex 7"},
      {"prj;txv", "Associate prj and txv extensions with Torvex 7"},
      {"txv; prj ;abc", "Associate txv, prj and abc extensions with Torvex 7"},
  };
  for (const auto& [text, hint] : cases) EXPECT_EQ(RegisterExtensionsHint(text), hint) << text;
}

TEST(UserSetupTexts, TickedCodesKeepCodeOrder) {
  EXPECT_EQ(TickedCodes("UBCX", {true, false, true, false}), "UC");
  EXPECT_EQ(TickedCodes("UBCX", {false, false, false, false}), "");
  EXPECT_EQ(TickedCodes("UB", {true, true, true}), "UB");
}

// The extract lists the family section and the program's section, each sorted, under a
// heading with the file's name and the time; other sections are left out.
TEST(UserSetupTexts, SettingsFileExtract) {
  const fs::path dir = txtest::MakeTempDir("extract");
  const std::string file = (dir / "k.ini").string();
  txtest::WriteFileBytes(file, "[Torvex 7]\r\nZeta=1\r\nAlpha=2\r\n[Other]\r\nX=9\r\n[TorvexFamily]\r\nb=1\r\na=2\r\n");
  const std::vector<std::string> expected = {"; Extract from file " + file,
                                             "; 14/12/2026 5:30pm",
                                             "",
                                             "[TorvexFamily]",
                                             "",
                                             "a=2",
                                             "b=1",
                                             "",
                                             "[Torvex 7]",
                                             "",
                                             "Alpha=2",
                                             "Zeta=1"};
  EXPECT_EQ(SettingsFileExtract(file, "14/12/2026 5:30pm"), expected);
}

// Each file viewed has a window number of its own, closed and opened again by its next view.
TEST(UserSetupTexts, EveryViewedFileHasItsOwnWindowNumber) {
  const TSetupFileField fields[] = {TSetupFileField::MasterIni, TSetupFileField::UserIni,
                                    TSetupFileField::HandledScripts, TSetupFileField::SetupLog,
                                    TSetupFileField::SteelData, TSetupFileField::TimberData};
  constexpr int kFirstItemWindowNo = 110;
  std::vector<int> seen;
  for (TSetupFileField f : fields) {
    const int winNo = SetupViewPlace(f).WinNo;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), winNo), 0) << winNo;
    EXPECT_TRUE(winNo < kFirstItemWindowNo) << winNo;
    seen.push_back(winNo);
  }
  EXPECT_EQ(SetupViewPlace(TSetupFileField::MasterIni).CaptionStart, "Program INI file ");
  EXPECT_EQ(SetupViewPlace(TSetupFileField::UserIni).CaptionStart, "Current user INI file ");
}
