#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

bool MakeSymbolicLink(const std::filesystem::path& target, const std::filesystem::path& link,
                      std::string& whyNot) {
  std::error_code error;
  std::filesystem::create_symlink(target, link, error);
  if (error) whyNot = "cannot make a symbolic link: " + error.message();
  return !error;
}

// The programs lock the whole file with flock.
bool LockedByAnotherProcess(const std::filesystem::path& lockFile) {
  const int fd = open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0;
  close(fd);  // a lock taken here ends with the descriptor
  return held;
}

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
