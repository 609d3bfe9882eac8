#include <sys/stat.h>

#include <cstdlib>

#include "tests/support/system.h"

extern char** environ;

namespace exam_test {

const bool kFileNamesIgnoreCase = false;
const char* const kNullDevice = "/dev/null";
const bool kPosixSpecialFiles = true;
const char* const kNoScreenSetting = nullptr;
const bool kDisplayIsNamed = true;
const char* const kForbiddenInNames = "";

std::string WithNativeSeparators(std::string path) { return path; }

bool MakeFifo(const std::filesystem::path& path) { return mkfifo(path.c_str(), 0644) == 0; }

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
