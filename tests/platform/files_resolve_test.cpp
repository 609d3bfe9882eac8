// Finding the programs' DOS-style data names on a case-sensitive file system.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/files.h"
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

TEST_F(ResolveDataPathTest, BackslashesBecomeSlashesRelativeToTheWorkingDirectory) {
  Touch("VP/answers");
  EXPECT_EQ(ResolveDataPath("VP\\answers"), "VP/answers");
  EXPECT_EQ(ResolveDataPath("PRINT.PAS"), "PRINT.PAS");  // a file yet to be created
}

TEST_F(ResolveDataPathTest, NamesThatDifferOnlyInCaseAreFoundPerComponent) {
  Touch("vp/VVP-1");
  Touch("Mp/mppss-3.PAS");
  EXPECT_EQ(ResolveDataPath("VP\\VVP-1"), "vp/VVP-1");
  EXPECT_EQ(ResolveDataPath("VP\\vvp-1"), "vp/VVP-1");
  EXPECT_EQ(ResolveDataPath("MP\\MPPSS-3.pas"), "Mp/mppss-3.PAS");
}

TEST_F(ResolveDataPathTest, TheExactNameWinsOverOtherCases) {
  Touch("VP/answers");
  Touch("VP/ANSWERS");
  EXPECT_EQ(ResolveDataPath("VP\\ANSWERS"), "VP/ANSWERS");
  EXPECT_EQ(ResolveDataPath("VP\\Answers"), "VP/ANSWERS");  // the same one every run
}

TEST_F(ResolveDataPathTest, AMissingNameIsKeptSoThatOpeningItFails) {
  Touch("VP/answers");
  EXPECT_EQ(ResolveDataPath("VP\\VVP-2"), "VP/VVP-2");
  EXPECT_EQ(ResolveDataPath("XX\\answers"), "XX/answers");
  EXPECT_EQ(ResolveDataPath("vp\\nothing"), "VP/nothing");
}

}  // namespace
}  // namespace platform
