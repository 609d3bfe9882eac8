/*
 * Forks and execs a program, then collects how it ended, with a pipe that carries back the failing
 * step when the program never got to run. A pid from StartChild has to go to WaitForChild, which
 * reaps it; KillChild just sends the signal. MakeKeyPipe changes the SIGPIPE handling of the whole
 * process, and StartChild undoes that in the child.
 */
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>

#include "tests/support/child_process.h"

namespace exam_test {

namespace {

// In the child between fork and exec only async-signal-safe calls are allowed: no allocation,
// no stdio. A failure is told to the parent as an errno and a step through a pipe.
[[noreturn]] void FailInChild(int report, int step) {
  // errno is copied here first, since the write below may change it.
  const int message[2] = {step, errno};
  (void)!write(report, message, sizeof message);
  _exit(127);
}

// Indexed by the step given to FailInChild, so the order must follow the calls in StartChild: a
// failed chdir reports 4, "change to the working directory".
const char* const kSteps[] = {
    "open /dev/null",        "create the standard output file", "create the standard error file",
    "set up standard input", "change to the working directory", "set the file size limit",
    "execute the program"};

}  // namespace

pid_t StartChild(const ChildLaunch& launch, std::string& error) {
  // Everything the child needs is made before the fork.
  std::vector<std::string> environment = launch.environment;
  // These pointers lead into the strings of `environment`, which must not change from here until
  // the exec; execve finds the end of the list by the null.
  std::vector<char*> envp;
  envp.reserve(environment.size() + 1);
  for (auto& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::vector<std::string> words = launch.arguments;
  words.insert(words.begin(), launch.program);
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const std::string out = launch.standardOutput.string(), err = launch.standardError.string();
  const std::string dir = launch.workDir.string();

  int report[2];
  // Close-on-exec makes the pipe tell success too: a working execve closes the child's write end,
  // and the parent reads end of file instead of a message.
  if (pipe2(report, O_CLOEXEC) != 0) {
    error = std::string("no pipe: ") + std::strerror(errno);
    return -1;
  }
  const pid_t pid = fork();
  if (pid < 0) {
    error = std::string("fork: ") + std::strerror(errno);
    close(report[0]);
    close(report[1]);
    return -1;
  }
  if (pid == 0) {
    const int in = launch.standardInput >= 0 ? launch.standardInput : open("/dev/null", O_RDONLY);
    if (in < 0) FailInChild(report[1], 0);
    const int stdoutFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (stdoutFd < 0) FailInChild(report[1], 1);
    const int stderrFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (stderrFd < 0) FailInChild(report[1], 2);
    if (dup2(in, 0) < 0 || dup2(stdoutFd, 1) < 0 || dup2(stderrFd, 2) < 0)
      FailInChild(report[1], 3);
    if (chdir(dir.c_str()) != 0) FailInChild(report[1], 4);
    if (launch.fileSizeLimitBytes > 0) {
      const rlimit limit{static_cast<rlim_t>(launch.fileSizeLimitBytes),
                         static_cast<rlim_t>(launch.fileSizeLimitBytes)};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) FailInChild(report[1], 5);
    }
    // A signal the test ignores (SIGPIPE, for its key pipe) would stay ignored in the program.
    signal(SIGPIPE, SIG_DFL);
    execve(argv[0], argv.data(), envp.data());
    FailInChild(report[1], 6);
  }
  // Without this close the parent would hold a write end itself, and the read below would never
  // see end of file after a successful exec.
  close(report[1]);
  int message[2] = {0, 0};
  ssize_t got;
  do {
    got = read(report[0], message, sizeof message);
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  if (got == static_cast<ssize_t>(sizeof message)) {  // exec failed: the child has ended
    waitpid(pid, nullptr, 0);
    error = std::string("cannot ") + kSteps[message[0]] + ": " + std::strerror(message[1]);
    return -1;
  }
  return pid;
}

ChildEnd WaitForChild(pid_t pid, std::chrono::steady_clock::time_point deadline) {
  ChildEnd end;
  int status = 0;
  auto pause = std::chrono::microseconds(100);
  for (;;) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    // No such child to wait for: exitCode stays -1 and timedOut false.
    if (done < 0 && errno != EINTR) return end;
    // Tested after waitpid, so a child that has already ended is not counted as timed out, even
    // past the deadline.
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(pid, SIGKILL);
      while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
      end.timedOut = true;
      break;
    }
    // Most programs end within milliseconds; a long one is looked at less often.
    std::this_thread::sleep_for(pause);
    // The pauses run 100, 200, 400 and so on to 3200 microseconds, then stay at 5000.
    pause = std::min(pause * 2, std::chrono::microseconds(5000));
  }
  // A child killed at the deadline gives 128 + 9 = 137.
  end.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return end;
}

void KillChild(pid_t pid) { kill(pid, SIGKILL); }

bool MakeKeyPipe(int fds[2]) {
  std::signal(SIGPIPE, SIG_IGN);
  return pipe2(fds, O_CLOEXEC) == 0;
}

bool WriteDescriptor(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // A pipe may take just part of the bytes; the loop goes on with the rest.
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

void CloseDescriptor(int fd) {
  if (fd >= 0) close(fd);
}

}  // namespace exam_test
