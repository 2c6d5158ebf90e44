#pragma once
// What an opening the user cancelled must leave as it was, taken before and after, and where
// the opening tests press Cancel: every file of the project's folder with its bytes, the
// settings an opening may change, the steps of an opening to cancel at, and the session
// that presses Cancel at one of them while a project is opened and checks that the reading
// offered it. Lists of lines are compared with Diff (ProjectSnapshot.h).
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "MainMenuSession.h"
#include "ProjectSnapshot.h"
#include "TestEnvironment.h"
#include "core/settings/FamilyIni.h"
#include "fakes/ScriptedProgress.h"
#include "shell/settings/History.h"
#include "shell/settings/SettingsVars.h"
#include "support/EachRow.h"

// Every file of the folder, with its bytes.
inline std::map<std::string, std::string> FolderFiles(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file()) files[entry.path().filename().string()] = txtest::ReadFileBytes(entry.path().string());
  return files;
}

// The settings an opening may change: the file history, the project folder and catalogue
// mask, the project open (saved as the one to open next time), the last project, and the
// settings files on disk.
inline std::vector<std::string> OpeningSettings() {
  std::vector<std::string> s;
  for (const std::string& entry : HistoryList) s.push_back("history " + entry);
  s.push_back("folder " + AppSettings.PrjDir);
  s.push_back("mask " + AppSettings.OpenMask);
  s.push_back("current " + AppSettings.CurrentProjectFile);
  s.push_back("reload " + AppSettings.ReloadFile);
  s.push_back("master file " + txtest::ReadFileBytesOrNone(MasterIniFileName()));
  s.push_back("user file " + txtest::ReadFileBytesOrNone(UserIniFileName()));
  return s;
}

// Where Cancel is pressed: in the piece whose title is piece and the file's name, at its
// done-th step (a negative count goes back from the number of lines the reading shows).
struct OpeningStep {
  const char* when;
  const char* piece;
  long done;
};

// Each line dispatched is a step of the reading; the end line ends it.
inline constexpr OpeningStep OpeningSteps[] = {{"at the version line", "Reading ", 1},
                                              {"while the lines are read", "Reading ", -200},
                                              {"at the last line before the end line", "Reading ", -1},
                                              {"while the items are worked out", "Working out the items of ", 3}};

class OpeningSession : public MainMenuSession {
 protected:
  // Presses Cancel at the step while run() opens the file fileName; checks that the
  // opening's reading offered Cancel and was cancelled. lines: the reading's length, taken
  // the first time (a project of the sample's size).
  void CancelOpeningAt(const OpeningStep& step, long& lines, const std::string& fileName,
                       const std::function<void()>& run) {
    ScriptedProgress progress;
    progress.CancelInPiece(step.piece + fileName, step.done > 0 ? step.done : lines + step.done);
    run();
    ASSERT_TRUE(txtest::SpinUntil(Idle));
    txtest::Settle();
    ASSERT_TRUE(progress.Cancelled()) << "no step of the opening offered Cancel";
    ASSERT_FALSE(progress.Pieces().empty());
    EXPECT_EQ(progress.Pieces()[0].title, "Reading " + fileName);
    EXPECT_TRUE(progress.Pieces()[0].canCancel);
    if (lines == 0) lines = progress.Pieces()[0].total;
    EXPECT_EQ(progress.Pieces()[0].total, lines) << "the file's lines";
    EXPECT_GT(lines, 250);
  }

  // Opens the file fileName with run() once for each of OpeningSteps, Cancel pressed at that
  // step, and checks what is left with check() after each.
  void CancelEachOpeningStep(const std::string& fileName, const std::function<void()>& run,
                             const std::function<void()>& check) {
    long lines = 0;
    txtest::EachRow(OpeningSteps, [&](const OpeningStep& step) {
      SCOPED_TRACE(step.when);
      Forget();
      CancelOpeningAt(step, lines, fileName, run);
      check();
    });
  }

  // What every cancelled opening leaves as it was, the settings before and the files of the
  // folder, with the notice said and nothing complained of.
  void ExpectOpeningCancelled(const std::vector<std::string>& settings, const std::map<std::string, std::string>& files,
                              const std::string& notice) {
    const std::vector<std::string> settingsAfter = OpeningSettings();
    EXPECT_TRUE(settingsAfter == settings) << Diff(settings, settingsAfter);
    EXPECT_TRUE(FolderFiles(Folder()) == files) << "a file of the folder changed";
    EXPECT_TRUE(Told(notice)) << Notices();
    EXPECT_EQ(ProgramComplaints(), "");
  }
};
