// A program killed (SIGKILL or TerminateProcess: nothing can be tidied up) at random moments of a
// sitting leaves no torn row and no torn block: after the next start every record is whole, in the
// log, its archive copies and the history.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "tests/records/records_support.h"
#include "tests/support/child_process.h"

namespace {

namespace fs = std::filesystem;
using records_test::HistoryRunsIn;
using records_test::ReadFile;
using records_test::WholeLogBlocks;

constexpr int kTrials = 12;

std::string Tickets(int n) { return records_test::Tickets(n, "Enter Right Enter Esc 4"); }

void ExpectWholeRecords(const records_test::Program& program, const fs::path& dir) {
  const auto runs = HistoryRunsIn(dir);
  for (const auto& run : runs) EXPECT_EQ(run.size(), program.writesLog ? 14u : 19u);
  if (!program.writesLog) return;
  int blocks = 0;
  EXPECT_TRUE(WholeLogBlocks(ReadFile(dir / "PRINT.PAS"), blocks));
  if (!fs::exists(dir / "PRINT-ARCHIVE")) return;
  for (const auto& copy : fs::directory_iterator(dir / "PRINT-ARCHIVE")) {
    SCOPED_TRACE(copy.path().filename().string());
    EXPECT_TRUE(WholeLogBlocks(ReadFile(copy.path()), blocks));
  }
}

TEST(Kill, AtRandomMomentsNoRecordIsLeftTorn) {
  std::random_device seed;
  std::mt19937 random(seed());
  for (const auto& program : {records_test::kInland, records_test::kColreg}) {
    SCOPED_TRACE(program.path);
    const fs::path dir = exam_test::MakeWorkDir(program.dataSet);
    exam_test::ScenarioOptions options;
    options.harnessDir = dir / "harness";
    // How long a sitting of three tickets takes here, untouched.
    const auto begin = std::chrono::steady_clock::now();
    ASSERT_EQ(exam_test::RunScenario(program.path, Tickets(3), options, dir).exitCode, 0);
    const auto sitting = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - begin);

    for (int trial = 0; trial < kTrials; ++trial) {
      const auto delay = std::chrono::microseconds(
          std::uniform_int_distribution<int64_t>(0, sitting.count())(random));
      SCOPED_TRACE("killed after " + std::to_string(delay.count()) + " us of " +
                   std::to_string(sitting.count()));
      auto running = exam_test::StartScenario(program.path, Tickets(3), options, dir);
      std::this_thread::sleep_for(delay);
      exam_test::KillChild(running.pid);
      exam_test::FinishScenario(running);
      // The next start finishes what the kill cut short, and keeps the log in the archive.
      ASSERT_EQ(exam_test::RunScenario(program.path, "Esc", options, dir).exitCode, 0);
      ExpectWholeRecords(program, dir);
    }
  }
}

}  // namespace
