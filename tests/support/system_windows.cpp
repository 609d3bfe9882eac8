#include <windows.h>

#include <cstdlib>

#include "tests/support/system.h"

namespace exam_test {

const bool kFileNamesIgnoreCase = true;
const char* const kNullDevice = "NUL";
const bool kPosixSpecialFiles = false;
const char* const kNoScreenSetting = "SDL_VIDEODRIVER=none";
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
    const int size = WideCharToMultiByte(CP_UTF8, 0, e, -1, nullptr, 0, nullptr, nullptr);
    std::string entry(static_cast<size_t>(size > 0 ? size - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, e, -1, entry.data(), size, nullptr, nullptr);
    env.push_back(entry);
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
