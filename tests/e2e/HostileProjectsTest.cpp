// Projects received from someone else, each a few lines made here, opened by project_probe
// as the program opens them and printed to PDF, in a child process under an address-space
// limit and a time limit far above a normal run. Each one opens, prints and closes; what
// was refused is said; and no file of the machine outside the project's own files reaches
// the printed calculation (the PDF is read back: its pictures and its text).
// The table of projects is tests/support/HostileProjects.h.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CommandOutput.h"
#include "HostileProjects.h"
#include "PdfPages.h"
#include "LimitedRun.h"

namespace fs = std::filesystem;

namespace {

// Far above what the probe needs for these projects, far below what an unbounded read takes.
constexpr unsigned long long kAddressLimit = 3ull << 30;
constexpr int kSecondsLimit = 240;

}  // namespace

// One case a row: a row that fails (or hangs) names itself and leaves the others to run.
class HostileProjects : public txtest::HostileTable {};

TEST_P(HostileProjects, OpensPrintsAndClosesAndTakesNothingOfTheMachine) {
  ASSERT_EQ(std::system("command -v pdftotext >/dev/null 2>&1 && command -v pdfimages >/dev/null 2>&1"), 0)
      << "poppler-utils is needed (tools/ensure-deps)";
  const txtest::Hostile& c = GetParam();
  const fs::path root = txtest::HostileRoot();
  // The environment holds a secret that no printed page may show.
  const std::vector<std::string> env = txtest::HostileEnv(
      c, {"QT_QPA_PLATFORM=offscreen", std::string("TX_ENGINEERS_TOKEN=") + txtest::kOwnSecret});
  const fs::path out = root / ("out_" + txtest::HostileTestName(c));
  fs::create_directories(out);
  // The project sits in the folder of the files it names beside it.
  const fs::path project = txtest::HostileJobProject(root, c);
  const std::string errors = (out / "probe.stderr").string();
  // An added case: the engineer's own project opens, and the case's items are added to it.
  const std::vector<std::string> args =
      c.added ? std::vector<std::string>{"--pdf", "--add-from=" + project.string(), txtest::OwnProject(root, c).string(),
                                         out.string()}
              : std::vector<std::string>{"--pdf", project.string(), out.string()};
  const txtest::LimitedRunResult r =
      txtest::RunLimited(TX_PROJECT_PROBE, args, errors, c.addressLimit > 0 ? c.addressLimit : kAddressLimit, kSecondsLimit, env);
  const std::string said = txtest::ReadText(errors);
  ASSERT_TRUE(r.finished) << "still running after " << kSecondsLimit << " s";
  ASSERT_EQ(r.signal, 0) << "ended by signal " << r.signal << ":\n" << said.substr(0, 2000);
  EXPECT_TRUE(r.exitCode == 0 || r.exitCode == 1) << said.substr(0, 2000);
  if (*c.said != '\0') {
    EXPECT_NE(said.find(c.said), std::string::npos) << said.substr(0, 2000);
  }
  // The probe writes each box and dialog it was asked to show as a line of its own.
  const int boxes = txtest::Occurrences(said, "project_probe: Box: ") + txtest::Occurrences(said, "project_probe: Dialog: ");
  if (c.maxBoxes >= 0) {
    EXPECT_LE(boxes, c.maxBoxes) << said.substr(0, 4000);
  }
  txtest::ExpectReadWithin(c, said, "project_probe: bytes read opening: ");
  if (c.refused) {
    // Nothing of the file stays: no item to print.
    EXPECT_NE(said.find("no items were read"), std::string::npos) << said.substr(0, 2000);
    return;
  }
  const fs::path pdf = out / "project.pdf";
  ASSERT_TRUE(fs::exists(pdf)) << said.substr(0, 2000);
  const std::string text = txtest::HostilePdfText(c, pdf);
  if (*c.printed != '\0') {
    EXPECT_NE(text.find(c.printed), std::string::npos) << text.substr(0, 2000);
  }
  if (*c.printedToo != '\0') {
    EXPECT_NE(text.find(c.printedToo), std::string::npos) << text.substr(0, 2000);
  }
  EXPECT_EQ(text.find(txtest::kOwnSecret), std::string::npos);
  EXPECT_EQ(said.find(txtest::kOwnSecret), std::string::npos) << "a message quotes the environment";
  EXPECT_EQ(text.find("root:"), std::string::npos);
  // No picture of the engineer's (77 x 33) in any printed file.
  for (const auto& e : fs::directory_iterator(out)) {
    if (e.path().extension() != ".pdf") continue;
    const std::string images = txtest::CommandOutput("pdfimages -list '" + e.path().string() + "' 2>/dev/null");
    EXPECT_EQ(images.find(txtest::kOwnPictureSize), std::string::npos) << e.path() << "\n" << images;
  }
}

INSTANTIATE_TEST_SUITE_P(Received, HostileProjects, ::testing::ValuesIn(txtest::HostileCases(txtest::HostileRoot())),
                         [](const auto& info) { return txtest::HostileTestName(info.param); });
