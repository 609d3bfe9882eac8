// Headless runs of inland_exam: start-up checks, the menu bar and the ways out.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "tests/support/scenario.h"
#include "tests/support/system.h"

namespace {

namespace fs = std::filesystem;
using exam_test::RunScenario;
using exam_test::ScenarioOptions;
using exam_test::ScenarioResult;

// Tests that altered a data directory pass it as dir; the others leave it empty and RunScenario
// gets the empty path.
ScenarioResult RunKeys(const std::string& keys, fs::path dir = {}) {
  ScenarioOptions options;
  options.dataSet = "inland";
  return RunScenario(exam_test::InlandExamPath(), keys, options, std::move(dir));
}

// Trace lines that mark which menu item was entered: page, x, y, font, colour and text for the
// first two, a text-mode console line for the password prompt. The table below stores these very
// arrays, so a case can be matched by address.
const char kTestStarted[] = "text 0 10 250 0 15 ВРЕМЯ НА ОТВЕТЫ:     мин.";
const char kControlStarted[] = "text 0 50 305 0 15 НАЖМИТЕ ПРОБЕЛ.";
const char kSettingsStarted[] = "console 20 1 3 ПАРОЛЬ: ";

// The highlight starts on the first of four items and wraps both ways: four Rights come back to
// TEST, one Left lands on EXIT. Other keys, digits included, neither move it nor choose, so "Right
// 1 Enter" still opens the second item. Esc leaves from wherever the highlight stands.
TEST(MenuBarScenario, KeysChooseTheItem) {
  const struct {
    const char* keys;
    const char* started;  // nullptr: EXIT
  } cases[] = {
      {"Enter", kTestStarted},
      {"Right Enter", kControlStarted},
      {"Right Right Enter", kSettingsStarted},
      {"Right Right Right Enter", nullptr},
      {"Right Right Right Right Enter", kTestStarted},
      {"Left Enter", nullptr},
      {"Left Left Enter", kSettingsStarted},
      {"Esc", nullptr},
      {"Right Right Esc", nullptr},
      {"Up Down 2 3 4 a Space Tab Backspace Enter", kTestStarted},
      {"Right 1 Enter", kControlStarted},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    // Then out again: Esc ends a run or is a wrong password, "4" leaves a result screen.
    const auto r = RunKeys(std::string(c.keys) + (c.started ? " Esc 4 Esc\n" : "\n"));
    EXPECT_EQ(r.exitCode, 0) << r.standardError;
    // Leaving must end the trace in this exact order: screen cleared, graphics closed, exit code
    // 0. The size assertion keeps the index arithmetic from wrapping on a short trace.
    if (c.started == nullptr) {
      ASSERT_GE(r.trace.size(), 3u);
      EXPECT_EQ(r.trace[r.trace.size() - 3], "cleardevice 0");
      EXPECT_EQ(r.trace[r.trace.size() - 2], "closegraph");
      EXPECT_EQ(r.trace.back(), "exit 0");
    } else {
      EXPECT_TRUE(r.Has(c.started));
      for (const char* other : {kTestStarted, kControlStarted, kSettingsStarted}) {
        // Compares pointers, not text, which works because each non-null started is one of these
        // three arrays. Any other match would mean that a second item was opened too.
        if (other != c.started) {
          EXPECT_FALSE(r.Has(other)) << other;
        }
      }
    }
  }
}

TEST(MenuBarScenario, HighlightFollowsTheArrows) {
  // From item 0 two Rights give 2; three Lefts then go 1, 0 and round to 3.
  const auto r = RunKeys("snap:start Right Right snap:third Left Left Left snap:wrapped Esc\n");
  EXPECT_EQ(r.exitCode, 0);
  const struct {
    const char* snap;
    int lit;  // item 0..3 in light red
  } cases[] = {{"start", 0}, {"third", 2}, {"wrapped", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.snap);
    int w = 0, h = 0;
    const auto px = exam_test::ReadSnapshot(r.snapDir / (std::string(c.snap) + ".png"), w, h);
    ASSERT_EQ(w, 640);
    // Boxes are 100 pixels apart, so the samples are x 102, 202, 302 and 402 on row 287. Checking
    // all four also proves that the previous item lost its highlight.
    for (int item = 0; item < 4; ++item) {
      // A point inside the box, off the label letters.
      const int colour = px[287 * 640 + 102 + 100 * item];
      EXPECT_EQ(colour, item == c.lit ? 12 : 7) << "item " << item;
    }
  }
}

TEST(TitleScreenScenario, TextsAtTheirPlaces) {
  const auto r = RunKeys("snap:title Esc\n");
  // Whole lines are compared, so the leading spaces that place each label count too.
  for (const char* line : {
           "text 0 5 80 1 6              ЭКЗАМЕН  ",
           "text 0 5 140 1 6       ПО ПРАВИЛАМ ПЛАВАНИЯ",
           "text 0 5 200 1 6   ПО ВНУТРЕННИМ ВОДНЫМ ПУТЯМ",
           "text 0 1 290 0 4     MEНЮ: ",
           "text 0 501 290 0 4  Кнопки:←→ Enter",
           "text 0 100 290 0 15     TEСT",
           "text 0 200 290 0 15    КОНТРОЛЬ",
           "text 0 300 290 0 15    ВАРИАНТЫ",
           "text 0 400 290 0 15     ВЫХОД",
       })
    EXPECT_TRUE(r.Has(line)) << line;
  // Only position, font and colour are pinned here; the wording after them is free.
  for (const char* prefix : {"text 0 350 7 2 15 ", "text 0 350 22 2 15 ", "text 0 350 37 2 15 ",
                             "text 0 0 305 3 6 ", "text 0 0 325 0 6 "})
    EXPECT_TRUE(r.HasPrefix(prefix)) << prefix;

  int w = 0, h = 0;
  const auto px = exam_test::ReadSnapshot(r.snapDir / "title.png", w, h);
  ASSERT_EQ(w, 640);
  const auto at = [&](int x, int y) { return px[y * 640 + x]; };
  EXPECT_EQ(at(5, 30), 1);    // blue band
  EXPECT_EQ(at(300, 50), 1);  // the emblem's fill stayed inside it
  EXPECT_EQ(at(68, 27), 15);  // emblem plate
  EXPECT_EQ(at(170, 27), 15);
  EXPECT_EQ(at(5, 66), 2);     // green stripe
  EXPECT_EQ(at(5, 100), 3);    // cyan field
  EXPECT_EQ(at(10, 287), 3);   // left of the menu field stays cyan
  EXPECT_EQ(at(450, 298), 7);  // grey menu field
}

// A fresh directory for each name keeps one file missing at a time. The check comes before
// graphics start, hence no graph line, and the program still exits with 0.
TEST(StartUpScenario, MissingDataFileIsReportedAndEndsAfterAKey) {
  for (const char* name : {"VVP-7", "answers"}) {
    SCOPED_TRACE(name);
    const fs::path dir = exam_test::MakeWorkDir("inland");
    fs::remove(dir / "VP" / name);
    const auto r = RunKeys("x\n", dir);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.HasPrefix("console 1 1 ")) << "no message";
    EXPECT_GE(r.Find("console 1 1 7 Нет файла аnswers или VVP-? !!!"), 0);
    EXPECT_FALSE(r.HasPrefix("graph "));
    // 120 is the code of "x": the message stays until a key is read, and the exit follows
    // directly.
    EXPECT_EQ(r.trace[r.trace.size() - 2], "key 120");
    EXPECT_EQ(r.trace.back(), "exit 0");
  }
}

TEST(StartUpScenario, UpperCaseDataFilesAreFound) {
  const fs::path dir = exam_test::MakeWorkDir("inland");
  // The file is renamed first, while its directory is still called VP. Only this file and the
  // directory change case, so the lookup must cope with mixed names.
  fs::rename(dir / "VP" / "VVP-3", dir / "VP" / "vvp-3");
  fs::rename(dir / "VP", dir / "vp");
  const auto r = RunKeys("Esc\n", dir);
  EXPECT_EQ(r.exitCode, 0) << r.standardError;
  // Reaching graphics mode proves that the data file check passed.
  EXPECT_TRUE(r.Has("graph 0"));
}

// Without a window the program says so in its own words and ends; why there is none follows on
// standard error, one line.
TEST(StartUpScenario, WithoutAWindowTheReasonFollowsTheMessage) {
  if (!exam_test::kDisplayIsNamed) GTEST_SKIP() << "the reasons are those of a named display";
  const struct {
    const char* display;  // DISPLAY, or nullptr for none named
    const char* reason;
  } cases[] = {
      {nullptr, "no display is named"},
      {"not-a-display", "cannot open DISPLAY=not-a-display: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.display ? c.display : "no display");
    ScenarioOptions options;
    options.dataSet = "inland";
    options.withoutScreen = true;
    if (c.display != nullptr) {
      options.env.emplace_back("DISPLAY", c.display);
      // SDL's try at the display leaves an allocation of the system's D-Bus library behind.
      options.env.emplace_back("ASAN_OPTIONS", "detect_leaks=0");
    }
    const auto r = RunScenario(exam_test::InlandExamPath(), "", options);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.standardOutput, "НЕТ ДРАЙВЕРА !!!\n");
    EXPECT_EQ(r.standardError.rfind("inland_exam: no window: ", 0), 0u) << r.standardError;
    EXPECT_NE(r.standardError.find(c.reason), std::string::npos) << r.standardError;
    // The first newline must be the last character. Empty output would also pass here, since both
    // sides become npos, but the prefix check above rejects it.
    EXPECT_EQ(r.standardError.find('\n'), r.standardError.size() - 1) << "one line";
  }
}

}  // namespace
