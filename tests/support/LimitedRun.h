#pragma once
// Running a program as a child under an address-space limit (setrlimit RLIMIT_AS in the
// child before exec) and a time limit: a program that grows without bound ends with an
// allocation failure instead of taking the machine, and one that hangs is ended. The time
// limit is a guard far above any normal run, never a measurement.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace txtest {

struct LimitedRunResult {
  bool finished = false;  // false: ended at the time limit
  int exitCode = -1;      // the exit status when it exited
  int signal = 0;         // the signal that ended it, if one did
};

// Runs program with args; its standard error goes to stderrFile; env entries ("NAME=value")
// are added to the child's environment.
inline LimitedRunResult RunLimited(const std::string& program, const std::vector<std::string>& args,
                                   const std::string& stderrFile, unsigned long long addressBytes, int seconds,
                                   const std::vector<std::string>& env = {}) {
  LimitedRunResult r;
  const pid_t pid = fork();
  if (pid == 0) {
    const rlimit limit{addressBytes, addressBytes};
    setrlimit(RLIMIT_AS, &limit);
    const int fd = open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
      dup2(fd, 2);
      dup2(fd, 1);
    }
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  if (pid < 0) return r;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  int status = 0;
  for (;;) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return r;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  r.finished = true;
  if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
  return r;
}

}  // namespace txtest
