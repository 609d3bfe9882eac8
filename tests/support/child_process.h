// Starts a program in a working directory of its own and waits for it with a time limit, with
// no shell in between: the paths reach the program exactly as given, quotes and all.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace exam_test {

struct ChildLaunch {
  std::string program;                 // path of the executable
  std::vector<std::string> arguments;  // after the program's name
  std::filesystem::path workDir;
  std::vector<std::string> environment;                 // "NAME=value", the whole environment
  int standardInput = -1;                               // a descriptor to read from; -1: /dev/null
  std::filesystem::path standardOutput, standardError;  // files, created or emptied
  long fileSizeLimitBytes = 0;  // the largest file the program may write; 0: no limit
};

// The child's pid, or -1 with the reason in `error` when it could not be started (the program
// missing, the folder missing, ...).
pid_t StartChild(const ChildLaunch& launch, std::string& error);

struct ChildEnd {
  int exitCode = -1;      // the exit code, or 128 + the signal that ended it
  bool timedOut = false;  // still running at the deadline, and killed
};

// Waits until the child ends or the deadline passes; then it is killed.
ChildEnd WaitForChild(pid_t pid, std::chrono::steady_clock::time_point deadline);

// Ends the child at once, as a power cut would: it tidies nothing up (SIGKILL on POSIX
// systems, TerminateProcess on Windows). WaitForChild still collects it.
void KillChild(pid_t pid);

// A pipe for a child's standard input: fds[0] for StartChild, fds[1] for the test to write to
// (a write after the child has ended fails instead of ending the test). No other child
// inherits either end.
bool MakeKeyPipe(int fds[2]);
// Writes all the bytes to a descriptor of MakeKeyPipe: false when they could not all go.
bool WriteDescriptor(int fd, std::string_view bytes);
// Closes a descriptor of MakeKeyPipe; -1 is left alone.
void CloseDescriptor(int fd);

}  // namespace exam_test
