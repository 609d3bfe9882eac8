// The scenario runner itself: a program starts in its working directory whatever the folder's
// name, a hang is cut off at the time limit, a program that cannot start is a failure, and a
// test's scratch folders go when it passed and stay when it failed.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/scenario.h"
#include "tests/support/system.h"

namespace {

namespace fs = std::filesystem;
using exam_test::RunScenario;
using exam_test::ScenarioOptions;
using exam_test::ScenarioResult;

ScenarioResult Probe(const std::string& mode, ScenarioOptions options = {},
                     const fs::path& workDir = {}) {
  options.env.emplace_back("EXAM_PROBE", mode);
  return RunScenario(HARNESS_PROBE_PATH, "", options, workDir);
}

TEST(ScenarioRunner, StartsTheProgramInAFolderWhoseNameHasQuotesAndBlanks) {
  for (const char* name : {"it's here", "say \"cheese\"", "$HOME `date` a;b", "back\\slash"}) {
    SCOPED_TRACE(name);
    if (std::string_view(name).find_first_of(exam_test::kForbiddenInNames) != std::string::npos)
      continue;
    const fs::path dir = exam_test::MakeWorkDir("") / name;
    fs::create_directories(dir);
    const ScenarioResult r = Probe("cwd", {}, dir);
    EXPECT_EQ(r.exitCode, 0) << r.standardError;
    EXPECT_EQ(r.standardOutput, dir.string() + "\n");
    EXPECT_EQ(r.trace, std::vector<std::string>{"exit 0"}) << "the trace file in that folder";
  }
}

// EXPECT_NONFATAL_FAILURE takes a statement that sees no local variables.
ScenarioResult lastRun;

TEST(ScenarioRunner, KillsAProgramStillRunningAtTheTimeLimitAndFails) {
  EXPECT_NONFATAL_FAILURE(
      {
        ScenarioOptions options;
        options.timeLimitSeconds = 1;
        lastRun = Probe("hang", options);
      },
      "was still running after 1 s and was killed");
  EXPECT_TRUE(lastRun.timedOut);
  EXPECT_EQ(lastRun.exitCode, 128 + 9);
}

TEST(ScenarioRunner, AProgramThatCannotStartIsAFailureThatSaysWhy) {
  EXPECT_NONFATAL_FAILURE(lastRun = RunScenario("/nonexistent/program", "", ScenarioOptions{}),
                          "cannot execute the program: No such file or directory");
  EXPECT_NONFATAL_FAILURE(
      {
        ScenarioOptions options;
        options.harnessDir = exam_test::MakeWorkDir("");
        lastRun = RunScenario(HARNESS_PROBE_PATH, "", options, options.harnessDir / "missing");
      },
      "cannot change to the working directory: No such file or directory");
}

// The folder the probe test made, from its "made PATH" line.
fs::path MadeFolder(const ScenarioResult& r) {
  const std::string prefix = "made ";
  const size_t at = r.standardOutput.find(prefix);
  if (at == std::string::npos) return {};
  const size_t end = r.standardOutput.find('\n', at);
  return r.standardOutput.substr(at + prefix.size(), end - at - prefix.size());
}

TEST(ScenarioRunner, ScratchFoldersGoWhenTheTestPassedAndStayWhenItFailed) {
  for (const char* outcome : {"pass", "fail"}) {
    SCOPED_TRACE(outcome);
    const bool failing = std::string(outcome) == "fail";
    const fs::path temp = exam_test::MakeWorkDir("") / "temp";
    fs::create_directories(temp);
    ScenarioOptions options;
    // TMPDIR names the temporary folder on POSIX systems, TMP on Windows.
    options.env = {
        {"EXAM_SCRATCH_OUTCOME", outcome}, {"TMPDIR", temp.string()}, {"TMP", temp.string()}};
    const ScenarioResult r = RunScenario(SCRATCH_PROBE_PATH, "", options);
    EXPECT_EQ(r.exitCode, failing ? 1 : 0) << r.standardOutput;
    const fs::path made = MadeFolder(r);
    ASSERT_FALSE(made.empty()) << r.standardOutput;
    EXPECT_EQ(made.string().rfind(temp.string(), 0), 0u) << "below the probe's own temp folder";
    if (failing) {
      EXPECT_TRUE(fs::exists(made / "left.txt"));
      EXPECT_NE(r.standardOutput.find("kept: " + made.string()), std::string::npos)
          << r.standardOutput;
    } else {
      EXPECT_FALSE(fs::exists(made));
      EXPECT_TRUE(fs::is_empty(temp)) << "the probe's scratch root went with its last folder";
    }
  }
}

}  // namespace
