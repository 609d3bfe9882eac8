// Speed of inland_exam's title screen, drawn whenever the examiner returns to the menu.
#include <benchmark/benchmark.h>

#include "inland/shell/shell.h"
#include "platform/graph.h"

namespace {

void BM_InlandTitleScreen(benchmark::State& state) {
  platform::InitGraph(platform::kEgaDriver, platform::kEgaHiMode, "");
  for (auto _ : state) {
    inland::DrawTitleScreen();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_InlandTitleScreen)->Unit(benchmark::kMillisecond);

}  // namespace
