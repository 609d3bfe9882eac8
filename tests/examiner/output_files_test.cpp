// What the examiner writes: never through a link planted in its output or among the data files,
// never over one of its own inputs, and each tool's folder apart from the others'.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/examiner/report/report_fixture.h"
#include "tests/examiner/run_examiner.h"
#include "tests/support/scenario.h"
#include "tests/support/scratch.h"
#include "tests/support/system.h"

namespace {

namespace fs = std::filesystem;
using examiner_test::ReadFile;
using examiner_test::RunExaminer;
using examiner_test::WriteFile;

class OutputFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string whyNot;
    if (!exam_test::MakeSymbolicLink("x", exam_test::MakeWorkDir("") / "l", whyNot))
      GTEST_SKIP() << whyNot;
    elsewhere_ = exam_test::MakeWorkDir("");
    WriteFile(elsewhere_ / "victim.txt", "the user's own file\n");
  }

  void Link(const fs::path& target, const fs::path& link) {
    std::string whyNot;
    ASSERT_TRUE(exam_test::MakeSymbolicLink(target, link, whyNot)) << whyNot;
  }

  // The user's file elsewhere is as it was, and nothing new is there.
  void ExpectNothingWrittenElsewhere() {
    EXPECT_EQ(ReadFile(elsewhere_ / "victim.txt"), "the user's own file\n");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::recursive_directory_iterator(elsewhere_)) ++files;
    EXPECT_EQ(files, 1);
  }

  fs::path elsewhere_;
};

TEST_F(OutputFiles, ImportWritesNoFileThroughALinkPlantedBesideTheDataFile) {
  // Links at the names a writer might use for its new file: the tool's old one and a hidden one.
  for (const char* planted : {"VVP-2.examiner-new", ".VVP-2.new"}) {
    SCOPED_TRACE(planted);
    const fs::path work = exam_test::MakeWorkDir("inland");
    ASSERT_EQ(RunExaminer({"export", ".", "../texts"}, work).exitCode, 0);
    const fs::path texts = work.parent_path() / "texts";
    WriteFile(texts / "VP/VVP-2", ReadFile(texts / "VP/VVP-2") + "edited\n");
    Link(elsewhere_ / "victim.txt", work / "VP" / planted);
    const auto r = RunExaminer({"import", "../texts"}, work);
    EXPECT_EQ(r.exitCode, 0) << r.standardError;
    ExpectNothingWrittenElsewhere();
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(work / "VP/VVP-2"))) << "not a link";
    EXPECT_NE(ReadFile(work / "VP/VVP-2").find("edited\r\n"), std::string::npos);
    fs::remove_all(texts);
  }
}

TEST_F(OutputFiles, ADataFileThatIsALinkIsNotReplacedAndNothingIsWritten) {
  const fs::path work = exam_test::MakeWorkDir("inland");
  ASSERT_EQ(RunExaminer({"export", ".", "../texts"}, work).exitCode, 0);
  const fs::path texts = work.parent_path() / "texts";
  for (const char* file : {"VP/VVP-1", "VP/VVP-2"})
    WriteFile(texts / file, ReadFile(texts / file) + "edited\n");
  const std::string first = ReadFile(work / "VP/VVP-1");
  fs::remove(work / "VP/VVP-2");
  Link(elsewhere_ / "victim.txt", work / "VP/VVP-2");
  const auto r = RunExaminer({"import", "../texts"}, work);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.standardError.find("VP/VVP-2: a symbolic link to "), std::string::npos)
      << r.standardError;
  ExpectNothingWrittenElsewhere();
  EXPECT_EQ(ReadFile(work / "VP/VVP-1"), first) << "all or nothing";
  fs::remove_all(texts);
}

TEST_F(OutputFiles, ExportAndPreviewWriteNothingThroughALinkInTheirOutput) {
  const struct {
    const char* command;
    const char* planted;  // in the output folder
    bool folder;          // a link to the folder elsewhere, not to the file
  } cases[] = {
      {"export", "VP", true},
      {"export", "VP/answers", false},
      {"preview", "index.html", false},
      {"preview", "inland", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " with " + c.planted + " a link");
    const fs::path work = exam_test::MakeWorkDir("inland");
    // Beside the data folder, and a scratch folder of its own so that it goes with the test.
    const fs::path out = exam_test::MakeScratchDir();
    fs::create_directories(fs::path(out / c.planted).parent_path());
    Link(c.folder ? elsewhere_ : elsewhere_ / "victim.txt", out / c.planted);
    const auto r = RunExaminer({c.command, ".", "../" + out.filename().string()}, work);
    EXPECT_EQ(r.exitCode, 2) << r.standardError;
    EXPECT_NE(r.standardError.find(std::string(c.planted) + ": a symbolic link to "),
              std::string::npos)
        << r.standardError;
    ExpectNothingWrittenElsewhere();
  }
}

TEST_F(OutputFiles, TheReportGoesThroughNoLink) {
  const fs::path work = exam_test::MakeWorkDir("");
  WriteFile(work / "results.csv",
            examiner_test::HistoryHeaderLine() + examiner_test::FailedVariantTickets(0, 9));
  Link(elsewhere_ / "victim.txt", work / "report.html");
  const auto r = RunExaminer({"report", "results.csv"}, work);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.standardError.find("report.html: a symbolic link to "), std::string::npos)
      << r.standardError;
  ExpectNothingWrittenElsewhere();
}

TEST(OutputFolders, TheReportNeverTakesThePlaceOfAHistory) {
  const fs::path work = exam_test::MakeWorkDir("");
  const std::string history =
      examiner_test::HistoryHeaderLine() + examiner_test::FailedVariantTickets(0, 9);
  WriteFile(work / "results.csv", history);
  for (const char* output : {"results.csv", "./results.csv"}) {
    const auto r = RunExaminer({"report", "-o", output, "results.csv"}, work);
    EXPECT_EQ(r.exitCode, 2) << output;
    EXPECT_NE(r.standardError.find("is the history results.csv"), std::string::npos)
        << r.standardError;
    EXPECT_EQ(ReadFile(work / "results.csv"), history);
  }
}

TEST(OutputFolders, NoOutputGoesIntoTheDataFolderItIsMadeFrom) {
  for (const char* command : {"export", "preview"}) {
    SCOPED_TRACE(command);
    const fs::path work = exam_test::MakeWorkDir("inland");
    const auto before = examiner_test::FolderContent(work);
    const auto r = RunExaminer({command, ".", "."}, work);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.standardError.find(". is the data folder ."), std::string::npos) << r.standardError;
    EXPECT_EQ(examiner_test::FolderContent(work), before);
  }
}

TEST(OutputFolders, APreviewInAnExportFolderDoesNotStopItsImport) {
  const fs::path work = exam_test::MakeWorkDir("colreg");
  ASSERT_EQ(RunExaminer({"export", ".", "../texts"}, work).exitCode, 0);
  const auto preview = RunExaminer({"preview", ".", "../texts"}, work);
  ASSERT_NE(preview.exitCode, 2) << preview.standardError;
  ASSERT_TRUE(fs::exists(work.parent_path() / "texts/en"));
  const auto r = RunExaminer({"import", "../texts"}, work);
  EXPECT_EQ(r.exitCode, 0) << r.standardError;
  EXPECT_NE(r.standardOutput.find("0 files written"), std::string::npos) << r.standardOutput;
  fs::remove_all(work.parent_path() / "texts");
}

}  // namespace
