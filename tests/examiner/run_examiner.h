// Runs the examiner tool as a user would: arguments, a working directory and the locale in,
// exit code and both output streams out.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/whole_file.h"

namespace examiner_test {

struct ToolResult {
  int exitCode = -1;
  std::string standardOutput;
  std::string standardError;
};

// `lang` is the LANG of the run ("C" for English messages); LC_ALL and LC_MESSAGES are unset.
ToolResult RunExaminer(const std::vector<std::string>& arguments,
                       const std::filesystem::path& workDir, const std::string& lang = "C");

using exam_test::ReadFile;
using exam_test::WriteFile;

// Every regular file below the folder, by relative path, with its bytes.
std::vector<std::pair<std::string, std::string>> FolderContent(const std::filesystem::path& dir);

}  // namespace examiner_test
