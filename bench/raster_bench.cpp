// Speed of the drawing operations the screens lean on: a full-screen flood fill (the title
// screen's fills), clearing a page, outlines, and a line of text in each font.
#include <benchmark/benchmark.h>

#include "platform/cp866.h"
#include "platform/graph.h"

namespace {

using namespace platform;

void ResetSurface() {
  SetActivePage(0);
  SetBkColor(0);
  ClearDevice();
  SetColor(15);
  SetLineStyle(kSolidLine, 0, kNormWidth);
  SetTextStyle(kDefaultFont, kHorizDir, 0);
}

void BM_FloodFillFullScreen(benchmark::State& state) {
  ResetSurface();
  int color = 1;
  for (auto _ : state) {
    SetFillStyle(static_cast<int>(state.range(0)), color);
    FloodFill(320, 175, 15);
    color = color % 14 + 1;  // a new colour each time so that the fill does real work
  }
}
BENCHMARK(BM_FloodFillFullScreen)->Arg(kSolidFill)->Arg(kInterleaveFill);

void BM_ClearDevice(benchmark::State& state) {
  ResetSurface();
  for (auto _ : state) {
    ClearDevice();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ClearDevice);

void BM_LinesAndCircles(benchmark::State& state) {
  ResetSurface();
  for (auto _ : state) {
    for (int i = 0; i < 20; ++i) {
      Line(10 + i * 30, 10, 630 - i * 30, 340);
      Circle(320, 175, 10 + i * 8);
      Arc(100, 100, 0, 90 + i * 10, 40);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LinesAndCircles);

// One step of a radar sweep: a line of 25 one-degree arcs drawn and another erased.
void BM_SweepStep(benchmark::State& state) {
  ResetSurface();
  int a = 0;
  for (auto _ : state) {
    for (int color : {15, 1})
      for (int k = 0; k <= 24; ++k) {
        SetColor(color);
        Arc(150, 140, a, a + 1, 4 * k);
      }
    a = (a + 1) % 360;
  }
}
BENCHMARK(BM_SweepStep);

void BM_OutTextXY(benchmark::State& state) {
  ResetSurface();
  SetTextStyle(static_cast<int>(state.range(0)), kHorizDir, 0);
  const std::string_view text = "  ПО ВНУТРЕННИМ ВОДНЫМ ПУТЯМ"_cp866;
  for (auto _ : state) {
    OutTextXY(5, 200, text);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_OutTextXY)->DenseRange(kDefaultFont, kSansSerifFont);

}  // namespace
