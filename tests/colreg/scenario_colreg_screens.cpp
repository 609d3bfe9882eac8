// The screens of colreg_test on the sample data, as snapshots: a few pixels that tell each
// screen's bands, boxes and frames apart.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/scenario.h"

namespace {

namespace fs = std::filesystem;

// Plays one long key script through the program, then looks at single pixels of the pictures saved
// on the way. Each "snap:" word in the script names a PNG, and the table rows use the same names
// to say where to look and which palette colour must be there. The script goes from English to
// Russian in one run, so a changed key can shift the screens after it.
struct Pixel {
  const char* snap;
  int x, y;
  int colour;
  const char* what;
};

TEST(ColregScreens, SnapshotsOfEveryScreen) {
  exam_test::ScenarioOptions options;
  options.dataSet = "colreg";
  const auto r = exam_test::RunScenario(
      exam_test::ColregTestPath(),
      "snap:title_en Right Right Enter e Enter Enter Enter Enter Space Space Enter\n"
      "Enter snap:question Right Enter Esc\n"  // question 1 right ("2"), question 2 wrong
      "snap:strip 4\n"
      "Right Enter snap:review Esc\n"  // CONTROL: question 2 only
      "Right Right Enter r Enter Enter Enter Enter\n" +
          [] {
            // Space steps the final question up by one and wraps after 14: twelve presses lead
            // from 2 to 14, the thirteenth to 1.
            std::string s;
            for (int i = 0; i < 13; ++i) s += "Space ";  // final question 2 -> 1
            return s;
          }() +
          "snap:settings Enter\n"
          "snap:title_ru Enter Right Enter snap:passed 4 Esc\n",
      options);
  ASSERT_EQ(r.exitCode, 0) << r.standardError;

  const Pixel pixels[] = {
      {"title_en", 5, 5, 1, "blue banner band"},
      {"title_en", 90, 15, 15, "white emblem"},
      {"title_en", 300, 66, 2, "green stripe"},
      {"title_en", 300, 100, 3, "cyan background"},
      {"title_en", 102, 286, 12, "highlight on TEST"},
      {"title_en", 250, 286, 7, "grey menu field"},
      {"title_ru", 102, 286, 12, "highlight on TEST"},
      {"question", 300, 200, 7, "grey question area"},
      {"question", 1, 1, 15, "its white frame"},
      {"question", 19, 47, 3, "cyan box on option 1 (line 4)"},
      {"question", 17, 45, 15, "the box's white edge"},
      {"question", 5, 330, 13, "magenta help bar"},
      {"strip", 230, 300, 14, "frame of wrong question 2"},
      {"strip", 206, 300, 0, "no frame at question 1"},
      {"strip", 150, 290, 14, "legend frame"},
      {"review", 5, 270, 13, "magenta answer band"},
      {"review", 5, 330, 13, "magenta review bar"},
      {"passed", 300, 100, 7, "grey area"},
      {"passed", 300, 300, 0, "black below it"},
  };
  std::string loaded;
  std::vector<int> image;
  int width = 0, height = 0;
  for (const auto& p : pixels) {
    SCOPED_TRACE(std::string(p.snap) + ": " + p.what);
    // Rows of one snapshot stand together in the table, so each PNG is read just once.
    if (loaded != p.snap) {
      image = exam_test::ReadSnapshot(r.snapDir / (std::string(p.snap) + ".png"), width, height);
      loaded = p.snap;
    }
    // The size is settled before indexing: pixel (19, 47) is element 47 * 640 + 19 = 30099.
    ASSERT_EQ(width, 640);
    ASSERT_EQ(height, 350);
    EXPECT_EQ(image[p.y * width + p.x], p.colour);
  }
  // No table row looks at this snapshot, so only its existence is checked.
  EXPECT_TRUE(fs::exists(r.snapDir / "settings.png"));
}

}  // namespace
