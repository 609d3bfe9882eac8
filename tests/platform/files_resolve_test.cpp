// Finding the programs' DOS-style data names on a case-sensitive file system.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Runs each case in a fresh folder as the working directory.
class ResolveDataPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = fs::current_path();
    folder_ = fs::temp_directory_path() / ("files_resolve_" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    fs::current_path(folder_);
  }
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }
  static void Touch(const fs::path& p) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "x";
  }
  fs::path previous_, folder_;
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
