// A run under a file-size limit (`ulimit -f`, which a full disk acts like): a write past the
// limit raises SIGXFSZ, whose default action ended project_probe (and the program) in the
// middle of its save, without a word. Both now ignore the signal at start, so the write
// fails with "File too large", the save says so and the file it would have replaced stays
// whole. The probe runs as a child process with the signal's default action restored, as a
// shell gives it.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ProbeRun.h"
#include "TestEnvironment.h"

namespace fs = std::filesystem;

namespace {

// Runs project_probe on project into out under a file-size limit of `limit` bytes; its
// wait status. Its errors go to out + ".stderr".
int ProbeUnderFileSizeLimit(const fs::path& project, const fs::path& out, rlim_t limit) {
  const std::string errors = out.string() + ".stderr";
  const pid_t child = ::fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_DFL);
    const int fd = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) ::dup2(fd, 2);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    rlimit r{};
    ::getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = limit;
    ::setrlimit(RLIMIT_FSIZE, &r);
    ::execl(TX_PROJECT_PROBE, TX_PROJECT_PROBE, project.c_str(), out.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

}  // namespace

TEST(FileSizeLimit, ASaveUnderTheLimitFailsAndSaysSoInsteadOfEndingTheProgram) {
  const fs::path dir = txtest::MakeTempDir("file_size_limit");
  const fs::path sample = fs::path(TX_SOURCE_DIR) / "data";
  fs::copy_file(sample / "Sample.txv", dir / "Sample.txv");
  fs::copy_file(sample / "SampleSketch.txt", dir / "SampleSketch.txt");
  const std::string project = txtest::ReadFileBytes(dir / "Sample.txv");
  ASSERT_GT(project.size(), 4096u);
  // The probe saves the project again into out: a file of that name is there already.
  fs::create_directories(dir / "out");
  const std::string old = "old project\r\n";
  txtest::WriteFileBytes(dir / "out" / "Sample.txv", old);

  const int status = ProbeUnderFileSizeLimit(dir / "Sample.txv", dir / "out", 4096);
  ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  const std::string told = txtest::ReadText(fs::path((dir / "out").string() + ".stderr"));
  EXPECT_TRUE(txtest::Has(told, "Project not saved")) << told;
  EXPECT_TRUE(txtest::Has(told, "File too large")) << told;
  // The file the save would have replaced is whole, and its backup holds it too.
  EXPECT_EQ(txtest::ReadFileBytes(dir / "out" / "Sample.txv"), old);
  EXPECT_EQ(txtest::ReadFileBytes(dir / "out" / "Sample.~xv"), old);
  for (const auto& e : fs::directory_iterator(dir / "out"))
    EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
}
