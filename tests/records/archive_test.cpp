// The previous sitting's log is kept: before start-up empties PRINT.PAS, a copy named by the
// date and time goes into PRINT-ARCHIVE/; without the copy the log is not emptied.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/records/records_support.h"

namespace {

namespace fs = std::filesystem;
using records_test::ReadFile;
using records_test::WriteFile;

exam_test::ScenarioResult Start(const records_test::Program& program, const fs::path& dir,
                                const std::string& clock) {
  exam_test::ScenarioOptions options;
  options.clock = clock;
  options.env = {{"EXAM_DATE", "2024-03-08"}};
  return exam_test::RunScenario(program.path, "Esc", options, dir);
}

TEST(Archive, EachNonEmptyLogIsCopiedBeforeItIsEmptiedAndNoCopyIsReplaced) {
  const fs::path dir = exam_test::MakeWorkDir("colreg");
  const records_test::Program& program = records_test::kColreg;
  ASSERT_EQ(Start(program, dir, "08:30:00.00").exitCode, 0);
  EXPECT_FALSE(fs::exists(dir / "PRINT-ARCHIVE")) << "no log yet, nothing to keep";

  WriteFile(dir / "PRINT.PAS", "the morning's tickets\r\n");
  ASSERT_EQ(Start(program, dir, "12:15:09.00").exitCode, 0);
  EXPECT_EQ(ReadFile(dir / "PRINT.PAS"), "");
  EXPECT_EQ(ReadFile(dir / "PRINT-ARCHIVE" / "PRINT-20240308-121509.PAS"),
            "the morning's tickets\r\n");

  ASSERT_EQ(Start(program, dir, "12:15:10.00").exitCode, 0);  // an empty log: no copy
  WriteFile(dir / "PRINT.PAS", "the afternoon's tickets\r\n");
  ASSERT_EQ(Start(program, dir, "12:15:09.00").exitCode, 0);  // the same second again
  EXPECT_EQ(ReadFile(dir / "PRINT-ARCHIVE" / "PRINT-20240308-121509.PAS"),
            "the morning's tickets\r\n");
  EXPECT_EQ(ReadFile(dir / "PRINT-ARCHIVE" / "PRINT-20240308-121509-2.PAS"),
            "the afternoon's tickets\r\n");
  int copies = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir / "PRINT-ARCHIVE")) ++copies;
  EXPECT_EQ(copies, 2);
}

TEST(Archive, ALogThatCannotBeCopiedIsNotEmptied) {
  for (const auto& program : {records_test::kColreg, records_test::kColregRu}) {
    SCOPED_TRACE(program.path);
    const fs::path dir = exam_test::MakeWorkDir("colreg");
    WriteFile(dir / "PRINT.PAS", "the tickets\r\n");
    WriteFile(dir / "PRINT-ARCHIVE", "a file where the folder should be\r\n");
    const auto r = exam_test::RunScenario(program.path, "x Esc", {}, dir);
    EXPECT_EQ(r.exitCode, 1);
    const auto lines = r.Lines("console ");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0],
              std::string("console 1 1 7 ") +
                  (program.russian
                       ? "Нельзя скопировать PRINT.PAS в PRINT-ARCHIVE, журнал не очищен !!!"
                       : "CANNOT COPY PRINT.PAS INTO PRINT-ARCHIVE, THE LOG IS NOT EMPTIED !!!"));
    EXPECT_EQ(lines[1], std::string("console 2 1 7 PRINT-ARCHIVE: ") +
                            (program.russian ? "файл, а не папка" : "a file, not a folder"));
    EXPECT_TRUE(r.Has("key 120"));
    EXPECT_FALSE(r.HasPrefix("graph "));
    EXPECT_EQ(ReadFile(dir / "PRINT.PAS"), "the tickets\r\n");
  }
}

}  // namespace
