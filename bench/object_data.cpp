// A received object data file of seven objects of 71 MB (505 MB, inside the limits of 72 MB
// an object and 512 MB a file), made once in the temporary folder: what opening a project of
// its seven pages costs (each page finds its stream: the file's directory alone), against
// reading and taking apart the whole file as opening did before; and reading one object at
// its use.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/compound/CompoundFile.h"
#include "sheets/pages/ObjectContent.h"
#include "sheets/pages/ObjectStore.h"

namespace fs = std::filesystem;

namespace {

constexpr int kObjects = 7;

const std::string& DataFile() {
  static const std::string file = [] {
    const fs::path path = fs::temp_directory_path() / "tx_bench_seven_objects.OLE";
    if (!fs::exists(path)) {
      std::string problem;
      for (int n = 1; n <= kObjects; ++n) {
        // One object at a time: the file grows by one stream a write.
        const std::string image =
            BuildFileObjectImage("part.bin", std::string(std::size_t{71} << 20, static_cast<char>('a' + n)), problem);
        WriteStoredObjects(path.string(), {{n, WriteObjectStream(1, image)}}, problem);
      }
    }
    return path.string();
  }();
  return file;
}

// Each of the seven pages finds its stream, as a project's opening does now.
void BM_OpeningFindsEachStream(benchmark::State& state) {
  const std::string& file = DataFile();
  for (auto _ : state) {
    for (int n = 1; n <= kObjects; ++n) {
      std::uint64_t size = 0;
      std::string problem;
      benchmark::DoNotOptimize(StoredObjectSize(file, n, size, problem));
    }
  }
}
BENCHMARK(BM_OpeningFindsEachStream)->Unit(benchmark::kMillisecond);

// The whole file read and taken apart once, as every opening did before.
void BM_WholeFileReadOnce(benchmark::State& state) {
  const std::string& file = DataFile();
  for (auto _ : state) {
    txp::TCompoundFile whole;
    benchmark::DoNotOptimize(txp::LoadCompound(file, whole));
  }
}
BENCHMARK(BM_WholeFileReadOnce)->Unit(benchmark::kMillisecond)->Iterations(2);

// One object read at its use.
void BM_OneObjectRead(benchmark::State& state) {
  const std::string& file = DataFile();
  for (auto _ : state) {
    std::string bytes, problem;
    benchmark::DoNotOptimize(ReadStoredObject(file, 4, bytes, problem));
  }
}
BENCHMARK(BM_OneObjectRead)->Unit(benchmark::kMillisecond);

}  // namespace
