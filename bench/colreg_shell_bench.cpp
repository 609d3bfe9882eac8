// Speed of colreg_test's title screen, drawn whenever the examiner returns to the menu, in
// both languages.
#include <benchmark/benchmark.h>

#include "colreg/shell/shell.h"
#include "colreg/state/state.h"
#include "platform/graph.h"

namespace {

void BM_ColregTitleScreen(benchmark::State& state) {
  platform::InitGraph(platform::kEgaDriver, platform::kEgaHiMode, "");
  colreg::Language = state.range(0) != 0 ? 'R' : 'E';
  for (auto _ : state) {
    colreg::DrawTitleScreen();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ColregTitleScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
