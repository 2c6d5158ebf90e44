// The disk's sync at the end of a save or an export cannot be cut into steps: it runs on a
// thread of its own while the window goes on handling events. The sync is replaced by one
// that waits until a timer of the event loop has fired twice after it began: were the sync
// made on the window's thread, the timer could not fire and the sync would wait out its bound
// (recorded as a miss). The window's progress reporter is the program's own, on a clock that
// advances at each look, so that every step lets the window handle its events. A sync that fails makes the save fail, reported as failed, with every
// file on disk as it was and the project still marked as changed.
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <unistd.h>

#include "SampleSession.h"
#include "TestEnvironment.h"
#include "core/Progress.h"
#include "core/gui/QtProgress.h"
#include "core/files/Backup.h"
#include "platform/files/AtomicWrite.h"
#include "shell/TimerJobs.h"

namespace fs = std::filesystem;

namespace {

std::mutex g_lock;
std::condition_variable g_beaten;
std::atomic<long> g_beats{0};
std::atomic<int> g_syncs{0}, g_missed{0};
// A sync of a file whose temporary name starts with this fails with EIO ("": none fails).
std::string g_failFor;

// The name of the file open as fd.
std::string NameOfFd(int fd) {
  char target[PATH_MAX] = {};
  const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target - 1);
  return n > 0 ? fs::path(std::string(target, static_cast<std::size_t>(n))).filename().string() : std::string();
}

int GatedSync(int fd) {
  ++g_syncs;
  const long at = g_beats.load();
  {
    std::unique_lock<std::mutex> hold(g_lock);
    // The bound only ends a wait that can never end (the sync made on the window's thread).
    if (!g_beaten.wait_for(hold, std::chrono::seconds(15), [at] { return g_beats.load() >= at + 2; })) ++g_missed;
  }
  if (!g_failFor.empty() && NameOfFd(fd).rfind(g_failFor, 0) == 0) return EIO;
  return ::fsync(fd) == 0 ? 0 : errno;
}

class SaveSyncAside : public SampleSession {
 protected:
  void SetUp() override {
    SampleSession::SetUp();
    g_syncs = 0;
    g_missed = 0;
    g_failFor.clear();
    progress_ = std::make_unique<QtProgress>([this] { return static_cast<QWidget*>(&Win()); },
                                             [this] { return clock_ += 100; });
    SetProgress(progress_.get());
    previous_ = txp::SetFileSync(GatedSync);
    // Each beat also looks at what may run while a sync waits.
    QObject::connect(&beat_, &QTimer::timeout, [this] {
      if (g_syncs > 0 && LongWorkRunning()) {
        ++beatsInWork_;
        if (AutoSaveMayRunNow(SampleFile(), false)) ++autoSaveOpen_;
      }
      {
        const std::lock_guard<std::mutex> hold(g_lock);
        ++g_beats;
      }
      g_beaten.notify_all();
    });
    beat_.start(1);
  }
  void TearDown() override {
    beat_.stop();
    txp::SetFileSync(previous_);
    SetProgress(nullptr);
    progress_.reset();
    g_failFor.clear();
    SampleSession::TearDown();
  }

  // What the program told the user, for a failure's message.
  std::string MessagesText() {
    std::string text;
    for (const auto& m : Messages().Log()) text += m.AllText() + "\n";
    return text;
  }

  QTimer beat_;
  long clock_ = 0;
  std::unique_ptr<QtProgress> progress_;
  txp::TFileSync previous_ = nullptr;
  int beatsInWork_ = 0, autoSaveOpen_ = 0;
};

TEST_F(SaveSyncAside, TheWindowHandlesEventsWhileASaveSyncs) {
  const std::string before = txtest::ReadFileBytesOrNone(SampleFile());
  Win().SetPrjNotSaved(true);
  Trigger("acFileSave");
  EXPECT_GE(g_syncs.load(), 2) << "the backup and the project file are each synced";
  EXPECT_EQ(g_missed.load(), 0) << "a sync held the window: no timer fired while it waited";
  EXPECT_GT(beatsInWork_, 0) << "timers fired while the syncs waited, inside the save's long work";
  EXPECT_EQ(autoSaveOpen_, 0) << "an automatic save could have started while the save synced";
  EXPECT_FALSE(Win().PrjNotSaved());
  EXPECT_TRUE(txtest::ReadFileBytesOrNone(BackupFileName(SampleFile())) == before) << "the backup holds the old file";
  const std::string after = txtest::ReadFileBytesOrNone(SampleFile());
  EXPECT_NE(after.find("{ITEM DATA [9 items] }"), std::string::npos);
  EXPECT_NE(after.find("- END OF FILE -"), std::string::npos);
}

TEST_F(SaveSyncAside, AFailedSyncIsAFailedSaveWithEveryFileAsItWas) {
  struct TCase {
    const char* what;
    // The file whose sync fails, by the start of its temporary name.
    std::string (*failing)(const std::string& project);
    // The box's heading that says the save failed.
    const char* heading;
    // Whether the backup was made before the failure (it then holds the old file).
    bool backupMade;
  };
  const TCase cases[] = {
      {"the project file's sync", [](const std::string& p) { return "." + fs::path(p).filename().string() + ".tmp-"; },
       "Project not saved", true},
      {"the backup's sync",
       [](const std::string& p) { return "." + fs::path(BackupFileName(p)).filename().string() + ".tmp-"; },
       "Save cancelled", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string project = txtest::ReadFileBytesOrNone(SampleFile());
    const std::string backup = txtest::ReadFileBytesOrNone(BackupFileName(SampleFile()));
    Messages().Clear();
    g_failFor = c.failing(SampleFile());
    Win().SetPrjNotSaved(true);
    Trigger("acFileSave");
    g_failFor.clear();
    EXPECT_EQ(g_missed.load(), 0);
    bool reported = false;
    for (const auto& box : Messages().TaskBoxes()) reported = reported || box.instruction == c.heading;
    EXPECT_TRUE(reported) << "no \"" << c.heading << "\" box:\n" << MessagesText();
    EXPECT_TRUE(Win().PrjNotSaved()) << "a failed save left the project marked as saved";
    EXPECT_TRUE(txtest::ReadFileBytesOrNone(SampleFile()) == project) << "the project file changed";
    EXPECT_TRUE(txtest::ReadFileBytesOrNone(BackupFileName(SampleFile())) == (c.backupMade ? project : backup))
        << "the backup is neither the old file nor as it was";
    for (const auto& entry : fs::directory_iterator(Folder()))
      EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos)
          << "a temporary file was left: " << entry.path();
  }
}

TEST_F(SaveSyncAside, AFailedSyncOfTheXmlExportIsReportedAndLeavesNoFile) {
  const fs::path xml = Folder() / "Export.pvb";
  Win().Options().SaveDialogAnswer = [xml](const std::string&, const std::string&) { return xml.string(); };
  g_failFor = "." + xml.filename().string() + ".tmp-";
  Trigger("acExportXML");
  g_failFor.clear();
  Win().Options().SaveDialogAnswer = [](const std::string&, const std::string&) { return std::string(); };
  EXPECT_GE(g_syncs.load(), 1);
  EXPECT_EQ(g_missed.load(), 0) << "the export's sync held the window";
  EXPECT_TRUE(Messages().Contains("An error occurred when trying to create the file")) << MessagesText();
  EXPECT_FALSE(fs::exists(xml)) << "a failed export left a file";
}

}  // namespace
