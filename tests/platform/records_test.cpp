// The record files and the working-directory lock, in a fresh folder as working directory.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/files.h"
#include "tests/support/working_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Runs `child` in a process of its own and hands back how that ended (a waitpid status).
int InChild(const std::function<void()>& child) {
  const pid_t pid = fork();
  if (pid == 0) {
    child();
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

class RecordsTest : public ::testing::Test {
 protected:
  exam_test::WorkingFolder folder_;
};

TEST_F(RecordsTest, TheHeaderGoesFirstIntoANewOrEmptyFileOnly) {
  EXPECT_FALSE(AppendRecord("log.csv", {}, "head\r\n"));  // the start-up check makes the file
  EXPECT_EQ(Read("log.csv"), "head\r\n");
  EXPECT_FALSE(AppendRecord("log.csv", "one\r\n", "head\r\n"));
  EXPECT_FALSE(AppendRecord("LOG.CSV", "two\r\n", "head\r\n")) << "found in any letter case";
  EXPECT_EQ(Read("log.csv"), "head\r\none\r\ntwo\r\n");
  Write("log.csv", "");  // emptied by someone
  EXPECT_FALSE(AppendRecord("log.csv", "three\r\n", "head\r\n"));
  EXPECT_EQ(Read("log.csv"), "head\r\nthree\r\n");
  fs::remove("log.csv");  // deleted by someone
  EXPECT_FALSE(AppendRecord("log.csv", "four\r\n", "head\r\n"));
  EXPECT_EQ(Read("log.csv"), "head\r\nfour\r\n");
}

TEST_F(RecordsTest, OnlyAPlainFileWithOneNameIsWritten) {
  Write("key", "1234\r\n");
  const struct {
    const char* what;
    std::function<void()> make;
    FileFault fault;
    const char* described;
  } cases[] = {
      {"symbolic link", [] { fs::create_symlink("key", "log"); }, FileFault::kSymbolicLink,
       "log: a symbolic link to key, not written through"},
      {"link to nowhere", [] { fs::create_symlink("made-through-the-link", "log"); },
       FileFault::kSymbolicLink,
       "log: a symbolic link to made-through-the-link, not written through"},
      {"hard link", [] { fs::create_hard_link("key", "log"); }, FileFault::kHardLink,
       "log: a hard link, the file has other names too"},
      {"pipe", [] { ASSERT_EQ(mkfifo("log", 0644), 0); }, FileFault::kPipe,
       "log: a pipe (FIFO), not a file"},
      {"folder", [] { fs::create_directory("log"); }, FileFault::kFolder,
       "log: a folder, not a file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all("log");
    c.make();
    const FileTrouble trouble = AppendRecord("log", "record\r\n", "head\r\n");
    EXPECT_EQ(trouble.fault, c.fault);
    EXPECT_EQ(DescribeTrouble(trouble, false), c.described);
    EXPECT_EQ(StartEmptyLog("log", "archive", "copy").fault, c.fault);
    EXPECT_EQ(Read("key"), "1234\r\n") << "what the name points to is untouched";
    EXPECT_FALSE(fs::exists("made-through-the-link"));
  }
}

TEST_F(RecordsTest, AWriteThatFailsPartWayIsCutBackToTheRecordBefore) {
  // The system lets a file grow to 1000 bytes: the second record of 600 stops after 400.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit previous{};
  getrlimit(RLIMIT_FSIZE, &previous);
  rlimit limited = previous;
  limited.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  const std::string record(598, 'x');
  const FileTrouble first = AppendRecord("log", record + "\r\n");
  const FileTrouble second = AppendRecord("log", record + "\r\n");
  setrlimit(RLIMIT_FSIZE, &previous);
  EXPECT_FALSE(first);
  EXPECT_EQ(second.fault, FileFault::kSystem);
  EXPECT_EQ(DescribeTrouble(second, false), "log: the file is too large");
  EXPECT_EQ(Read("log"), record + "\r\n");
}

TEST_F(RecordsTest, ARecordCutShortByAKillIsCompletedByTheNextLock) {
  const std::string earlier(5000, 'e');
  Write("log", earlier);
  const std::string record = std::string(597, 'r') + "end";
  // The child dies in the middle of the record: its file may not grow past 5300 bytes, and a
  // write beyond that kills it (the system's default for SIGXFSZ).
  const int status = InChild([&] {
    std::signal(SIGXFSZ, SIG_DFL);
    if (LockWorkingDirectory("exam.lock")) _exit(10);
    rlimit limited{5300, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limited);
    AppendRecord("log", record);
    _exit(11);
  });
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status);
  ASSERT_EQ(Read("log"), earlier + record.substr(0, 300)) << "torn, as a kill leaves it";

  EXPECT_FALSE(LockWorkingDirectory("exam.lock"));
  EXPECT_EQ(Read("log"), earlier + record);
  EXPECT_FALSE(AppendRecord("log", "next"));
  EXPECT_EQ(Read("log"), earlier + record + "next");
}

TEST_F(RecordsTest, ARecordFileChangedSinceTheKillIsLeftAlone) {
  Write("log", std::string(5000, 'e'));
  const int status = InChild([&] {
    std::signal(SIGXFSZ, SIG_DFL);
    if (LockWorkingDirectory("exam.lock")) _exit(10);
    rlimit limited{5300, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limited);
    AppendRecord("log", std::string(600, 'r'));
    _exit(11);
  });
  ASSERT_TRUE(WIFSIGNALED(status));
  Write("log", "replaced by the examiner");
  EXPECT_FALSE(LockWorkingDirectory("exam.lock"));
  EXPECT_EQ(Read("log"), "replaced by the examiner");
}

TEST_F(RecordsTest, OneProcessAtATimeHoldsTheFolderAndItsEndLetsGo) {
  EXPECT_EQ(WEXITSTATUS(InChild([] { _exit(LockWorkingDirectory("exam.lock") ? 1 : 0); })), 0);
  ASSERT_FALSE(LockWorkingDirectory("exam.lock")) << "the child's lock ended with it";
  const int status = InChild([this] {
    const FileTrouble trouble = LockWorkingDirectory("exam.lock");
    _exit(trouble.fault == FileFault::kBusy && trouble.path == folder_.Path().string() ? 0 : 1);
  });
  EXPECT_EQ(WEXITSTATUS(status), 0) << "busy, naming the folder";
}

TEST_F(RecordsTest, ALockFileWithAnotherNameIsRefused) {
  Write("key", "1234\r\n");
  fs::create_hard_link("key", "exam.lock");
  EXPECT_EQ(LockWorkingDirectory("exam.lock").fault, FileFault::kHardLink);
  fs::remove("exam.lock");
  fs::create_symlink("key", "exam.lock");
  EXPECT_EQ(LockWorkingDirectory("exam.lock").fault, FileFault::kSymbolicLink);
  EXPECT_EQ(Read("key"), "1234\r\n");
}

TEST_F(RecordsTest, TheLogIsArchivedBeforeItIsEmptiedAndNoCopyIsOverwritten) {
  EXPECT_FALSE(StartEmptyLog("log", "archive", "log-1.pas")) << "a missing log is made";
  EXPECT_TRUE(fs::exists("log"));
  EXPECT_FALSE(fs::exists("archive")) << "nothing to keep";

  Write("log", "first sitting");
  EXPECT_FALSE(StartEmptyLog("log", "archive", "log-1.pas"));
  EXPECT_EQ(Read("log"), "");
  EXPECT_EQ(Read("archive/log-1.pas"), "first sitting");

  Write("log", "second sitting");
  EXPECT_FALSE(StartEmptyLog("log", "archive", "log-1.pas"));
  Write("log", "third sitting");
  EXPECT_FALSE(StartEmptyLog("log", "archive", "log-1.pas"));
  EXPECT_EQ(Read("archive/log-1.pas"), "first sitting");
  EXPECT_EQ(Read("archive/log-1-2.pas"), "second sitting");
  EXPECT_EQ(Read("archive/log-1-3.pas"), "third sitting");
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator("archive")) ++files;
  EXPECT_EQ(files, 3) << "no half-made copy is left behind";
}

TEST_F(RecordsTest, ALogThatCannotBeArchivedIsNotEmptied) {
  Write("log", "tickets");
  Write("archive", "a file in the way");
  const FileTrouble trouble = StartEmptyLog("log", "archive", "log-1.pas");
  EXPECT_EQ(trouble.fault, FileFault::kNotAFolder);
  EXPECT_EQ(DescribeTrouble(trouble, false), "archive: a file, not a folder");
  EXPECT_EQ(Read("log"), "tickets");
}

TEST_F(RecordsTest, RoomIsCheckedAgainstTheFreeSpace) {
  EXPECT_FALSE(CheckRoom({1000, 700}));
  const FileTrouble trouble = CheckRoom({1000, UINT64_MAX});
  EXPECT_EQ(trouble.fault, FileFault::kNoRoom);
  EXPECT_EQ(trouble.path, folder_.Path().string());
  EXPECT_EQ(trouble.needed, UINT64_MAX);
  EXPECT_LT(trouble.free, UINT64_MAX);
}

}  // namespace
}  // namespace platform
