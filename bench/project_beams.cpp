// Opening, analysing and saving a project of beams as the program does: the file read into
// the line queue, every line dispatched (items made by the item factory, each beam
// analysed when its lines are in), the posted messages handled, then the project saved.
// The seeded project of tests/beam/item/ManyBeamsProject.h: loads-only beams, every fifth
// a steel beam checking a section and every tenth a timber beam. Compare 500 beams with 3
// for the cost of a beam beyond the fixed cost of a project.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/UserMessages.h"
#include "core/items/ItemList.h"
#include "core/model/DesignData.h"
#include "core/queue/LineQueue.h"
#include "core/script/ScriptEngine.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageDispatcher.h"
#include "platform/codec/Win1252.h"
#include "platform/text/TextLines.h"
#include "shell/ItemDataAnswers.h"
#include "shell/LineDispatcher.h"
#include "shell/LinePump.h"
#include "shell/ProjectOptions.h"
#include "shell/ShellHost.h"
#include "shell/gui/SharedStateSetup.h"
#include "steel/SteelFileReader.h"
#include "tests/beam/item/ManyBeamsProject.h"

namespace fs = std::filesystem;

namespace {

class BenchHost : public IShellHost {
 public:
  std::string PrjFileName() const override { return name_; }
  void SetPrjFileName(const std::string& n) override { name_ = n; }
  void ReadPrjOptionLine(std::string& s) override { ::ReadPrjOptionLine(s); }

 private:
  std::string name_;
};

// The program's model as project_probe sets it up, once.
void SetUpProgram() {
  static bool done = false;
  if (done) return;
  done = true;
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "bench_project_beams";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  static HeadlessUserMessages quiet;
  SetUserMessages(&quiet);
  static txp::MessageDispatcher mainWindow;
  SetMainWindow(&mainWindow);
  InstallItemDataAnswers(mainWindow);
  mainWindow.SetHandler(wmItemAreaWidth, [](txp::TMsgParam, txp::TMsgParam) -> txp::TMsgResult { return 800; });
  mainWindow.SetHandler(wmItemAreaHeight, [](txp::TMsgParam, txp::TMsgParam) -> txp::TMsgResult { return 600; });
  InstallProgramModel();
  SetVersionInfo();
  CreateDefaultData();
  CreateQueue();
  // The steel section catalogue the build puts beside the programs.
  const fs::path steel = fs::read_symlink("/proc/self/exe").parent_path() / "UKSteel.dta";
  std::string steelFile = steel.string();
  if (fs::exists(steel)) ReadSteelFile(steelFile);
}

void BM_OpenAnalyseSaveProject(benchmark::State& state) {
  SetUpProgram();
  const int beams = static_cast<int>(state.range(0));
  const fs::path dir = fs::temp_directory_path() / ("tx7_bench_project_beams_" + std::to_string(beams));
  fs::create_directories(dir);
  const fs::path project = dir / "Beams.txv";
  {
    std::ofstream f(project, std::ios::binary);
    f << txp::EncodeWin1252(txp::JoinTextLines(txtest::ManyBeamsProject(beams)));
  }
  const fs::path saved = dir / "Saved.txv";
  for (auto _ : state) {
    CreateItemList();
    BenchHost host;
    TLineDispatcher dispatcher(host);
    TLinePump pump([&dispatcher] { dispatcher.ProcessQueuedLine(); });
    dispatcher.OpenFile(project.string());
    for (int pass = 0; pass < 100000; ++pass) {
      const int lines = pump.Pump(1000);
      const int posted = txp::PumpPostedMessages();
      if (lines == 0 && posted == 0) break;
    }
    if (ItemList->Count() != beams) {
      state.SkipWithError("not every beam was read");
      FreeItemList();
      break;
    }
    if (ItemList->SaveTo(saved.string()) != mrOk) {
      state.SkipWithError("the project was not saved");
      FreeItemList();
      break;
    }
    FreeItemList();
  }
  state.counters["beams"] = beams;
  state.counters["per beam"] =
      benchmark::Counter(static_cast<double>(beams), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  fs::remove_all(dir);
}
BENCHMARK(BM_OpenAnalyseSaveProject)->Arg(3)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
