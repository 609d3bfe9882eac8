#include "tests/support/scratch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <system_error>
#include <vector>

namespace exam_test {

namespace fs = std::filesystem;

namespace {

fs::path ScratchRoot() {
  return fs::absolute(fs::temp_directory_path() / ("exam_tests_" + std::to_string(getpid())));
}

// Removes a test's folders once it has passed. It is added to the test program's listeners by
// the first folder made, so that every test binary gets it without a main of its own.
class ScratchCleanup : public ::testing::EmptyTestEventListener {
 public:
  void Add(const fs::path& dir, bool inTest) { (inTest ? ofTest_ : ofProgram_).push_back(dir); }

  void OnTestEnd(const ::testing::TestInfo& info) override {
    const bool failed = info.result() != nullptr && info.result()->Failed();
    Settle(ofTest_, failed, info.test_suite_name() + std::string(".") + info.name());
  }

  void OnTestProgramEnd(const ::testing::UnitTest& unit) override {
    Settle(ofProgram_, unit.Failed(), "the test program");
    std::error_code ignored;
    fs::remove(ScratchRoot(), ignored);  // only if nothing was kept
  }

 private:
  static void Settle(std::vector<fs::path>& dirs, bool keep, const std::string& owner) {
    for (const auto& dir : dirs) {
      if (keep) {
        std::printf("Scratch folder of %s kept: %s\n", owner.c_str(), dir.string().c_str());
      } else {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
      }
    }
    std::fflush(stdout);
    dirs.clear();
  }

  std::vector<fs::path> ofTest_, ofProgram_;
};

ScratchCleanup& Cleanup() {
  static ScratchCleanup* const cleanup = [] {
    auto* listener = new ScratchCleanup;  // owned by gtest from here on
    ::testing::UnitTest::GetInstance()->listeners().Append(listener);
    return listener;
  }();
  return *cleanup;
}

}  // namespace

fs::path MakeScratchDir() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "scenario";
  for (auto& c : name)
    if (c == '/') c = '_';
  static int counter = 0;
  fs::path dir = ScratchRoot() / (name + "_" + std::to_string(++counter));
  fs::remove_all(dir);
  fs::create_directories(dir);
  Cleanup().Add(dir, info != nullptr);
  return dir;
}

}  // namespace exam_test
