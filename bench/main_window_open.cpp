// Opening a large project of every member kind (tests/support/MixedProject.h: the sample
// project's eight items repeated) in the program itself, against the headless open of the
// same file. "program": torvex in its own main window on the offscreen platform, unattended
// (TX_AUTO_CLOSE=1: it closes once the project has been read and designed). "headless":
// project_probe, which reads, designs, writes every sheet and saves the project through the
// same line queue and dispatcher without the windows. Both are timed from start to exit, so
// the 8-item runs give the fixed cost of starting a program; the time an item is the
// difference. The ratio of the two at 2,000 items is the figure to watch, and the time an
// item should not grow with the project.
//
// Run from the build folder:  bin/bench_main_window_open  (TX_BENCH_PROGRAMS=<other bin folder>
// times another build's programs on the same files).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/codec/Win1252.h"
#include "platform/text/TextLines.h"
#include "tests/support/MixedProject.h"

namespace fs = std::filesystem;

namespace {

// The folder of torvex, project_probe and Sample.txv: beside this program, or
// TX_BENCH_PROGRAMS (another build's bin folder, to compare two builds).
fs::path ProgramFolder() {
  if (const char* other = std::getenv("TX_BENCH_PROGRAMS"); other != nullptr && *other != '\0') return other;
  return fs::read_symlink("/proc/self/exe").parent_path();
}

// The project of the given number of items, written once into its own folder.
fs::path MixedProjectFile(int items) {
  const fs::path dir = fs::temp_directory_path() / ("tx7_bench_open_" + std::to_string(items));
  const fs::path file = dir / "Mixed.txv";
  if (fs::exists(file)) return file;
  fs::create_directories(dir);
  std::ifstream in(ProgramFolder() / "Sample.txv", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  const auto lines = txtest::MixedProject(txp::SplitTextLines(txp::DecodeWin1252(s.str())), items);
  std::ofstream out(file, std::ios::binary);
  out << txp::EncodeWin1252(txp::JoinTextLines(lines));
  return file;
}

struct TRun {
  double Seconds = 0;
  bool Ok = false;
};

// A command run with the settings, registry and folders of a fresh user in a scratch folder:
// its wall time and whether it exited 0.
TRun TimedRun(const std::string& command) {
  const fs::path home = fs::temp_directory_path() / "tx7_bench_open_home";
  fs::remove_all(home);
  fs::create_directories(home / "config");
  fs::create_directories(home / "data");
  fs::create_directories(home / "registry");
  const std::string env = "HOME=\"" + home.string() + "\" XDG_CONFIG_HOME=\"" + (home / "config").string() +
                          "\" XDG_DATA_HOME=\"" + (home / "data").string() + "\" TX_REGISTRY_DIR=\"" +
                          (home / "registry").string() + "\" QT_QPA_PLATFORM=offscreen ";
  const auto start = std::chrono::steady_clock::now();
  const int rc = std::system((env + command + " > /dev/null 2>&1").c_str());
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return {took.count(), rc == 0};
}

void Report(benchmark::State& state, int items, double seconds) {
  state.SetIterationTime(seconds);
  state.counters["items"] = items;
}

void BM_OpenInProgram(benchmark::State& state) {
  const int items = static_cast<int>(state.range(0));
  const fs::path file = MixedProjectFile(items);
  const std::string cmd = "TX_AUTO_CLOSE=1 \"" + (ProgramFolder() / "torvex").string() + "\" \"" + file.string() + "\"";
  for (auto _ : state) {
    const TRun run = TimedRun(cmd);
    if (!run.Ok) {
      state.SkipWithError("the program failed");
      break;
    }
    Report(state, items, run.Seconds);
  }
}

void BM_OpenHeadless(benchmark::State& state) {
  const int items = static_cast<int>(state.range(0));
  const fs::path file = MixedProjectFile(items);
  const fs::path out = file.parent_path() / "probe";
  const std::string cmd =
      "\"" + (ProgramFolder() / "project_probe").string() + "\" \"" + file.string() + "\" \"" + out.string() + "\"";
  for (auto _ : state) {
    fs::remove_all(out);
    // The probe exits 1 when the project shows a message; the time is kept all the same.
    Report(state, items, TimedRun(cmd).Seconds);
  }
}

BENCHMARK(BM_OpenInProgram)->Arg(8)->Arg(200)->Arg(1000)->Arg(2000)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenHeadless)->Arg(8)->Arg(200)->Arg(1000)->Arg(2000)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
