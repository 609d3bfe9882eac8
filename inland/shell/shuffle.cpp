// The ticket table: in order, or shuffled with each question's row of variants mixed on its own.
#include "inland/shell/shell.h"
#include "inland/state/state.h"
#include "platform/crt.h"

namespace inland {

void OrderTickets() {
  for (int q = 1; q <= kQuestionCount; ++q)
    for (int c = 1; c <= kVariantCount; ++c) TicketTable[q][c] = static_cast<uint8_t>(c);
}

void ShuffleTickets() {
  for (int q = 1; q <= kQuestionCount; ++q) {
    for (int n = 0; n < 100; ++n) {
      const int a = platform::Random(10) + 1;
      const int b = platform::Random(10) + 1;
      const uint8_t held = TicketTable[q][a];
      TicketTable[q][a] = TicketTable[q][b];
      TicketTable[q][b] = held;
    }
  }
  TicketColumn = 1;
}

}  // namespace inland
