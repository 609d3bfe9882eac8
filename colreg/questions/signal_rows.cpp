#include "colreg/questions/signal_rows.h"

#include "colreg/questions/primitives.h"

namespace colreg {

void DrawSignal(std::string_view blasts) {
  for (const char blast : blasts) {
    if (blast == '.') DrawShortBlast();
    if (blast == '-') DrawProlongedBlast();
  }
}

}  // namespace colreg
