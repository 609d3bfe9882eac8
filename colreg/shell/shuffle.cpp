// The ticket table's shuffle: random swaps within each question's row, so every column stays a
// ticket that uses each variant of each question exactly once over the ten columns.
#include <utility>

#include "colreg/shell/shell.h"
#include "colreg/state/state.h"
#include "platform/crt.h"

namespace colreg {

void ShuffleTickets() {
  int hour = 0, minute = 0, second = 0, hundredths = 0;
  platform::GetTime(hour, minute, second, hundredths);
  // The clock's hundredths vary the amount of mixing from one shuffle to the next.
  const int swaps = hundredths + 100;
  for (int q = 1; q <= kQuestionCount; ++q) {
    for (int i = 0; i < swaps; ++i) {
      const int a = platform::Random(kVariantCount) + 1;
      const int b = platform::Random(kVariantCount) + 1;
      std::swap(TicketTable[q][a], TicketTable[q][b]);
    }
  }
  TicketColumn = 1;
}

}  // namespace colreg
