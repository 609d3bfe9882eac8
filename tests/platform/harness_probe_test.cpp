// End-to-end runs of the headless harness through the probe program: exit codes, the clock as a
// program sees it, snapshots, the trace lines and the seed.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/scenario.h"

namespace {

using exam_test::RunScenario;
using exam_test::ScenarioOptions;
using exam_test::ScenarioResult;

// Each test starts the probe program as a separate run: the mode goes in through EXAM_PROBE, the
// keys through RunScenario, and the result brings back the exit code, both output streams, the
// trace and the snapshot folder. The exit code tells how the run ended: 3 when the script is used
// up, 2 after an input/output error, 4 when the settings are refused, and otherwise the code the
// probe passed to Halt. The options are taken by value, so adding the mode does not change the
// caller's copy. Without a probe path the result is empty, and the fixture skips the tests before
// they look at it.
ScenarioResult Probe(const std::string& mode, const std::string& keys,
                     ScenarioOptions options = {}) {
#ifdef HARNESS_PROBE_PATH
  options.env.emplace_back("EXAM_PROBE", mode);
  return RunScenario(HARNESS_PROBE_PATH, keys, options);
#else
  (void)mode, (void)keys, (void)options;
  return {};
#endif
}

class HarnessProbeTest : public ::testing::Test {
 protected:
  // A skip in SetUp keeps the test body from running, so no test compares the empty result of
  // Probe.
  void SetUp() override {
#ifndef HARNESS_PROBE_PATH
    GTEST_SKIP() << "harness_probe is not built (tests/platform/probe not included)";
#endif
  }
};

TEST_F(HarnessProbeTest, KeysArriveAtAPersonsPaceAndTheUsedUpScriptEndsWithCode3) {
  // The clock starts at 10:00:00. The gaps are 1 s, 0, 2.5 s, 1 s and 1 s, and both codes of Left
  // carry the same time. The probe reads in an endless loop, so the read after 141 is what ends
  // the run.
  ScenarioResult r = Probe("keys", "a +b wait:2.5 Enter Left #141\n");
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_NE(r.standardError.find("key script exhausted"), std::string::npos);
  EXPECT_EQ(r.standardOutput,
            "key 97 at 10:00:01.00\n"
            "key 98 at 10:00:01.00\n"
            "key 13 at 10:00:03.50\n"
            "key 0 at 10:00:04.50\n"
            "key 75 at 10:00:04.50\n"
            "key 141 at 10:00:05.50\n");
  const std::vector<std::string> expected = {"key 97", "key 98",  "key 13", "key 0",
                                             "key 75", "key 141", "exit 3"};
  EXPECT_EQ(r.trace, expected);
}

TEST_F(HarnessProbeTest, PollsAdvanceTheClockAMillisecondEach) {
  ScenarioOptions options;
  // Half a second before midnight, so the one-second wait for x crosses into the next day. Later
  // polls add single milliseconds, too few to show in hundredths.
  options.clock = "23:59:59.50";
  ScenarioResult r = Probe("poll", "x +y +Esc", options);
  EXPECT_EQ(r.exitCode, 0);
  // The first poll that sees x is the 1000th; the typed-ahead y is seen by the first poll; the
  // clock runs on past midnight.
  EXPECT_EQ(r.standardOutput,
            "key 120 after 999 polls at 00:00:00.50\n"
            "key 121 after 0 polls at 00:00:00.50\n"
            "key 27 after 0 polls at 00:00:00.50\n");
}

TEST_F(HarnessProbeTest, DelayAdvancesTheClockAndIsTracedWithTheSpeaker) {
  // z is due after 1000 ms, but the delay runs to 1500, so the key is already waiting and the read
  // adds no time.
  ScenarioResult r = Probe("delay", "z");
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_EQ(r.standardOutput, "after delay 10:00:01.50\nkey 122 at 10:00:01.50\n");
  const std::vector<std::string> expected = {"delay 1500", "sound 440", "nosound", "key 122",
                                             "exit 3"};
  EXPECT_EQ(r.trace, expected);
}

TEST_F(HarnessProbeTest, APollLoopWithTheScriptUsedUpEndsAfterADay) {
  // This mode only polls and never reads, so the day-long idle limit has to stop it. The time is
  // printed by a halt hook, which shows that hooks run on this way out too.
  ScenarioResult r = Probe("idle", "");
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_NE(r.standardError.find("key script exhausted"), std::string::npos);
  EXPECT_EQ(r.standardOutput, "halted 10:00:00.00\n");  // 24 h and a millisecond later
  EXPECT_EQ(r.trace, std::vector<std::string>{"exit 3"});
}

TEST_F(HarnessProbeTest, SeedGivesTheSameNumbersEveryRun) {
  ScenarioOptions one, again, other;
  // The probe calls Randomize before it draws 20 numbers below 1000, so equal output from two
  // separate runs means the seed decides them.
  one.seed = again.seed = "12345";
  other.seed = "12346";
  ScenarioResult a = Probe("random", "", one);
  ScenarioResult b = Probe("random", "", again);
  ScenarioResult c = Probe("random", "", other);
  EXPECT_EQ(a.exitCode, 0);
  EXPECT_EQ(a.standardOutput, b.standardOutput);
  EXPECT_NE(a.standardOutput, c.standardOutput);
  EXPECT_EQ(a.trace, std::vector<std::string>{"exit 0"});
}

TEST_F(HarnessProbeTest, ConsoleWritesAreTracedWhereTheyStartInUtf8) {
  ScenarioResult r = Probe("console", "");
  EXPECT_EQ(r.exitCode, 3);
  // The fields are row, column, colour and text, though GotoXY(3, 2) takes the column first. Each
  // write starts where the last one ended: 8 characters from column 3 lead to 11, and the 3 of
  // "-42" lead to 14. WriteLn then moves to row 3, column 1.
  const std::vector<std::string> expected = {"clrscr",
                                             "console 2 3 14 Привет, ",
                                             "console 2 11 14 -42",
                                             "console 2 14 7  ↑",
                                             "console 3 1 7 next",
                                             "exit 3"};
  EXPECT_EQ(r.trace, expected);
  EXPECT_EQ(r.standardOutput, "");  // a scripted run keeps the terminal quiet
}

TEST_F(HarnessProbeTest, SnapshotsShowWhatWasOnScreenBeforeTheKey) {
  // Each picture is taken when the probe asks for the next key: red at the first read, green at
  // the second, and text at the read that finds the script used up.
  ScenarioResult r = Probe("snap", "snap:red 1 snap:green 2 snap:text");
  EXPECT_EQ(r.exitCode, 3);
  int w = 0, h = 0;
  // Pixels come back row by row as colour numbers, so (x, y) is at y * 640 + x; 349 * 640 + 639 is
  // the bottom right corner.
  std::vector<int> red = exam_test::ReadSnapshot(r.snapDir / "red.png", w, h);
  ASSERT_EQ(w, 640);
  ASSERT_EQ(h, 350);
  EXPECT_EQ(red[0], 4);
  EXPECT_EQ(red[349 * 640 + 639], 4);
  std::vector<int> green = exam_test::ReadSnapshot(r.snapDir / "green.png", w, h);
  ASSERT_EQ(green.size(), 640u * 350u);
  EXPECT_EQ(green[175 * 640 + 320], 2);
  // The text screen after CloseGraph: a white "#" in the first 8 x 14 cell, black elsewhere.
  std::vector<int> text = exam_test::ReadSnapshot(r.snapDir / "text.png", w, h);
  ASSERT_EQ(text.size(), 640u * 350u);
  int white = 0, other = 0;
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x < 640; ++x) {
      int c = text[y * 640 + x];
      if (x < 8 && y < 14)
        white += c == 15;
      else
        other += c != 0;
    }
  // The exact glyph shape is left open: more than 8 white pixels are enough to show that the
  // character was drawn.
  EXPECT_GT(white, 8);
  EXPECT_EQ(other, 0);
}

TEST_F(HarnessProbeTest, HaltRunsTheHooksLastFirstAndTracesTheCode) {
  // The probe halts without reading a key, so the empty script plays no part and its own code 5
  // comes through.
  ScenarioResult r = Probe("halt", "");
  EXPECT_EQ(r.exitCode, 5);
  EXPECT_EQ(r.standardOutput, "last registered\nfirst registered\n");
  EXPECT_EQ(r.trace, std::vector<std::string>{"exit 5"});
}

TEST_F(HarnessProbeTest, InputOutputErrorReportsTheFileAndEndsWithCode2) {
  ScenarioResult r = Probe("ioerror", "");
  EXPECT_EQ(r.exitCode, 2);
  // The doubled backslash is one character in the message. The same text must also reach the
  // console trace, where a user of the program would see it.
  EXPECT_NE(r.standardError.find("input/output error: VP\\answers: read failed"), std::string::npos)
      << r.standardError;
  EXPECT_EQ(r.standardOutput, "hook ran\n");
  ASSERT_FALSE(r.trace.empty());
  // The message is written to the console before the exit is traced, so the exit line has to be
  // the last one.
  EXPECT_EQ(r.trace.back(), "exit 2");
  EXPECT_TRUE(r.Has("console 2 1 7 input/output error: VP\\answers: read failed")) << r.trace[0];
}

TEST_F(HarnessProbeTest, MalformedScriptIsRefusedBeforeTheProgramRuns) {
  const struct {
    const char* keys;
    const char* message;
  } cases[] = {
      {"1 Entr", "unknown key token 'Entr'"},
      // A picture name is a name in the snapshot folder, not a path.
      {"snap:../../outside 1", "snap: name '../../outside'"},
      {"snap:sub/picture 1", "snap: name 'sub/picture'"},
      {"snap:sub\\picture 1", "snap: name 'sub\\picture'"},
      {"1 snap:..", "snap: name '..'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    ScenarioResult r = Probe("keys", c.keys);
    EXPECT_EQ(r.exitCode, 4);
    EXPECT_NE(r.standardError.find(c.message), std::string::npos) << r.standardError;
    EXPECT_EQ(r.standardOutput, "") << "the program must not have run";
    // Two levels above the snapshot folder is where the first bad name would have put its picture.
    EXPECT_FALSE(std::filesystem::exists(r.snapDir / "../../outside.png"));
  }
}

TEST_F(HarnessProbeTest, AKeyScriptThatIsAFolderIsUnreadable) {
  ScenarioOptions options;
  options.keysFromPipe = true;  // no key script of the harness's own
  // The path exists, so a check for existence alone would not catch this; the failure has to be
  // noticed when the script is read.
  const std::filesystem::path folder = exam_test::MakeWorkDir("");
  options.env.emplace_back("EXAM_KEYS", folder.string());
  ScenarioResult r = Probe("keys", "", options);
  EXPECT_EQ(r.exitCode, 4);
  EXPECT_NE(r.standardError.find("cannot read the key script"), std::string::npos)
      << r.standardError;
}

TEST_F(HarnessProbeTest, ASeedMustBeAWholeNumberInRange) {
  // 18446744073709551615 is 2^64 - 1, the largest unsigned 64-bit number, and one more must be
  // refused rather than wrapped. Signs and spaces need cases of their own because the C conversion
  // functions accept them in front of a number.
  const struct {
    const char* seed;
    int exitCode;
  } cases[] = {
      {"0", 0},
      {"18446744073709551615", 0},
      {"18446744073709551616", 4},
      {"-1", 4},
      {"+5", 4},
      {" 5", 4},
      {"5 ", 4},
      {"12x", 4},
      {"abc", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seed);
    ScenarioOptions options;
    options.seed = c.seed;
    ScenarioResult r = Probe("random", "", options);
    EXPECT_EQ(r.exitCode, c.exitCode);
    if (c.exitCode == 0) {
      EXPECT_EQ(r.standardError, "");
    } else {
      EXPECT_NE(r.standardError.find("EXAM_SEED"), std::string::npos) << r.standardError;
      EXPECT_EQ(r.standardOutput, "") << "no numbers drawn from the clock instead";
      // A refused seed still leaves its exit in the trace, and nothing else.
      EXPECT_EQ(r.trace, std::vector<std::string>{"exit 4"});
    }
  }
}

}  // namespace
