// Starting the program on the sample project (data/Sample.txv) until its first frame is
// shown, against the floor of a bare Qt Widgets main window with a menu bar, side by side in
// one run on the offscreen platform. Each side is a program launched from the command line
// and timed from start to exit: "program" is torvex run unattended (TX_AUTO_CLOSE=1: it
// closes at the first idle pass after the project has been read, designed and its windows
// shown), "bare" is bare_main_window (bench/programs/), which closes at the first idle pass
// after its window has been shown. Both pay for starting a process, the Qt application and
// closing; the program also reads its settings and data files and saves its settings as it
// closes. The ratio program/bare (medians of the wall times) is the figure to watch; the
// processor times (user + system, which a loaded machine stretches less) are given beside.
//
// Run from the build folder:  bin/bench_startup_sample
// TX_BENCH_BEFORE=<another build's bin folder> also times that build's torvex on the same
// sample in the same iterations ("before" and its ratio), to compare two builds.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

struct TRun {
  double Wall = -1;  // seconds; negative when the command did not exit 0
  double Cpu = 0;    // user + system seconds of the command and its shell
};

double ChildrenCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_CHILDREN, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The scratch folder of this run's own (another run of the benchmark may be going on beside it).
fs::path ScratchHome() { return fs::temp_directory_path() / ("tx7_bench_startup_home." + std::to_string(getpid())); }

// The command's times with the settings, registry and folders of a fresh user in the scratch
// folder.
TRun TimedRun(const std::string& command) {
  const fs::path home = ScratchHome();
  fs::remove_all(home);
  for (const char* sub : {"config", "data", "registry", "runtime"}) fs::create_directories(home / sub);
  fs::permissions(home / "runtime", fs::perms::owner_all, fs::perm_options::replace);
  const std::string env = "HOME=\"" + home.string() + "\" XDG_CONFIG_HOME=\"" + (home / "config").string() +
                          "\" XDG_DATA_HOME=\"" + (home / "data").string() + "\" XDG_RUNTIME_DIR=\"" +
                          (home / "runtime").string() + "\" TX_REGISTRY_DIR=\"" + (home / "registry").string() +
                          "\" QT_QPA_PLATFORM=offscreen ";
  const double cpuBefore = ChildrenCpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  const int rc = std::system((env + command + " > /dev/null 2>&1").c_str());
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return {rc == 0 ? took.count() : -1.0, ChildrenCpuSeconds() - cpuBefore};
}

std::string ProgramOnSample(const fs::path& bin) {
  return "TX_AUTO_CLOSE=1 \"" + (bin / "torvex").string() + "\" \"" + (bin / "Sample.txv").string() + "\"";
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Each iteration runs the bare window, this build's program and (when asked) the other
// build's program one after the other, so that all sides see the same load on the machine.
// The iteration's time is the program's; the counters are the medians in milliseconds.
void BM_SampleStartupAgainstBareWindow(benchmark::State& state) {
  const fs::path bin = ProgramFolder();
  const std::string bare = "\"" + (bin / "bare_main_window").string() + "\"";
  const std::string program = ProgramOnSample(bin);
  const char* beforeBin = std::getenv("TX_BENCH_BEFORE");
  const bool withBefore = beforeBin != nullptr && *beforeBin != '\0';
  const std::string before = withBefore ? ProgramOnSample(beforeBin) : std::string();
  // One unmeasured run of each warms the file cache.
  TimedRun(bare);
  TimedRun(program);
  if (withBefore) TimedRun(before);
  std::vector<double> times[3], cpus[3];  // bare, program, before
  for (auto _ : state) {
    const TRun runs[3] = {TimedRun(bare), TimedRun(program), withBefore ? TimedRun(before) : TRun{0, 0}};
    if (runs[0].Wall < 0 || runs[1].Wall < 0 || runs[2].Wall < 0) {
      state.SkipWithError("a program failed");
      break;
    }
    for (int i = 0; i < 3; ++i) {
      times[i].push_back(runs[i].Wall);
      cpus[i].push_back(runs[i].Cpu);
    }
    state.SetIterationTime(runs[1].Wall);
  }
  fs::remove_all(ScratchHome());
  const char* names[3] = {"bare", "program", "before"};
  const double bareMs = Median(times[0]) * 1000, bareCpuMs = Median(cpus[0]) * 1000;
  for (int i = 0; i < (withBefore ? 3 : 2); ++i) {
    const double ms = Median(times[i]) * 1000, cpuMs = Median(cpus[i]) * 1000;
    state.counters[std::string(names[i]) + "_ms"] = ms;
    state.counters[std::string(names[i]) + "_cpu_ms"] = cpuMs;
    if (i == 0) continue;
    const std::string prefix = i == 1 ? "" : "before_";
    state.counters[prefix + "ratio"] = bareMs > 0 ? ms / bareMs : 0;
    state.counters[prefix + "cpu_ratio"] = bareCpuMs > 0 ? cpuMs / bareCpuMs : 0;
  }
}

BENCHMARK(BM_SampleStartupAgainstBareWindow)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
