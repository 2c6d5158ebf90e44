// Reading a project of 500 items through the line queue and the dispatcher, as the idle
// pump feeds it: the file is read into the queue, then every line is taken and dispatched
// (item headers create items through the factory, the items take their lines, the end
// line queues the finishing commands, which run too).
#include <QCoreApplication>
#include <QEventLoop>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/UserMessages.h"
#include "core/items/ItemFactory.h"
#include "core/items/ItemList.h"
#include "core/model/BaseItem.h"
#include "core/queue/LineQueue.h"
#include "shell/LineDispatcher.h"
#include "shell/LinePump.h"
#include "shell/ShellHost.h"
#include "shell/gui/IdlePump.h"

namespace {
// A plain item that takes its "k" lines, as a real item takes its own.
class TBenchItem : public TBaseItem {
 public:
  TBenchItem(TItemTypes kind, int id, int wn, TWinOps op) : TBaseItem(kind, id, wn, op) {}
  double Value = 0.0;
  std::string Name;
  void Process(std::string& s) override {
    if (s.size() < 2 || s[0] != 'k') return;
    if (s[1] == 'v')
      Value = ValueFloat(s);
    else if (s[1] == 'n')
      Name = ValueText(s);
    else
      return;
    s.clear();
  }
};

std::string WriteProject(int items) {
  const auto path = std::filesystem::temp_directory_path() / "tx7_bench_project_read.txv";
  std::ofstream out(path, std::ios::binary);
  out << "\xf7Torvex 7 project file\r\n\xe0Project started = 14 Dec 2026 AB\r\n";
  for (int i = 1; i <= items; ++i) {
    out << "Item " << i << "=L\r\n";
    out << "kn = Item number " << i << " {a comment}\r\n";
    for (int k = 0; k < 8; ++k) out << "kv = " << (i * 0.25 + k) << "\r\n";
  }
  out << "-\r\n";
  return path.string();
}

// What a read needs around it, for the length of one benchmark: the project file of n items,
// a quiet message sink, the bench item kind, the line queue, the item list and the
// dispatcher fed by a pump.
struct ReadScope {
  explicit ReadScope(int items) : file(WriteProject(items)) {
    SetUserMessages(&quiet);
    RegisterItemKind(LoadsOnly, [](TItemTypes kind, int id, int wn, TWinOps op) -> std::unique_ptr<TBaseItem> {
      return std::make_unique<TBenchItem>(kind, id, wn, op);
    });
    CreateQueue();
    CreateItemList();
  }
  ~ReadScope() {
    FreeItemList();
    FreeQueue();
    ClearItemKinds();
    SetUserMessages(nullptr);
    std::remove(file.c_str());
  }
  ReadScope(const ReadScope&) = delete;
  ReadScope& operator=(const ReadScope&) = delete;

  const std::string file;
  HeadlessUserMessages quiet;
  IShellHost host;
  TLineDispatcher dispatcher{host};
  TLinePump pump{[this] { dispatcher.ProcessQueuedLine(); }};
};

void BM_ReadProjectThroughQueue(benchmark::State& state) {
  const int items = static_cast<int>(state.range(0));
  ReadScope scope(items);
  const std::string& file = scope.file;
  TLinePump& pump = scope.pump;
  int lines = 0;
  for (auto _ : state) {
    QueueFile(file, " project file");
    lines = static_cast<int>(QueueCount());
    pump.Pump(1 << 30);
    if (ItemList->Count() != items) {
      state.SkipWithError("not every item was read");
      break;
    }
  }
  state.counters["items"] = items;
  state.counters["lines"] = lines;
  state.counters["lines/s"] = benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ReadProjectThroughQueue)->Arg(500)->Unit(benchmark::kMillisecond);

// The same read as the running program does it: one line per pass of the Qt event loop,
// armed by the idle pump, until the queue is empty.
void BM_ReadProjectThroughIdlePump(benchmark::State& state) {
  static int argc = 1;
  static char name[] = "bench";
  static char* argv[] = {name, nullptr};
  static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
  (void)app;
  const int items = static_cast<int>(state.range(0));
  ReadScope scope(items);
  const std::string& file = scope.file;
  TLinePump& pump = scope.pump;
  QEventLoop loop;
  IdlePump idle(pump, [&] {
    if (QueueSkipBlanks() == 0) loop.quit();
  });
  for (auto _ : state) {
    QueueFile(file, " project file");
    idle.Arm();
    loop.exec();
    if (ItemList->Count() != items) {
      state.SkipWithError("not every item was read");
      break;
    }
  }
  state.counters["items"] = items;
}
BENCHMARK(BM_ReadProjectThroughIdlePump)->Arg(500)->Unit(benchmark::kMillisecond);

// Opening a large project headless: the file read through the queue, then the numbering that
// the project manager's refill and each writer (project file, QA, XML) run on the list. The
// "per item" counter is the time an item; it stays flat from 2,000 to 10,000 items when
// opening is linear in the items.
void BM_OpenLargeProject(benchmark::State& state) {
  const int items = static_cast<int>(state.range(0));
  ReadScope scope(items);
  const std::string& file = scope.file;
  TLinePump& pump = scope.pump;
  for (auto _ : state) {
    QueueFile(file, " project file");
    pump.Pump(1 << 30);
    for (int k = 0; k < 3; ++k) ItemList->Renumber();
    if (ItemList->Count() != items) {
      state.SkipWithError("not every item was read");
      break;
    }
  }
  state.counters["items"] = items;
  state.counters["per item"] = benchmark::Counter(static_cast<double>(items),
                                                  benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_OpenLargeProject)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);
}  // namespace
