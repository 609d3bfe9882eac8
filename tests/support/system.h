// What the tests need of the operating system: starting a program and the environment.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace exam_test {

// Runs `program` in `workDir` with exactly the environment `env` ("NAME=value" each), standard
// input empty and standard output and error sent to the two files. The exit code (128 + the
// signal when a signal ended it), or -1 when the program could not be started.
int RunProgram(const std::string& program, const std::filesystem::path& workDir,
               const std::vector<std::string>& env, const std::filesystem::path& out,
               const std::filesystem::path& err);

// This process's environment, "NAME=value" each.
std::vector<std::string> CurrentEnvironment();

// Sets a variable of this process (keeping an existing value unless `overwrite`).
void SetEnv(const char* name, const std::string& value, bool overwrite = true);
void UnsetEnv(const char* name);

}  // namespace exam_test
