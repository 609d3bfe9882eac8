// A test program for the test of the scratch folders themselves: its one test makes a scratch
// folder with a file in it, then passes, or fails when EXAM_SCRATCH_OUTCOME is "fail".
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support/scenario.h"

TEST(ScratchProbe, MakesAFolder) {
  const auto dir = exam_test::MakeWorkDir("");
  std::ofstream(dir / "left.txt") << "something to look at\n";
  std::printf("made %s\n", dir.string().c_str());
  const char* outcome = std::getenv("EXAM_SCRATCH_OUTCOME");
  if (outcome != nullptr && std::string(outcome) == "fail") ADD_FAILURE() << "failing on purpose";
}
