// Shuffling the ticket table: rows stay permutations of 1..10 and the column restarts.
#include <gtest/gtest.h>

#include <algorithm>

#include "inland/shell/shell.h"
#include "inland/state/state.h"

namespace {

// Ten values within 1..10 and none repeated must be a permutation. The range checks come first
// because v then indexes seen, whose slot 0 stays unused.
void ExpectEveryRowAPermutation() {
  for (int q = 1; q <= 19; ++q) {
    bool seen[11] = {};
    for (int c = 1; c <= 10; ++c) {
      const int v = inland::TicketTable[q][c];
      ASSERT_GE(v, 1) << "question " << q;
      ASSERT_LE(v, 10) << "question " << q;
      ASSERT_FALSE(seen[v]) << "question " << q << " has variant " << v << " twice";
      seen[v] = true;
    }
  }
}

TEST(ShuffleTickets, RowsStayPermutationsAcrossRepeatedShuffles) {
  inland::ResetState();
  for (int q = 1; q <= 19; ++q)
    for (int c = 1; c <= 10; ++c) inland::TicketTable[q][c] = static_cast<uint8_t>(c);
  int rowsMoved = 0;
  for (int round = 0; round < 25; ++round) {
    // A column other than 1, so that the check below proves the shuffle set it. The table is not
    // refilled: each round shuffles the last one's result.
    inland::TicketColumn = 7;
    inland::ShuffleTickets();
    EXPECT_EQ(inland::TicketColumn, 1);
    ExpectEveryRowAPermutation();
    // Only before the first round is every row in order, so only then does a changed order count
    // as a moved row.
    if (round == 0) {
      for (int q = 1; q <= 19; ++q) {
        bool identity = true;
        for (int c = 1; c <= 10; ++c) identity &= inland::TicketTable[q][c] == c;
        rowsMoved += !identity;
      }
    }
  }
  // 100 random swaps leave a row of ten in order only by a freak chance.
  EXPECT_GE(rowsMoved, 18);
}

TEST(ShuffleTickets, RowsAreShuffledIndependently) {
  inland::ResetState();
  for (int q = 1; q <= 19; ++q)
    for (int c = 1; c <= 10; ++c) inland::TicketTable[q][c] = static_cast<uint8_t>(c);
  inland::ShuffleTickets();
  int sameAsFirst = 0;
  // Columns 1 to 10 are compared, column 0 is skipped. One common permutation for all rows would
  // make all 18 comparisons equal.
  for (int q = 2; q <= 19; ++q)
    sameAsFirst += std::equal(inland::TicketTable[q] + 1, inland::TicketTable[q] + 11,
                              inland::TicketTable[1] + 1);
  EXPECT_LT(sameAsFirst, 18);
}

}  // namespace
