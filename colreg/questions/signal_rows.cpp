#include "colreg/questions/signal_rows.h"

#include "colreg/questions/primitives.h"
#include "colreg/questions/question_text.h"

namespace colreg {

void DrawSignal(std::string_view blasts) {
  for (const char blast : blasts) {
    if (blast == '.') DrawShortBlast();
    if (blast == '-') DrawProlongedBlast();
  }
}

void DrawOptionSignals(const std::string_view* signals, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (signals[i].empty()) continue;
    SignalX = 100;
    SignalY = static_cast<int16_t>(OptionY[i + 1] + 8);
    DrawSignal(signals[i]);
  }
}

}  // namespace colreg
