#include <windows.h>

#include <cstdlib>
#include <map>

#include "tests/support/system.h"

namespace exam_test {

namespace {

std::wstring Wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  std::wstring wide(static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size,
                                                            nullptr, 0)),
                    L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

std::string Utf8(const wchar_t* wide) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(size > 0 ? size - 1 : 0), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

// A file the child inherits as one of its standard handles.
HANDLE InheritedFile(const std::filesystem::path& path, bool write) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  return CreateFileW(path.c_str(), write ? GENERIC_WRITE : GENERIC_READ,
                     FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                     write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The process handles of the started programs, kept until they are waited for: the handle
// keeps the exit code after the program has ended.
std::map<uint32_t, HANDLE>& StartedPrograms() {
  static std::map<uint32_t, HANDLE> programs;
  return programs;
}

}  // namespace

uint32_t StartProgram(const std::string& program, const std::filesystem::path& workDir,
                      const std::vector<std::string>& env, const std::filesystem::path& out,
                      const std::filesystem::path& err) {
  std::wstring block;  // "NAME=value\0" each, and one more "\0"
  for (const auto& e : env) block += Wide(e) + L'\0';
  block += L'\0';
  std::wstring commandLine = L"\"" + Wide(program) + L"\"";

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = InheritedFile(L"NUL", false);
  startup.hStdOutput = InheritedFile(out, true);
  startup.hStdError = InheritedFile(err, true);
  PROCESS_INFORMATION process{};
  const bool started =
      CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE,
                     CREATE_UNICODE_ENVIRONMENT | CREATE_NO_WINDOW, block.data(),
                     workDir.c_str(), &startup, &process);
  for (HANDLE h : {startup.hStdInput, startup.hStdOutput, startup.hStdError})
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  if (!started) return 0;
  CloseHandle(process.hThread);
  StartedPrograms()[process.dwProcessId] = process.hProcess;
  return process.dwProcessId;
}

std::optional<int> WaitForProgram(uint32_t id, int timeoutMs) {
  const auto found = StartedPrograms().find(id);
  if (found == StartedPrograms().end()) return -1;
  const DWORD waited =
      WaitForSingleObject(found->second, timeoutMs < 0 ? INFINITE : static_cast<DWORD>(timeoutMs));
  if (waited != WAIT_OBJECT_0) return std::nullopt;
  DWORD code = 0;
  GetExitCodeProcess(found->second, &code);
  CloseHandle(found->second);
  StartedPrograms().erase(found);
  return static_cast<int>(code);
}

void StopProgram(uint32_t id) {
  const auto found = StartedPrograms().find(id);
  if (found == StartedPrograms().end()) return;
  TerminateProcess(found->second, 1);
  WaitForProgram(id, -1);
}

int RunProgram(const std::string& program, const std::filesystem::path& workDir,
               const std::vector<std::string>& env, const std::filesystem::path& out,
               const std::filesystem::path& err) {
  const uint32_t id = StartProgram(program, workDir, env, out, err);
  return id == 0 ? -1 : *WaitForProgram(id, -1);
}

const bool kFileNamesIgnoreCase = true;

std::vector<std::string> CurrentEnvironment() {
  std::vector<std::string> env;
  wchar_t* block = GetEnvironmentStringsW();
  for (const wchar_t* e = block; *e != L'\0'; e += wcslen(e) + 1)
    if (*e != L'=') env.push_back(Utf8(e));  // "=C:=C:\..." are the drives' current folders
  FreeEnvironmentStringsW(block);
  return env;
}

void SetEnv(const char* name, const std::string& value, bool overwrite) {
  if (!overwrite && std::getenv(name) != nullptr) return;
  _putenv_s(name, value.c_str());
}

void UnsetEnv(const char* name) { _putenv_s(name, ""); }

}  // namespace exam_test
