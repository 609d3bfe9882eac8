#include "files.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "ascii_case.h"
#include "backends.h"
#include "cp866.h"
#include "crt.h"
#include "graph.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

// The entry of `folder` called `name` in any letter case; the name itself when there is none
// (the caller's open then fails and reports the file as missing).
std::string MatchInFolder(const fs::path& folder, const std::string& name) {
  std::error_code error;
  if (fs::exists(folder / name, error)) return name;
  std::vector<std::string> candidates;
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, error), end;
       !error && it != end; it.increment(error)) {
    std::string entry = it->path().filename().string();
    if (SameIgnoringCase(entry, name)) candidates.push_back(entry);
  }
  if (candidates.empty()) return name;
  // Two names differing only in case: take the same one on every run.
  return *std::min_element(candidates.begin(), candidates.end());
}

}  // namespace

std::string ResolveDataPath(std::string_view dosPath) {
  fs::path resolved;
  size_t start = 0;
  while (start <= dosPath.size()) {
    size_t end = dosPath.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = dosPath.size();
    std::string component(dosPath.substr(start, end - start));
    if (!component.empty()) resolved /= MatchInFolder(resolved, component);
    start = end + 1;
  }
  return resolved.string();
}

void InputOutputError(std::string_view fileName, std::string_view what) {
  constexpr int kInputOutputErrorCode = 2;
  std::string message = "input/output error: " + std::string(fileName) + ": " + std::string(what);
  std::fprintf(stderr, "%s: %s\n", std::string(ProgramName()).c_str(),
               Cp866ToUtf8(message).c_str());
  // On the screen as well: the examiner at the window may have no terminal to look at.
  if (GraphicsOpen()) CloseGraph();
  WriteLn();
  WriteLn(message);
  // A window closes with the program: let the person in front of it read the message first.
  SetWindowCloseExitCode(kInputOutputErrorCode);
  if (CurrentBackend().ShowsWindow()) ReadKey();
  Halt(kInputOutputErrorCode);
}

}  // namespace platform
