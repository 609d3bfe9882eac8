#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "tests/support/system.h"

extern char** environ;

namespace exam_test {

uint32_t StartProgram(const std::string& program, const std::filesystem::path& workDir,
                      const std::vector<std::string>& env, const std::filesystem::path& out,
                      const std::filesystem::path& err) {
  std::vector<std::string> envCopy = env;
  std::vector<char*> envp;
  for (auto& s : envCopy) envp.push_back(s.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // The program runs in the working directory: change there in the child only.
  std::string shell = "cd '" + workDir.string() + "' && exec '" + program + "'";
  char* argv[] = {const_cast<char*>("/bin/sh"), const_cast<char*>("-c"), shell.data(), nullptr};
  pid_t pid = 0;
  const int started = posix_spawn(&pid, "/bin/sh", &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return started == 0 ? static_cast<uint32_t>(pid) : 0;
}

std::optional<int> WaitForProgram(uint32_t id, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  int status = 0;
  for (;;) {
    const pid_t ended = waitpid(static_cast<pid_t>(id), &status, timeoutMs < 0 ? 0 : WNOHANG);
    if (ended == static_cast<pid_t>(id)) break;
    if (ended < 0) return -1;
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void StopProgram(uint32_t id) {
  kill(static_cast<pid_t>(id), SIGKILL);
  WaitForProgram(id, -1);
}

int RunProgram(const std::string& program, const std::filesystem::path& workDir,
               const std::vector<std::string>& env, const std::filesystem::path& out,
               const std::filesystem::path& err) {
  const uint32_t id = StartProgram(program, workDir, env, out, err);
  return id == 0 ? -1 : *WaitForProgram(id, -1);
}

const bool kFileNamesIgnoreCase = false;

std::vector<std::string> CurrentEnvironment() {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  return env;
}

void SetEnv(const char* name, const std::string& value, bool overwrite) {
  setenv(name, value.c_str(), overwrite ? 1 : 0);
}

void UnsetEnv(const char* name) { unsetenv(name); }

}  // namespace exam_test
