// A project of 10,000 items in the offscreen main window: no command holds the window through
// a pass over the items without a step of progress or a turn of the event loop between, and
// opening it lets the window answer after every item it works out. The
// work is counted, never timed: every call the program makes on an item (each item here is a
// beam that counts the item operations asked of it) and every line that enters or leaves the
// line queue is a unit of work, and a breath is a step of long work reported (Begin, Step,
// End) or a turn of the event loop. The most work between two breaths stays far below one
// pass over the items or the lines of the file, whatever the machine's speed.
//
// The lines split off a text are counted too (the linker routes every call of the splitters
// through a counter here), not yet as work between breaths.
//
// The file's text is work of its own, counted in bytes: the text the program joins into
// lines and encodes for the disk (the linker routes every call of the joiner and the encoder
// through counters here, tests/CMakeLists.txt) and the bytes the window's thread reads and
// writes through the system (the kernel's count for the thread, /proc/thread-self/io), a
// backup copy's included. The most bytes between two breaths stay far below the file's size.
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SampleSession.h"
#include "beam/item/Beam.h"
#include "core/Progress.h"
#include "core/gui/QtProgress.h"
#include "core/files/Backup.h"
#include "core/items/ItemFactory.h"
#include "core/project/QAIniWriter.h"
#include "core/queue/LineQueue.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageIds.h"
#include "platform/codec/Win1252.h"
#include "platform/text/TextLines.h"
#include "shell/settings/SettingsVars.h"

namespace fs = std::filesystem;

// The bytes of text joined into lines and encoded for the disk, in every thread.
long g_textBytes = 0;
// The lines split off texts, in every thread.
long g_linesSplit = 0;

extern "C" {
// txp::NextTextLine and txp::SplitTextLines, as the linker names them.
bool __real__ZN3txp12NextTextLineESt17basic_string_viewIcSt11char_traitsIcEERmRS3_(std::string_view, std::size_t&,
                                                                                    std::string_view&);
bool __wrap__ZN3txp12NextTextLineESt17basic_string_viewIcSt11char_traitsIcEERmRS3_(std::string_view text,
                                                                                    std::size_t& from,
                                                                                    std::string_view& line) {
  const bool taken = __real__ZN3txp12NextTextLineESt17basic_string_viewIcSt11char_traitsIcEERmRS3_(text, from, line);
  if (taken) ++g_linesSplit;
  return taken;
}
std::vector<std::string> __real__ZN3txp14SplitTextLinesB5cxx11ESt17basic_string_viewIcSt11char_traitsIcEE(
    std::string_view);
std::vector<std::string> __wrap__ZN3txp14SplitTextLinesB5cxx11ESt17basic_string_viewIcSt11char_traitsIcEE(
    std::string_view text) {
  std::vector<std::string> lines = __real__ZN3txp14SplitTextLinesB5cxx11ESt17basic_string_viewIcSt11char_traitsIcEE(text);
  g_linesSplit += static_cast<long>(lines.size());
  return lines;
}
// txp::EncodeWin1252 and txp::JoinTextLines, as the linker names them; the real ones are
// reached through __real_ (tests/CMakeLists.txt routes the program's calls here).
std::string __real__ZN3txp13EncodeWin1252B5cxx11ESt17basic_string_viewIcSt11char_traitsIcEEPm(std::string_view,
                                                                                              std::size_t*);
std::string __wrap__ZN3txp13EncodeWin1252B5cxx11ESt17basic_string_viewIcSt11char_traitsIcEEPm(
    std::string_view utf8, std::size_t* unmappable) {
  g_textBytes += static_cast<long>(utf8.size());
  return __real__ZN3txp13EncodeWin1252B5cxx11ESt17basic_string_viewIcSt11char_traitsIcEEPm(utf8, unmappable);
}
std::string
__real__ZN3txp13JoinTextLinesERKSt6vectorINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESaIS6_EESt17basic_string_viewIcS4_E(
    const std::vector<std::string>&, std::string_view);
std::string
__wrap__ZN3txp13JoinTextLinesERKSt6vectorINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESaIS6_EESt17basic_string_viewIcS4_E(
    const std::vector<std::string>& lines, std::string_view eol) {
  for (const std::string& line : lines) g_textBytes += static_cast<long>(line.size() + eol.size());
  return __real__ZN3txp13JoinTextLinesERKSt6vectorINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESaIS6_EESt17basic_string_viewIcS4_E(
      lines, eol);
}
}

namespace {

// The bytes this thread has read and written through the system, as the kernel counts them.
long ThreadIoBytes() {
  const int fd = ::open("/proc/thread-self/io", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  char text[512] = {};
  const ssize_t n = ::read(fd, text, sizeof text - 1);
  ::close(fd);
  if (n <= 0) return 0;
  long bytes = 0;
  for (const char* field : {"rchar:", "wchar:"})
    if (const char* at = std::strstr(text, field)) bytes += std::strtol(at + std::strlen(field), nullptr, 10);
  return bytes;
}

// The bytes of the file's text handled so far.
long BytesDone() { return g_textBytes + ThreadIoBytes(); }

long g_itemCalls = 0;
// The calls of each operation, to name the one a long stretch was made of.
std::map<std::string, long> g_callsOf;

void CountCall(const char* operation) {
  ++g_itemCalls;
  ++g_callsOf[operation];
}

// The items worked out: each told that its lines have ended, or refreshed, counts once (the
// refresh an item's working out makes of itself is part of it).
long g_itemsWorkedOut = 0;
int g_workingOut = 0;

struct WorkingOut {
  WorkingOut() {
    if (g_workingOut++ == 0) ++g_itemsWorkedOut;
  }
  ~WorkingOut() { --g_workingOut; }
  WorkingOut(const WorkingOut&) = delete;
  WorkingOut& operator=(const WorkingOut&) = delete;
};

bool g_countFrees = false;

// A loads-only beam that counts the item operations the program asks of it.
class CountingBeam : public TBeam {
 public:
  using TBeam::TBeam;
  void SetEdited(bool value) override { CountCall("SetEdited"), TBeam::SetEdited(value); }
  std::string GetCaption() const override { return CountCall("GetCaption"), TBeam::GetCaption(); }
  std::string PrjMgrLine() const override { return CountCall("PrjMgrLine"), TBeam::PrjMgrLine(); }
  bool Renumber(int oldId, int newId) override { return CountCall("Renumber"), TBeam::Renumber(oldId, newId); }
  void EachReferenceText(const std::function<void(std::string&)>& f) override {
    CountCall("EachReferenceText"), TBeam::EachReferenceText(f);
  }
  void AddQALines(TLines& ts) override { CountCall("AddQALines"), TBeam::AddQALines(ts); }
  void AddSaveLines(TLines& ts) override { CountCall("AddSaveLines"), TBeam::AddSaveLines(ts); }
  void AddSummaryLines(TLines& ts) override { CountCall("AddSummaryLines"), TBeam::AddSummaryLines(ts); }
  void AddXMLSaveLines(TXmlNode& node) override { CountCall("AddXMLSaveLines"), TBeam::AddXMLSaveLines(node); }
  void DeleteAllWindows() override { CountCall("DeleteAllWindows"), TBeam::DeleteAllWindows(); }
  void Process(std::string& line) override { CountCall("Process"), TBeam::Process(line); }
  void ReadFinished() override {
    CountCall("ReadFinished");
    const WorkingOut one;
    TBeam::ReadFinished();
  }
  void Refresh() override {
    CountCall("Refresh");
    const WorkingOut one;
    TBeam::Refresh();
  }
  void RetagWin(int tag) override { CountCall("RetagWin"), TBeam::RetagWin(tag); }
  // Freeing counts as work only where a test asks (ending the program).
  ~CountingBeam() override { g_countFrees ? CountCall("freed") : void(++g_callsOf["freed"]); }
};

// The units of work done so far: item operations, and lines queued or taken from the queue.
long WorkDone(long& queueLast, long& queueMoved) {
  const long now = CmdQueue != nullptr ? static_cast<long>(CmdQueue->size()) : 0;
  queueMoved += std::abs(now - queueLast);
  queueLast = now;
  return g_itemCalls + queueMoved;
}

// Records the most work done between two breaths while it lives.
class BreathWatch : public IProgress {
 public:
  BreathWatch() {
    SetProgress(this);
    queueLast_ = CmdQueue != nullptr ? static_cast<long>(CmdQueue->size()) : 0;
    last_ = WorkDone(queueLast_, queueMoved_);
    lastBytes_ = BytesDone();
    awake_ = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                              [this] { Breathe("event loop"); });
  }
  ~BreathWatch() override {
    QObject::disconnect(awake_);
    SetProgress(nullptr);
  }
  BreathWatch(const BreathWatch&) = delete;
  BreathWatch& operator=(const BreathWatch&) = delete;

  void Begin(const std::string& title, long, bool) override {
    titles_.push_back(title);
    Breathe("begin " + title);
  }
  bool Step(long done) override {
    Breathe("step " + std::to_string(done) + " of " + (titles_.empty() ? std::string() : titles_.back()));
    return false;
  }
  void End() override {
    Breathe("end " + (titles_.empty() ? std::string() : titles_.back()));
    if (!titles_.empty()) titles_.pop_back();
  }
  // The stretch up to now counts too.
  void Finish() { Breathe("the command's end"); }

  long Most() const { return most_; }
  const std::string& Where() const { return where_; }
  long MostBytes() const { return mostBytes_; }
  const std::string& WhereBytes() const { return whereBytes_; }

 private:
  void Breathe(const std::string& what) {
    const long now = WorkDone(queueLast_, queueMoved_);
    if (now - last_ > most_) {
      most_ = now - last_;
      where_ = previous_ + " -> " + what + ", mostly " + MostCalled();
    }
    last_ = now;
    const long bytes = BytesDone();
    if (bytes - lastBytes_ > mostBytes_) {
      mostBytes_ = bytes - lastBytes_;
      whereBytes_ = previous_ + " -> " + what;
    }
    lastBytes_ = BytesDone();
    previous_ = what;
    callsBefore_ = g_callsOf;
  }
  // The operation called most since the last breath.
  std::string MostCalled() const {
    std::string name = "lines split, queued or read";
    long most = 0;
    for (const auto& [op, n] : g_callsOf) {
      const auto before = callsBefore_.find(op);
      const long since = n - (before == callsBefore_.end() ? 0 : before->second);
      if (since > most) most = since, name = op;
    }
    return most == 0 ? name : name + " (" + std::to_string(most) + ")";
  }
  std::map<std::string, long> callsBefore_ = g_callsOf;
  long queueLast_ = 0, queueMoved_ = 0, last_ = 0, most_ = 0;
  long lastBytes_ = 0, mostBytes_ = 0;
  std::string previous_ = "the command's start", where_, whereBytes_;
  std::vector<std::string> titles_;
  QMetaObject::Connection awake_;
};

// The items worked out between two events the window's thread handled, as the user sees the
// window answer: an event posted to the thread is handled only at a turn of its event loop
// (a turn inside long work included), and each event handled posts the next. Whatever the
// work reports as its steps, only a turn counts.
class ItemsBetweenAnswers : public QObject {
 public:
  ItemsBetweenAnswers() : last_(WorkedOut()) { Post(); }
  // The most items worked out between two answers, the stretch up to now included.
  long Most() const { return std::max(most_, WorkedOut() - last_); }
  long Answers() const { return answers_; }

 protected:
  bool event(QEvent* e) override {
    if (e->type() != Type()) return QObject::event(e);
    const long now = WorkedOut();
    most_ = std::max(most_, now - last_);
    last_ = now;
    ++answers_;
    Post();
    return true;
  }

 private:
  static long WorkedOut() { return g_itemsWorkedOut; }
  static QEvent::Type Type() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
  }
  void Post() { QCoreApplication::postEvent(this, new QEvent(Type())); }

  long last_ = 0, most_ = 0, answers_ = 0;
};

constexpr int kItemCount = 10000;
// The most work between two breaths: a few items' operations, or the lines of a few steps of
// the reading; one pass over the items or the lines is many times more.
constexpr long kMostBetweenBreaths = 2500;
// The most bytes of text between two breaths: two or three pieces of a file, where a whole
// file of the large project is several times more.
constexpr long kMostBytesBetweenBreaths = 640L << 10;

// A project of n loads-only beams, each of its own span and loads.
std::string LargeProject(int n) {
  std::vector<std::string> v = {"\xFA Torvex 7 project file created 14 Dec 2026 173522 by  [TX4.53]",
                                "{Version 7.02}",
                                "",
                                "{ITEM DATA [" + std::to_string(n) + " items] }",
                                ""};
  for (int k = 1; k <= n; ++k) {
    const std::string s = std::to_string(k);
    for (const std::string& line :
         {"Item " + s + "=Loads only beam: Beam " + s, std::string("lz"), "l# [Unique ID]=" + std::to_string(100000 + k),
          "lj [location]=Beam " + s, "L: [span]=" + std::to_string(3 + k % 5) + ".000", std::string("ld1UD [new load]"),
          std::string("ld1de [load desc]=roof dead"), "ld1w1 [load]=" + std::to_string(2 + k % 3),
          std::string("ld2UL [new load]"), std::string("ld2de [load desc]=snow"), std::string("ld2w1 [load]=1.5"),
          std::string("lp [print ops]=2"), std::string("lv [recalculate]"), std::string("")})
      v.push_back(line);
  }
  v.push_back("{Torvex 7 structural member design}");
  v.push_back("");
  v.push_back("- END OF FILE -");
  return txp::EncodeWin1252(txp::JoinTextLines(v));
}

class LargeProjectBreath : public SampleSession {
 protected:
  void SetUp() override {
    SampleSession::SetUp();
    RegisterItemKind(LoadsOnly, [](TItemTypes kind, int id, int wn, TWinOps op) -> std::unique_ptr<TBaseItem> {
      return std::make_unique<CountingBeam>(kind, id, wn, op);
    });
    large_ = Folder() / "Large.txv";
    txtest::WriteFileBytes(large_, LargeProject(kItemCount));
  }

  // Runs command until the queue has run dry; the most work between two breaths.
  long MostBetweenBreaths(const std::string& what, const std::function<void()>& command, std::string& where) {
    BreathWatch watch;
    command();
    EXPECT_TRUE(txtest::SpinUntil(Idle, 600000)) << what << " did not end";
    watch.Finish();
    where = watch.Where();
    lastBytes_ = watch.MostBytes();
    lastBytesWhere_ = watch.WhereBytes();
    return watch.Most();
  }

  // A file command on the open project: the most item work and the most bytes of the file's
  // text between two breaths both stay within their bounds; file must then be written, and
  // large enough that one whole pass over its bytes breaks the bound.
  void ExpectFileCommandBreathes(const std::string& what, const char* action, const fs::path& file) {
    std::string where;
    const long work = MostBetweenBreaths(what, [&] { Win().Action(action)->trigger(); }, where);
    EXPECT_LT(work, kMostBetweenBreaths) << what << ", item count " << ItemCount() << ": " << where;
    EXPECT_LT(lastBytes_, kMostBytesBetweenBreaths)
        << what << ", item count " << ItemCount() << ": bytes of text between breaths, " << lastBytesWhere_;
    std::error_code ec;
    ASSERT_TRUE(fs::exists(file, ec)) << what << " wrote no " << file;
    EXPECT_GT(static_cast<long>(fs::file_size(file, ec)), 2 * kMostBytesBetweenBreaths)
        << "the project is too small for the bound on bytes to hold anything";
  }

  long lastBytes_ = 0;
  std::string lastBytesWhere_;

  fs::path large_;
};

TEST_F(LargeProjectBreath, OpeningAndCuttingStepThroughEveryPassOverTheItems) {
  std::string where;
  const long splitBefore = g_linesSplit;
  const long opening = MostBetweenBreaths("Opening", [&] { Win().OpenFile(large_.string()); }, where);
  ASSERT_EQ(ItemCount(), kItemCount);
  EXPECT_GE(g_linesSplit - splitBefore, 14L * kItemCount) << "each line split off the file is counted";
  EXPECT_LT(opening, kMostBetweenBreaths) << "opening a project, item count " << kItemCount << ": " << where;
  ASSERT_GT(g_itemCalls, 10L * kItemCount) << "each item operation is counted";

  // Cut of item 3 after its question is answered Yes.
  Messages().QueueAnswers({mrYes});
  const long cut = MostBetweenBreaths("Cut", [] { SendToMain(wmCutItem, 2); }, where);
  EXPECT_EQ(ItemCount(), kItemCount - 1) << "item 3 was cut";
  EXPECT_LT(cut, kMostBetweenBreaths) << "cutting item 3, item count " << kItemCount << ": " << where;

  // The project opened again over the open one (whose changes are not saved).
  Messages().QueueAnswers({mrNo});
  const long again = MostBetweenBreaths("Opening again", [&] { Win().OpenFile(large_.string()); }, where);
  EXPECT_EQ(ItemCount(), kItemCount);
  EXPECT_LT(again, kMostBetweenBreaths) << "opening over a project, item count " << kItemCount - 1 << ": " << where;
}

// The window's own progress reporter, with a clock that never moves: the window answers only
// where the work itself says a unit has ended, never because time has passed, so the count
// holds on a fast machine and a slow one alike. Opening the project works out each of its
// items, and the window answers after each one.
TEST_F(LargeProjectBreath, OpeningAnswersAfterEveryItemWorkedOut) {
  QtProgress bar({}, [] { return 0L; });
  SetProgress(&bar);
  const long before = g_callsOf["ReadFinished"];
  ItemsBetweenAnswers answers;
  Win().OpenFile(large_.string());
  const bool ended = txtest::SpinUntil(Idle, 600000);
  SetProgress(nullptr);
  ASSERT_TRUE(ended) << "the opening did not end";
  ASSERT_EQ(ItemCount(), kItemCount);
  ASSERT_EQ(g_callsOf["ReadFinished"] - before, kItemCount) << "each item read is told its lines have ended";
  EXPECT_LE(answers.Most(), 1) << "items worked out between two answers of the window, of " << kItemCount
                               << " opened (" << answers.Answers() << " answers)";
}

// Ending the program with the large project open frees its items between breaths of the
// window, as closing the project does.
TEST_F(LargeProjectBreath, EndingTheProgramFreesTheItemsBetweenBreaths) {
  Win().OpenFile(large_.string());
  ASSERT_TRUE(txtest::SpinUntil(Idle, 600000));
  ASSERT_EQ(ItemCount(), kItemCount);
  const long freedBefore = g_callsOf["freed"];
  long most = 0;
  std::string where;
  {
    g_countFrees = true;
    BreathWatch watch;
    Messages().QueueAnswers({mrNo, mrNo, mrNo});
    Win().close();
    txtest::Settle();
    watch.Finish();
    g_countFrees = false;
    most = watch.Most();
    where = watch.Where();
  }
  ASSERT_EQ(g_callsOf["freed"] - freedBefore, kItemCount) << "ending the program frees every item";
  EXPECT_LT(most, kMostBetweenBreaths) << "ending the program, item count " << kItemCount << ": " << where;
}

TEST_F(LargeProjectBreath, SavingAndExportingStepThroughTheFilesBytes) {
  Win().OpenFile(large_.string());
  ASSERT_TRUE(txtest::SpinUntil(Idle, 600000));
  ASSERT_EQ(ItemCount(), kItemCount);
  const std::string opened = txtest::ReadFileBytesOrNone(large_.string());

  // Save: the old file copied to its backup, the new text encoded and written.
  Win().SetPrjNotSaved(true);
  ExpectFileCommandBreathes("Save", "acFileSave", large_);
  EXPECT_FALSE(Win().PrjNotSaved());
  EXPECT_EQ(txtest::ReadFileBytesOrNone(BackupFileName(large_.string())), opened) << "the backup is the old file";

  // Save with the QA ini file beside the project.
  const fs::path qa = QAIniFileName(large_.string());
  AppSettings.QAINIFile = true;
  Win().SetPrjNotSaved(true);
  ExpectFileCommandBreathes("Save with the QA ini file", "acFileSave", qa);
  AppSettings.QAINIFile = false;

  // Export to XML.
  const fs::path xml = Folder() / "Large.pvb";
  Win().Options().SaveDialogAnswer = [xml](const std::string&, const std::string&) { return xml.string(); };
  ExpectFileCommandBreathes("Export to XML", "acExportXML", xml);
  Win().Options().SaveDialogAnswer = [](const std::string&, const std::string&) { return std::string(); };
}

}  // namespace
