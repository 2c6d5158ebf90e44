// A received project whose data file holds several large objects, each inside the limits
// (72 MB an object, 512 MB a file) and together larger than the pages' memory budget, opened,
// printed and saved by project_probe in a child process under an address-space limit far
// below what every object held at once would take. The opening reads no object; a print
// reads each object at most once, from the data file's bytes of that object alone; the
// printed pages name each object; the saved data file holds every stream byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "CompoundSearch.h"
#include "HostileProjects.h"
#include "LimitedRun.h"
#include "PdfPages.h"
#include "ProbeRun.h"
#include "TestEnvironment.h"
#include "sheets/pages/ObjectContent.h"
#include "sheets/pages/ObjectStore.h"

namespace fs = std::filesystem;

namespace {

constexpr int kObjects = 6;
constexpr std::size_t kObjectBytes = std::size_t{20} << 20;
// One object read takes twice its size for a moment: the budget holds one at a time, the
// objects together take six times it.
constexpr int kBudgetMB = 48;
// Far above what the probe takes with one object held, below what it took holding every
// object and the data file read whole besides.
constexpr unsigned long long kAddressLimit = 3ull << 29;  // 1.5 GB
constexpr int kSecondsLimit = 240;

// The stream of object n: a file of its own bytes (n in every byte, a name at each end).
std::string ObjectStream(int n) {
  std::string data(kObjectBytes, static_cast<char>('a' + n));
  const std::string mark = "part" + std::to_string(n);
  data.replace(0, mark.size(), mark);
  data.replace(data.size() - mark.size(), mark.size(), mark);
  std::string problem;
  return WriteObjectStream(1, BuildFileObjectImage("part" + std::to_string(n) + ".bin", data, problem));
}

}  // namespace

TEST(ObjectDataOneBudget, LargeObjectsOpenPrintAndSaveWithEachReadOncePerPrint) {
  const fs::path dir = txtest::MakeTempDir("object_budget");
  std::map<int, std::string> streams;
  for (int n = 1; n <= kObjects; ++n) streams[n] = ObjectStream(n);
  std::string problem;
  ASSERT_TRUE(WriteStoredObjects((dir / "Job.OLE").string(), streams, problem)) << problem;
  const std::uint64_t total = std::accumulate(streams.begin(), streams.end(), std::uint64_t{0},
                                              [](std::uint64_t t, const auto& s) { return t + s.second.size(); });
  std::vector<std::string> lines = txtest::ProjectHeader("total");
  for (const std::string& l : txtest::ObjectPages(kObjects)) lines.push_back(l);
  lines.push_back("-");
  txtest::WriteProject(dir / "Job.txv", lines);

  const fs::path out = dir / "out";
  fs::create_directories(out);
  const std::string errors = (dir / "probe.stderr").string();
  const txtest::LimitedRunResult r =
      txtest::RunLimited(TX_PROJECT_PROBE, {"--pdf", "--project-pdf", (dir / "Job.txv").string(), out.string()},
                         errors, kAddressLimit, kSecondsLimit,
                         {"QT_QPA_PLATFORM=offscreen", "TX_PAGE_MEMORY_MB=" + std::to_string(kBudgetMB)});
  const std::string said = txtest::ReadText(errors);
  ASSERT_TRUE(r.finished) << "still running after " << kSecondsLimit << " s";
  ASSERT_EQ(r.signal, 0) << said.substr(0, 2000);
  EXPECT_EQ(r.exitCode, 0) << said.substr(0, 2000);
  EXPECT_EQ(said.find("bad_alloc"), std::string::npos) << said.substr(0, 2000);

  // Reads counted, never timed: the opening takes no object; the print at most each once,
  // and nothing of the data file through read() (a whole file read per page would show
  // there, as would a second reading of any object in the count of the data read).
  EXPECT_EQ(txtest::ValueAfter(said, "project_probe: object data read opening: "), 0) << said;
  const long long printedObjects = txtest::ValueAfter(said, "project_probe: object data read printing: ");
  EXPECT_GE(printedObjects, 0) << said;
  EXPECT_LE(static_cast<std::uint64_t>(printedObjects), total) << said;
  const long long printedRead = txtest::ValueAfter(said, "project_probe: bytes read printing: ");
  EXPECT_GE(printedRead, 0) << said;
  EXPECT_LT(static_cast<std::uint64_t>(printedRead), kObjectBytes) << said;

  const std::string text = txtest::PdfText(out / "project.pdf");
  for (int n = 1; n <= kObjects; ++n)
    EXPECT_NE(text.find("part" + std::to_string(n) + ".bin"), std::string::npos) << n << "\n" << text.substr(0, 2000);

  // Saved beside the project the probe wrote: every stream as it was, read by the tests' own
  // reader of compound files.
  ASSERT_TRUE(fs::exists(out / "Job.OLE")) << said;
  const std::string savedBytes = txtest::ReadFileBytes(out / "Job.OLE");
  const txtest::SearchReader saved(savedBytes);
  for (const auto& [n, bytes] : streams) {
    const std::uint32_t at = saved.Find(0, std::to_string(n));
    ASSERT_NE(at, txtest::kSearchNone) << n;
    EXPECT_TRUE(saved.Bytes(at) == bytes) << "stream " << n << " changed";
  }
}
