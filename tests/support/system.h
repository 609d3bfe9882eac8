// What the tests need of the operating system: starting a program and the environment.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace exam_test {

// Runs `program` in `workDir` with exactly the environment `env` ("NAME=value" each), standard
// input empty and standard output and error sent to the two files. The exit code (128 + the
// signal when a signal ended it), or -1 when the program could not be started.
int RunProgram(const std::string& program, const std::filesystem::path& workDir,
               const std::vector<std::string>& env, const std::filesystem::path& out,
               const std::filesystem::path& err);

// The same, without waiting: the program's process id (0 when it could not be started), to be
// waited for with WaitForProgram.
uint32_t StartProgram(const std::string& program, const std::filesystem::path& workDir,
                      const std::vector<std::string>& env, const std::filesystem::path& out,
                      const std::filesystem::path& err);
// Waits up to timeoutMs (-1: for ever) for the program to end and gives its exit code; nothing
// while it still runs. A program that ended cannot be waited for again.
std::optional<int> WaitForProgram(uint32_t id, int timeoutMs);
// Ends a program that is still running.
void StopProgram(uint32_t id);

// True where the file system takes names that differ only in letter case for one name.
extern const bool kFileNamesIgnoreCase;

// This process's environment, "NAME=value" each.
std::vector<std::string> CurrentEnvironment();

// Sets a variable of this process (keeping an existing value unless `overwrite`).
void SetEnv(const char* name, const std::string& value, bool overwrite = true);
void UnsetEnv(const char* name);

}  // namespace exam_test
