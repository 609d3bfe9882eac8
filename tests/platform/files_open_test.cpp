// Opening a data file: only a plain file is read, and whatever else stands under its name is
// told apart without waiting for it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/cp866.h"
#include "platform/files.h"
#include "tests/support/system.h"
#include "tests/support/working_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class OpenDataFileTest : public ::testing::Test {
 protected:
  // The path is relative, so it relies on folder_, which is constructed before SetUp runs and
  // makes a fresh folder the working directory.
  void SetUp() override { fs::create_directories("VP"); }
  exam_test::WorkingFolder folder_;
};

TEST_F(OpenDataFileTest, APlainFileIsReadAlsoThroughALinkAndInAnyLetterCase) {
  // The temporary stream is destroyed at the end of the statement, so the bytes are on disk before
  // the file is opened for reading.
  std::ofstream("VP/answers", std::ios::binary) << "123";
  // A link's target is resolved from the folder that holds the link, so "answers" here means
  // VP/answers.
  if (exam_test::kPosixSpecialFiles) fs::create_symlink("answers", "VP/linked");
  for (const char* name : {"VP\\answers", "vp\\ANSWERS", "VP\\linked"}) {
    if (!exam_test::kPosixSpecialFiles && std::string(name) == "VP\\linked") continue;
    SCOPED_TRACE(name);
    FileTrouble trouble;
    std::FILE* file = OpenDataFile(name, &trouble);
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(trouble);
    // Three bytes are read into four zeroed ones; the last stays 0 and ends the string for the
    // comparison.
    char text[4] = {};
    EXPECT_EQ(std::fread(text, 1, 3, file), 3u);
    EXPECT_STREQ(text, "123");
    std::fclose(file);
  }
}

TEST_F(OpenDataFileTest, AnythingButAPlainFileIsRefusedAtOnceWithItsKind) {
  // Each make puts its obstacle where the file is expected, at VP/VVP-1; the missing case puts
  // nothing there. The last one writes a plain file named vp2, so that vp2/VVP-1 fails on its
  // folder part.
  const struct {
    const char* what;
    std::function<void()> make;
    FileFault fault;
    const char* english;
    const char* russian;
  } cases[] = {
      {"missing", [] {}, FileFault::kMissing, "VP/VVP-1: no such file",
       "VP/VVP-1: нет такого файла"},
      {"dangling link", [] { fs::create_symlink("nowhere", "VP/VVP-1"); }, FileFault::kMissing,
       "VP/VVP-1: no such file", "VP/VVP-1: нет такого файла"},
      {"folder", [] { fs::create_directory("VP/VVP-1"); }, FileFault::kFolder,
       "VP/VVP-1: a folder, not a file", "VP/VVP-1: папка, а не файл"},
      // Nobody writes into the pipe: a blocking open would wait for ever.
      {"pipe", [] { ASSERT_TRUE(exam_test::MakeFifo("VP/VVP-1")); }, FileFault::kPipe,
       "VP/VVP-1: a pipe (FIFO), not a file", "VP/VVP-1: канал (FIFO), а не файл"},
      // Endless zeros: reading it would never come to an end.
      {"device", [] { fs::create_symlink("/dev/zero", "VP/VVP-1"); }, FileFault::kDevice,
       "VP/VVP-1: a device, not a file", "VP/VVP-1: устройство, а не файл"},
      {"not a folder on the way", [] { std::ofstream("vp2") << "x"; }, FileFault::kSystem,
       "vp2/VVP-1: a part of the path is not a folder", "vp2/VVP-1: часть пути - не папка"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Windows folders hold neither pipes nor devices.
    const std::string what = c.what;
    if (!exam_test::kPosixSpecialFiles &&
        (what == "pipe" || what == "device" || what == "dangling link"))
      continue;
    // What the previous case left under these names would make the next make fail or test the
    // wrong thing. remove_all deletes a link itself and not its target, so /dev/zero is not
    // touched.
    fs::remove_all("VP");
    fs::remove_all("vp2");
    fs::create_directory("VP");
    c.make();
    // Only the case with the broken folder part expects kSystem, so the fault also selects the
    // path to open.
    const char* name = c.fault == FileFault::kSystem ? "vp2\\VVP-1" : "VP\\VVP-1";
    FileTrouble trouble;
    EXPECT_EQ(OpenDataFile(name, &trouble), nullptr);
    EXPECT_EQ(trouble.fault, c.fault);
    // The table is written with forward slashes, so the expected text takes the platform's
    // separator first. The Russian message comes in code page 866 and is turned back into UTF-8 to
    // compare.
    EXPECT_EQ(DescribeTrouble(trouble, false), exam_test::WithNativeSeparators(c.english));
    EXPECT_EQ(Cp866ToUtf8(DescribeTrouble(trouble, true)),
              exam_test::WithNativeSeparators(c.russian));
    // The obstacle is still in place, so this also shows that a pipe is refused without waiting
    // when no reason is asked for.
    EXPECT_EQ(OpenDataFile(name), nullptr) << "the reason is optional";
  }
}

TEST(DescribeTroubleTest, NamesOnDiskAreShownInTheScreensCodePage) {
  // The path is given in UTF-8, as it stands on disk. Even the English message must carry it in
  // code page 866, since the name itself may be Cyrillic.
  FileTrouble trouble{FileFault::kFolder, 0, "VP/ВОПРОСЫ"};
  EXPECT_EQ(DescribeTrouble(trouble, false), "VP/ВОПРОСЫ: a folder, not a file"_cp866);
}

}  // namespace
}  // namespace platform
