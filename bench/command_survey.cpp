// Every command a user reaches on a large project, timed in the program's own main window on
// the offscreen platform: how long the command held the window; the longest stretch in which
// the window answered nothing, as the user sees it (TAnswerWatch: events posted to the
// window's thread every 2 ms from a thread of its own, each timed from its posting to its
// handling), with the number of such stretches past 0.2 s and past 0.5 s; the longest stretch
// in which the window neither ran its event loop nor counted a step of long work (which
// names where the stretch lies); and the pieces of long work it reported. The window's own
// progress bar reports the work (so the window paints between steps as it does for the
// user), under a reporter that also records each Begin and Step.
//
// The projects grow one input at a time from the sample project's items: many mixed items
// (beams, columns, posts and text pages, each copy's column and post bringing forward its
// roof beam's reactions and its text page linked to its steel beam), many columns of twenty
// face live loads each, one steel beam of many note lines, and long text pages.
//
// Run from the build folder:  bin/bench_command_survey [project name ...]
// (projects: mixed2000 mixed2500 mixed10000 columns notes notes32000 page16000 pages; none named: all). It prints one table
// row a command, as Markdown. On a virtual X screen under a window manager:
//   ../tests/support/with-window-manager.sh bin/bench_command_survey mixed2500
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "AnswerWatch.h"
#include "PictureFolder.h"
#include "TestEnvironment.h"
#include "core/Progress.h"
#include "core/gui/QtProgress.h"
#include "core/items/ItemFactory.h"
#include "core/items/ItemList.h"
#include "core/queue/LineQueue.h"
#include "fakes/RecordingUserMessages.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageIds.h"
#include "platform/codec/Win1252.h"
#include "platform/text/TextLines.h"
#include "sheets/gui/Viewer.h"
#include "shell/ShellFlags.h"
#include "shell/gui/MainWin.h"
#include "shell/gui/PrintCommands.h"
#include "shell/gui/ProjectManager.h"
#include "shell/gui/SheetReports.h"
#include "shell/gui/EventLoopWait.h"
#include "shell/gui/PreparedSettings.h"
#include "shell/settings/SettingsVars.h"
#include "tests/support/MixedProject.h"

namespace fs = std::filesystem;

namespace {

using TClock = std::chrono::steady_clock;

double Seconds(TClock::time_point a, TClock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// ---- The projects ----

using txtest::detail::StartsWith;

std::vector<std::string> SampleLines() {
  std::ifstream in(TX_SOURCE_DIR "/data/Sample.txv", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return txp::SplitTextLines(txp::DecodeWin1252(s.str()));
}

txtest::ProjectParts SampleParts() { return txtest::SplitProject(SampleLines()); }

// A project of the items given (each an item's lines as the sample writes them), numbered
// in order with unique ids of their own.
std::vector<std::string> ProjectOf(const txtest::ProjectParts& parts, const std::vector<std::vector<std::string>>& items) {
  std::vector<std::string> v = parts.head;
  v.push_back("{ITEM DATA [" + std::to_string(items.size()) + " items] }");
  v.push_back("");
  for (std::size_t i = 0; i < items.size(); ++i) {
    for (std::string line : items[i]) {
      if (StartsWith(line, "Item "))
        line = "Item " + std::to_string(i + 1) + line.substr(line.find('='));
      else if (line.find("[Unique ID]=") != std::string::npos)
        line = line.substr(0, line.find('=') + 1) + std::to_string(100001 + i);
      v.push_back(line);
    }
  }
  v.push_back("{Torvex 7 structural member design}");
  v.push_back("");
  v.push_back("- END OF FILE -");
  return v;
}

// The sample's column with the loads given in place of its own.
std::vector<std::string> ColumnWithFaceLoads(const std::vector<std::string>& column, int faceLoads) {
  std::vector<std::string> out;
  bool skipping = false;
  for (const std::string& line : column) {
    if (StartsWith(line, "{Load 1}")) {
      skipping = true;
      out.insert(out.end(), {"{Load 1}", "aln [load name]=roof beam", "ald [dead]=#1R2D", "all [live]=#1R2L",
                             "alo [offset]=N/A", "alp [position]=A", ""});
      for (int k = 0; k < faceLoads; ++k) {
        out.push_back("{Load " + std::to_string(k + 2) + "}");
        out.push_back("aln [load name]=Beam " + std::to_string(k + 1));
        out.push_back("ald [dead]=5");
        out.push_back("all [live]=" + std::to_string(10 + k));
        out.push_back("alo [offset]=100");
        out.push_back(std::string("alp [position]=") + "1234"[k % 4]);
        out.push_back("");
      }
    }
    if (skipping && StartsWith(line, "{------}")) skipping = false;
    if (!skipping) out.push_back(line);
  }
  return out;
}

// The sample's steel beam with notes of the lines given.
std::vector<std::string> BeamWithNotes(const std::vector<std::string>& beam, int notes) {
  std::vector<std::string> out;
  for (const std::string& line : beam) {
    if (StartsWith(line, "b/=")) {
      for (int k = 0; k < notes; ++k)
        out.push_back("b/=Note line " + std::to_string(k + 1) + ": the fixings to the engineer's detail, each checked");
      continue;
    }
    out.push_back(line);
  }
  return out;
}

// The sample's text page with the lines given, linked to item 2.
std::vector<std::string> LongTextPage(const std::vector<std::string>& page, int lines) {
  std::vector<std::string> out;
  bool inText = false;
  for (const std::string& line : page) {
    if (!line.empty() && line[0] == '"') {
      if (!inText)
        for (int k = 0; k < lines; ++k)
          out.push_back("\"Line " + std::to_string(k + 1) + " of the site notes: the floor beam bears on the wall\"");
      inText = true;
      continue;
    }
    out.push_back(line);
  }
  return out;
}

struct TProject {
  std::string name;   // the survey's name for it
  std::string input;  // what grows, for the table
  std::function<std::vector<std::string>()> lines;
};

std::vector<TProject> Projects() {
  const auto mixed = [](int n) { return [n] { return txtest::MixedProject(SampleLines(), n); }; };
  return {
      {"mixed2000", "2,000 mixed items", mixed(2000)},
      {"mixed2500", "2,500 mixed items", mixed(2500)},
      {"mixed10000", "10,000 mixed items", mixed(10000)},
      {"columns", "125 columns x 20 face live loads",
       [] {
         const txtest::ProjectParts p = SampleParts();
         std::vector<std::vector<std::string>> items{p.items[1]};
         for (int k = 0; k < 125; ++k) items.push_back(ColumnWithFaceLoads(p.items[6], 20));
         return ProjectOf(p, items);
       }},
      {"notes", "1 beam of 4,000 note lines",
       [] {
         const txtest::ProjectParts p = SampleParts();
         return ProjectOf(p, {p.items[1], BeamWithNotes(p.items[2], 4000)});
       }},
      {"notes32000", "1 beam of 32,000 note lines",
       [] {
         const txtest::ProjectParts p = SampleParts();
         return ProjectOf(p, {p.items[1], BeamWithNotes(p.items[2], 32000)});
       }},
      {"page16000", "1 text page of 16,000 lines",
       [] {
         const txtest::ProjectParts p = SampleParts();
         return ProjectOf(p, {p.items[1], p.items[2], LongTextPage(p.items[8], 16000)});
       }},
      {"pages", "20 text pages x 2,000 lines",
       [] {
         const txtest::ProjectParts p = SampleParts();
         std::vector<std::vector<std::string>> items{p.items[1], p.items[2]};
         for (int k = 0; k < 20; ++k) items.push_back(LongTextPage(p.items[8], 2000));
         return ProjectOf(p, items);
       }},
  };
}

fs::path WriteProject(const TProject& project) {
  const fs::path dir = txtest::MakeTempDir("survey_" + project.name);
  const fs::path file = dir / (project.name + ".txv");
  std::ofstream out(file, std::ios::binary);
  out << txp::EncodeWin1252(txp::JoinTextLines(project.lines()));
  return file;
}

// ---- What a command did ----

// A moment of the window's thread: when, what it was doing, and what the thread had had of
// the machine so far (its processor time, how often it gave up the processor by waiting and
// how often it was put aside for another thread, its page faults), so that a stretch between
// two moments says whether the thread worked, waited on something, or stood ready to run
// while others ran.
struct TBreath {
  TClock::time_point at;
  std::string what;
  double cpu = 0;  // s of user and system time
  long waited = 0, putAside = 0, faults = 0;

  static TBreath Now(std::string what) {
    TBreath b{TClock::now(), std::move(what)};
    rusage use{};
    if (getrusage(RUSAGE_THREAD, &use) == 0) {
      b.cpu = static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
              static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec) * 1e-6;
      b.waited = use.ru_nvcsw;
      b.putAside = use.ru_nivcsw;
      b.faults = use.ru_minflt + use.ru_majflt;
    }
    return b;
  }
  // What the thread had between `from` and this moment.
  std::string Since(const TBreath& from) const {
    char text[200];
    std::snprintf(text, sizeof text, "%.3f s: working %.3f s, %ld waits, put aside %ld times, %ld page faults",
                  std::chrono::duration<double>(at - from.at).count(), cpu - from.cpu, waited - from.waited,
                  putAside - from.putAside, faults - from.faults);
    return text;
  }
};

// The survey's main window, which the progress bar stands over.
QWidget* g_mainWindow = nullptr;

// Records each piece of long work and the time of every step, each breath named (the piece
// and its step, or the event loop), so that the longest stretch says where it lies; each
// Begin, Step and End then goes on to the window's own progress bar.
class TRecordingProgress : public IProgress {
 public:
  TRecordingProgress() : bar_([] { return g_mainWindow; }) { SetProgress(this); }
  ~TRecordingProgress() override { SetProgress(nullptr); }
  TRecordingProgress(const TRecordingProgress&) = delete;
  TRecordingProgress& operator=(const TRecordingProgress&) = delete;

  void Begin(const std::string& title, long total, bool canCancel) override {
    titles_.push_back(title);
    Breathe("begin " + title);
    if (depth_++ == 0) pieces.push_back(title + (canCancel ? "" : " (no Cancel)") + " /" + std::to_string(total));
    bar_.Begin(title, total, canCancel);
  }
  bool Step(long done) override {
    Breathe("step " + std::to_string(done) + " of " + (titles_.empty() ? std::string("?") : titles_.back()));
    bar_.Step(done);
    return false;
  }
  bool StepAnswering(long done) override {
    Breathe("answering step " + std::to_string(done) + " of " + (titles_.empty() ? std::string("?") : titles_.back()));
    bar_.StepAnswering(done);
    return false;
  }
  void End() override {
    Breathe("end " + (titles_.empty() ? std::string("?") : titles_.back()));
    if (!titles_.empty()) titles_.pop_back();
    --depth_;
    bar_.End();
  }
  void Breathe(std::string what) { breaths.push_back(TBreath::Now(std::move(what))); }

  std::vector<TBreath> breaths;
  std::vector<std::string> pieces;

 private:
  int depth_ = 0;
  std::vector<std::string> titles_;
  QtProgress bar_;
};

struct TRow {
  std::string project, command;
  double seconds = 0;
  double unanswered = 0;  // the longest wait of an event posted to the window's thread
  int over02 = 0, over05 = 0;  // the stretches past 0.2 s and past 0.5 s
  std::string unansweredBetween;  // the breaths either side of the longest
  double frozen = 0;  // the longest stretch without an event-loop turn or a step
  std::string frozenBetween;  // the breaths either side of it
  std::vector<std::string> pieces;
  std::string note;
};

std::vector<TRow> g_rows;

bool Idle() { return CmdQueue != nullptr && QueueSkipBlanks() == 0 && !Busy(); }

// Runs command and waits until the queue has run dry; a modal dialog that comes up is
// rejected as soon as it shows (the time counts up to then). The event loop's turns are
// seen by a timer that fires every millisecond it is let run.
TRow Time(const std::string& project, const std::string& name, const std::function<void()>& command) {
  TRecordingProgress progress;
  std::string note;
  QTimer beat;
  beat.setInterval(1);
  QObject::connect(&beat, &QTimer::timeout, [&] {
    progress.Breathe("event loop");
    QWidget* modal = QApplication::activeModalWidget();
    // The progress bar is the work's own: it closes when the work ends.
    if (qobject_cast<QProgressDialog*>(modal) != nullptr) modal = nullptr;
    if (modal != nullptr && modal->isVisible()) {
      if (note.empty()) note = std::string("dialog ") + modal->metaObject()->className();
      if (auto* dlg = qobject_cast<QDialog*>(modal))
        dlg->reject();
      else
        modal->close();
    }
  });
  beat.start();
  TAnswerWatch answers;
  answers.Start();
  const auto start = TClock::now();
  progress.breaths.push_back(TBreath::Now("command"));
  progress.breaths.back().at = start;
  command();
  QElapsedTimer cap;
  cap.start();
  // Posted messages run too: the queue dry over a few turns of the loop.
  int quiet = 0;
  while (cap.elapsed() < 600000 && quiet < 5) {
    // Waiting lets the loop block, as the program's own loop does between events: the
    // queue's pump runs when the loop is about to block (the beat wakes it again).
    QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    quiet = Idle() ? quiet + 1 : 0;
  }
  const auto end = TClock::now();
  beat.stop();
  answers.Stop();
  QApplication::processEvents();
  const std::vector<TAnswerWatch::TWait> waits = answers.Waits();
  progress.breaths.push_back(TBreath::Now("queue dry"));
  std::stable_sort(progress.breaths.begin(), progress.breaths.end(),
                   [](const TBreath& a, const TBreath& b) { return a.at < b.at; });
  double frozen = 0;
  std::string between, frozenThread;
  for (std::size_t i = 1; i < progress.breaths.size(); ++i) {
    const double gap = Seconds(progress.breaths[i - 1].at, progress.breaths[i].at);
    if (gap <= frozen) continue;
    frozen = gap;
    between = progress.breaths[i - 1].what + " -> " + progress.breaths[i].what;
    frozenThread = progress.breaths[i].Since(progress.breaths[i - 1]);
  }
  // Where the longest unanswered stretch lies: the last breath before the event was posted and
  // the first after it was handled.
  std::string unansweredBetween, unansweredThread;
  if (!waits.empty()) {
    const auto longest = std::max_element(waits.begin(), waits.end(),
                                          [](const auto& a, const auto& b) { return a.seconds < b.seconds; });
    const auto answered =
        longest->posted + std::chrono::duration_cast<TClock::duration>(std::chrono::duration<double>(longest->seconds));
    const TBreath* before = nullptr;
    const TBreath* after = nullptr;
    for (const TBreath& b : progress.breaths) {
      if (b.at <= longest->posted) before = &b;
      if (b.at >= answered) {
        after = &b;
        break;
      }
    }
    unansweredBetween = (before != nullptr ? before->what : std::string("the command's start")) + " .. " +
                        (after != nullptr ? after->what : std::string("the command's end"));
    if (before != nullptr && after != nullptr) {
      // On the steady clock's own scale (a profiler's samples can be read on it).
      char at[80];
      std::snprintf(at, sizeof at, " (from %.6f to %.6f on the steady clock)",
                    std::chrono::duration<double>(before->at.time_since_epoch()).count(),
                    std::chrono::duration<double>(after->at.time_since_epoch()).count());
      unansweredThread = after->Since(*before) + at;
    }
  }
  TRow row{project,
           name,
           Seconds(start, end),
           TAnswerWatch::Longest(waits),
           TAnswerWatch::StretchesOver(waits, 0.2),
           TAnswerWatch::StretchesOver(waits, 0.5),
           unansweredBetween,
           frozen,
           between,
           progress.pieces,
           note};
  std::fprintf(stderr, "  %-40s %8.3f s  unanswered %7.3f s (%d > 0.2 s, %d > 0.5 s) {%s}  frozen %7.3f s  %s  [%s]\n",
               name.c_str(), row.seconds, row.unanswered, row.over02, row.over05, row.unansweredBetween.c_str(),
               row.frozen, row.pieces.empty() ? "" : row.pieces.front().c_str(), between.c_str());
  // The window's thread over either stretch: whether it worked, waited, or stood aside.
  std::fprintf(stderr, "      thread over the longest unanswered stretch's breaths: %s\n", unansweredThread.c_str());
  std::fprintf(stderr, "      thread over the longest stretch without a step: %s\n", frozenThread.c_str());
  std::fprintf(stderr, "      latest posting of an event after its time was taken: %.3f s\n", answers.LatePosting());
  if (!row.note.empty()) std::fprintf(stderr, "      %s\n", row.note.c_str());
  if (std::getenv("TX_SURVEY_PIECES") != nullptr)
    for (const std::string& piece : row.pieces) std::fprintf(stderr, "      piece: %s\n", piece.c_str());
  g_rows.push_back(row);
  txtest::Spin(20);
  return row;
}

// ---- The session ----

class TSession {
 public:
  TSession(const TProject& project, const fs::path& file) : project_(project), file_(file) {}

  void Run() {
    ResetShellFlags();
    ClearItemKinds();
    PreparedSettings settings;
    RecordingUserMessages messages;
    messages_ = &messages;
    TMainWinOptions options;
    options.Arguments = {QString::fromStdString(file_.string())};
    options.DisclaimerAnswer = [] { return static_cast<int>(mrOk); };
    options.SaveDialogAnswer = [this](const std::string&, const std::string&) { return saveAnswer_; };
    options.PrjDetailsAnswer = [](TPrjDetailsDlg&) { return static_cast<int>(QDialog::Accepted); };
    auto win = std::make_unique<TMainWin>(options);
    win_ = win.get();
    g_mainWindow = win_;
    win->resize(1200, 800);
    Time(project_.input, "Open (from the command line)", [&] {
      win->show();
      txtest::SpinUntil([] { return FirstActivationDone && Idle(); }, 600000);
    });
    std::fprintf(stderr, "  (%d items)\n", ItemList->Count());
    Commands();
    // Closing the program with changes: the changes saved.
    win_->SetPrjNotSaved(true);
    messages.QueueAnswers({mrYes, mrNo, mrNo});
    saveAnswer_ = (file_.parent_path() / "AtExit.txv").string();
    // The project has its name: Yes saves it over its file (a Save As would write AtExit.txv).
    const auto before = LastWritten(file_);
    const int items = ItemList->Count();
    fs::remove(saveAnswer_);
    Time(project_.input, "Exit with changes (Yes: save)", [&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w != win_ && w->isVisible() && qobject_cast<QDialog*>(w) == nullptr) w->close();
      win_->close();
    });
    NoteWritten(fs::exists(saveAnswer_) ? fs::path(saveAnswer_) : file_, before, items);
    txtest::Settle();
    win.reset();
    win_ = nullptr;
    g_mainWindow = nullptr;
    messages_ = nullptr;
    ClearItemKinds();
    ResetShellFlags();
  }

 private:
  static std::optional<fs::file_time_type> LastWritten(const fs::path& file) {
    std::error_code e;
    const auto t = fs::last_write_time(file, e);
    return e ? std::nullopt : std::optional<fs::file_time_type>(t);
  }
  // Whether the last command wrote the project of `items` items whole to `file` (written after
  // `before` when that is given): the row says so, and a failure is printed, as the figures of a command
  // that stopped before its write say nothing of the write.
  void NoteWritten(const fs::path& file, std::optional<fs::file_time_type> before, int items) {
    const auto at = LastWritten(file);
    std::string failure;
    if (!at)
      failure = "no file written: " + file.string();
    else if (before && *at <= *before)
      failure = "file not written again: " + file.string();
    else {
      std::ifstream in(file, std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      const std::string count = "{ITEM DATA [" + std::to_string(items) + " items] }";
      if (text.str().find(count) == std::string::npos || text.str().find("- END OF FILE -") == std::string::npos)
        failure = "not the whole project (" + count + ", the end line): " + file.string();
    }
    if (!failure.empty()) std::fprintf(stderr, "FAILURE: %s: %s\n", g_rows.back().command.c_str(), failure.c_str());
    std::string& note = g_rows.back().note;
    note += (note.empty() ? "" : "; ") +
            (failure.empty() ? std::to_string(fs::file_size(file)) + " bytes written to " + file.filename().string()
                             : "FAILED: " + failure);
  }

  void Trigger(const char* action) {
    QAction* a = win_->Action(action);
    if (a == nullptr) {
      std::fprintf(stderr, "no action %s\n", action);
      return;
    }
    a->trigger();
  }
  void T(const std::string& name, const std::function<void()>& command) { Time(project_.input, name, command); }
  void TAction(const std::string& name, const char* action) { T(name, [this, action] { Trigger(action); }); }

  // The sheet window of the item at index made the active one.
  void ShowItemAt(int index) {
    SendToMain(wmDisplayItemAt, index, 0);
    txtest::SpinUntil(Idle, 600000);
    txtest::Settle();
  }

  int FirstOfKind(TItemTypes kind) const {
    for (int i = 0; i < ItemList->Count(); ++i)
      if (ItemList->ItemAt(i)->What() == kind) return i;
    return -1;
  }

  void PrintActiveToPdf(const std::string& name, const fs::path& pdf) {
    SetPrintAsk({[](const std::string&) { return TPrintChoice::PdfFile; },
                 [pdf](const QString&) { return QString::fromStdString(pdf.string()); }});
    fs::remove(pdf);
    T(name, [this] { Trigger("acPrint"); });
    SetPrintAsk({});
    g_rows.back().note += fs::exists(pdf) ? std::to_string(fs::file_size(pdf)) + " bytes written" : "no file written";
  }

  void Commands() {
    const fs::path dir = file_.parent_path();
    // ---- Project menu and the project manager ----
    TAction("Project Details (OK, nothing changed)", "acPrjInfo");
    TAction("Project Manager (open)", "mnbPrjManager");
    TProjectManager* manager = win_->PrjManagerIfAny();
    if (manager != nullptr) {
      T("Project Manager refill", [&] { win_->PostToPrjManager(wmPrjMgrUpdate); });
      const int last = manager->List()->count() - 1;
      T("Project Manager select last line", [&] {
        manager->List()->setCurrentRow(last);
        SendToMain(wmDisplayItemAt, last, 0);
      });
      T("Project Manager double-click last line", [&] { manager->DblClick(); });
      T("Project Manager Copy", [&] { manager->CopyButton()->click(); });
      T("Project Manager Paste", [&] {
        if (manager->PasteButton()->isEnabled()) manager->PasteButton()->click();
      });
      // Numbers out of list order are made good by the next renumbering (the refill's, the
      // save's): two items changed places under the list, as no command leaves them.
      T("Renumber at the refill (items 1 and 2 out of order)", [&] {
        ItemList->Exchange(0, 1);
        win_->PostToPrjManager(wmPrjMgrUpdate);
      });
    }
    TAction("Project Summary", "mnpSummary");
    TAction("Print Project (the list)", "acPrtPrj");
    if (TViewer* list = TViewer::FindWithTag(PrintProjectTag)) {
      win_->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(list->Frame()));
      PrintActiveToPdf("Print Project to PDF", dir / "Project.pdf");
    }
    TAction("Tile All", "acTileAll");
    TAction("Window Tile", "acWindowTile");
    TAction("Window Cascade", "mnwCascade");
    TAction("Window Expand All", "mnwExpandAll");
    TAction("Configuration Fonts make larger", "mngFontInc");
    TAction("Configuration Fonts make smaller", "mngFontDec");
    TAction("Configuration theme 3", "puTheme3");
    // ---- The sheet menu on an item ----
    for (const auto& [kind, what] : {std::pair{StlBeam, "steel beam"}, std::pair{Stanch, "column"},
                                     std::pair{PTP, "text page"}}) {
      const int at = FirstOfKind(kind);
      if (at < 0) continue;
      ShowItemAt(at);
      const std::string of = std::string(" (") + what + ")";
      TAction("Sheet Edit" + of, "acEdit");
      ShowItemAt(at);
      if (kind == StlBeam) {
        TAction("Sheet Show Loads" + of, "acShowLoads");
        ShowItemAt(at);
        TAction("Sheet Steel check" + of, "acSteelChk");
        ShowItemAt(at);
        TAction("Sheet Loading diagram" + of, "acLoadDiag");
        ShowItemAt(at);
        TAction("Sheet BM and SF diagram" + of, "acBMSFDiag");
        ShowItemAt(at);
        TAction("Sheet Steel design" + of, "acShowStl");
        ShowItemAt(at);
      }
      PrintActiveToPdf("Sheet Print to PDF" + of, dir / ("Sheet " + std::string(what) + ".pdf"));
    }
    // ---- Cut (Yes) of item 3, as the project manager's Cut button sends it ----
    if (ItemList->Count() >= 3) {
      messages_->QueueAnswers({mrYes});  // "Delete item 3?": Yes
      T("Cut item 3 (Yes)", [&] { SendToMain(wmCutItem, 2); });
    }
    // ---- File menu ----
    win_->SetPrjNotSaved(true);
    TAction("Save", "acFileSave");
    ItemList->Exchange(0, 1);
    win_->SetPrjNotSaved(true);
    TAction("Save (items 1 and 2 out of order)", "acFileSave");
    AppSettings.QAINIFile = true;
    win_->SetPrjNotSaved(true);
    TAction("Save with the QA ini file", "acFileSave");
    AppSettings.QAINIFile = false;
    saveAnswer_ = (dir / "Other.txv").string();
    messages_->QueueAnswers({mrNo});  // "Change project name to ...": No
    fs::remove(saveAnswer_);
    TAction("Save As", "acFileSaveAs");
    NoteWritten(saveAnswer_, {}, ItemList->Count());
    saveAnswer_ = (dir / "Export.pvb").string();
    TAction("Export to XML", "acExportXML");
    win_->SetPrjNotSaved(true);
    messages_->QueueAnswers({mrNo});  // "Save changes?": No
    TAction("Close project (changes given up)", "acFileClose");
    // The project again for the exit.
    T("Open again (File Open)", [&] { win_->OpenFile(file_.string()); });
  }

  const TProject& project_;
  fs::path file_;
  TMainWin* win_ = nullptr;
  RecordingUserMessages* messages_ = nullptr;
  std::string saveAnswer_;
};

std::string PiecesText(const std::vector<std::string>& pieces) {
  if (pieces.empty()) return "no";
  std::string out = "yes: " + pieces.front();
  if (pieces.size() > 1) out += " (+" + std::to_string(pieces.size() - 1) + " more)";
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  txtest::SetUpSandboxEnvironment();
  // Offscreen unless a platform is named (tests/support/with-window-manager.sh runs the survey
  // on a virtual X screen under a window manager, where the window's answers are the X
  // server's).
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  std::vector<std::string> wanted(argv + 1, argv + argc);
  for (const TProject& project : Projects()) {
    if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), project.name) == wanted.end()) continue;
    std::fprintf(stderr, "%s: %s\n", project.name.c_str(), project.input.c_str());
    const fs::path file = WriteProject(project);
    TSession(project, file).Run();
  }
  std::printf(
      "| command | input | time (s) | longest unanswered (s) | stretches > 0.2 s | > 0.5 s | where | longest without "
      "a step (s) | between | progress shown |\n|---|---|---|---|---|---|---|---|---|---|\n");
  for (const TRow& row : g_rows)
    std::printf("| %s | %s | %.3f | %.3f | %d | %d | %s | %.3f | %s | %s%s |\n", row.command.c_str(), row.project.c_str(),
                row.seconds, row.unanswered, row.over02, row.over05, row.unansweredBetween.c_str(), row.frozen,
                row.frozenBetween.c_str(),
                PiecesText(row.pieces).c_str(),
                row.note.empty() ? "" : ("; " + row.note).c_str());
  return 0;
}
