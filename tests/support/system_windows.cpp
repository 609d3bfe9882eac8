#include <windows.h>

#include <cstdlib>

#include "platform/wide_text.h"
#include "tests/support/system.h"

namespace exam_test {

const bool kFileNamesIgnoreCase = true;
const char* const kNullDevice = "NUL";
const bool kPosixSpecialFiles = false;
const char* const kNoScreenSetting = "SDL_VIDEODRIVER=none";
const bool kDisplayIsNamed = false;
const char* const kForbiddenInNames = "\"\\<>|?*:";

std::string WithNativeSeparators(std::string path) {
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

bool MakeFifo(const std::filesystem::path&) { return false; }

std::vector<std::string> CurrentEnvironment() {
  std::vector<std::string> env;
  wchar_t* block = GetEnvironmentStringsW();
  for (const wchar_t* e = block; *e != L'\0'; e += wcslen(e) + 1) {
    if (*e == L'=') continue;  // "=C:=C:\..." entries: the drives' current folders
    env.push_back(platform::Utf8FromWide(e));
  }
  FreeEnvironmentStringsW(block);
  return env;
}

void SetEnv(const char* name, const std::string& value, bool overwrite) {
  if (!overwrite && std::getenv(name) != nullptr) return;
  _putenv_s(name, value.c_str());
}

void UnsetEnv(const char* name) { _putenv_s(name, ""); }

}  // namespace exam_test
