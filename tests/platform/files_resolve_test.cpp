// Finding the programs' DOS-style data names on a case-sensitive file system (on Windows the
// file system itself ignores the case).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "platform/files.h"
#include "tests/support/system.h"
#include "tests/support/working_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Runs each case in a fresh folder as the working directory.
class ResolveDataPathTest : public ::testing::Test {
 protected:
  static void Touch(const fs::path& p) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "x";
  }
  exam_test::WorkingFolder folder_;
};

// The resolved name names `expected` for this file system: the same components, in the same
// letter case where the case matters.
std::string Comparable(const fs::path& p) {
  std::string name = p.generic_string();
  if (exam_test::kFileNamesIgnoreCase)
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}
#define EXPECT_RESOLVES(dosName, expected) \
  EXPECT_EQ(Comparable(ResolveDataPath(dosName)), Comparable(expected))

TEST_F(ResolveDataPathTest, BackslashesBecomeSlashesRelativeToTheWorkingDirectory) {
  Touch("VP/answers");
  EXPECT_RESOLVES("VP\\answers", "VP/answers");
  EXPECT_RESOLVES("PRINT.PAS", "PRINT.PAS");  // a file yet to be created
}

TEST_F(ResolveDataPathTest, NamesThatDifferOnlyInCaseAreFoundPerComponent) {
  Touch("vp/VVP-1");
  Touch("Mp/mppss-3.PAS");
  EXPECT_RESOLVES("VP\\VVP-1", "vp/VVP-1");
  EXPECT_RESOLVES("VP\\vvp-1", "vp/VVP-1");
  EXPECT_RESOLVES("MP\\MPPSS-3.pas", "Mp/mppss-3.PAS");
}

TEST_F(ResolveDataPathTest, TheExactNameWinsOverOtherCases) {
  if (exam_test::kFileNamesIgnoreCase) GTEST_SKIP() << "one name here, whatever its case";
  Touch("VP/answers");
  Touch("VP/ANSWERS");
  EXPECT_RESOLVES("VP\\ANSWERS", "VP/ANSWERS");
  EXPECT_RESOLVES("VP\\Answers", "VP/ANSWERS");  // the same one every run
}

TEST_F(ResolveDataPathTest, AMissingNameIsKeptSoThatOpeningItFails) {
  Touch("VP/answers");
  EXPECT_RESOLVES("VP\\VVP-2", "VP/VVP-2");
  EXPECT_RESOLVES("XX\\answers", "XX/answers");
  EXPECT_RESOLVES("vp\\nothing", "VP/nothing");
}

}  // namespace
}  // namespace platform
