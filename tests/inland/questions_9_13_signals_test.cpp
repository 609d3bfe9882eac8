// The heard signal of question 12 and the five signal options of question 13: where the rows
// of blast symbols start and where the pen is left.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "inland/questions/primitives.h"
#include "inland/questions/questions.h"
#include "inland/shell/shell.h"
#include "inland/state/state.h"
#include "platform/graph.h"
#include "tests/support/scenario.h"

namespace {

using namespace platform;
using namespace inland;

class SignalRows : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(exam_test::OpenHeadlessScreen());
    ClearDevice();
    SetViewPort(0, 0, 639, 280, true);
    AnswerMode = AnswerLayout::kOptionLines;
    ClearQuestionArea();
  }
  void TearDown() override { CloseGraph(); }
};

TEST_F(SignalRows, FiveShortBlastsOfQuestion12StartAtEighty) {
  ShowQuestion12(1);
  EXPECT_EQ(SignalX, 230);
  EXPECT_EQ(SignalY, 50);
  for (int x : {80, 110, 140, 170, 200}) {
    EXPECT_EQ(GetPixel(x, 50), 5) << x;
    EXPECT_EQ(GetPixel(x - 4, 50), 15) << x;
    EXPECT_EQ(GetPixel(x + 15, 50), 7) << x;  // the grey panel between the dots
  }
  EXPECT_EQ(GetPixel(230, 50), 7);
}

TEST_F(SignalRows, ProlongedThenShortBlastsOfQuestion12) {
  ShowQuestion12(3);
  EXPECT_EQ(GetPixel(80, 47), 15);
  EXPECT_EQ(GetPixel(120, 53), 15);
  EXPECT_EQ(GetPixel(100, 50), 5);
  EXPECT_EQ(GetPixel(150, 50), 5);
  EXPECT_EQ(GetPixel(180, 50), 5);
  EXPECT_EQ(GetPixel(135, 50), 7);
  EXPECT_EQ(SignalX, 210);
}

// Variant 1 offers L L, L S, L L L, L and L S L, each from x 100 on the middle of its label.
TEST_F(SignalRows, EachOptionOfQuestion13HasItsSignalBesideTheDigit) {
  ShowQuestion13(1);
  struct Row {
    std::vector<int> magenta;  // inside the symbols
    std::vector<int> grey;     // the gaps between them and the panel after the last
  };
  const Row rows[5] = {{{120, 190}, {155, 215}},
                       {{120, 170}, {155, 180}},
                       {{120, 190, 260}, {155, 225, 285}},
                       {{120}, {145}},
                       {{120, 170, 220}, {155, 185, 245}}};
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(testing::Message() << "option " << k);
    const int y = 63 + 30 * k;
    EXPECT_EQ(GetPixel(100, y), 15);  // every row starts with the left end of a bar
    for (int x : rows[k - 1].magenta) EXPECT_EQ(GetPixel(x, y), 5) << x;
    for (int x : rows[k - 1].grey) EXPECT_EQ(GetPixel(x, y), 7) << x;
  }
  EXPECT_EQ(SignalX, 100 + 70 + 30 + 70);
  EXPECT_EQ(SignalY, 213);
}

}  // namespace
