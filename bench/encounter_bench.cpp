// Drawing time of the encounter animations of questions 11 to 13. Each frame is followed by a
// 100 ms pause, so drawing it must take only a small part of that: the aim is under 1 ms. The
// pause is set to 0 here and the time of a whole review animation is divided by its frames
// (the question text and the answer band, drawn once before the frames, count in as well).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "colreg/questions/questions.h"
#include "colreg/state/state.h"
#include "platform/graph.h"

namespace {

namespace fs = std::filesystem;

// Drawing in memory, with a key script that holds no key, so that no poll waits for a terminal.
const fs::path kNoKeys =
    fs::temp_directory_path() / ("encounter_bench_keys_" + std::to_string(::getpid()));
const bool kHeadless = [] {
  std::ofstream(kNoKeys).put('\n');
  std::atexit([] {
    std::error_code ignored;
    fs::remove(kNoKeys, ignored);
  });
  setenv("EXAM_VIDEO", "headless", 0);
  setenv("EXAM_KEYS", kNoKeys.c_str(), 0);
  return true;
}();

void OpenQuestionFiles() {
  const fs::path dir = fs::path(__FILE__).parent_path().parent_path() / "data" / "colreg" / "MP";
  for (int v = 1; v <= colreg::kVariantCount; ++v) {
    if (colreg::QuestionFiles[v] != nullptr) continue;
    colreg::QuestionFiles[v] =
        std::fopen((dir / ("MPPSS-" + std::to_string(v) + ".pas")).c_str(), "rb");
  }
}

void BM_EncounterFrame(benchmark::State& state) {
  (void)kHeadless;
  const int question = static_cast<int>(state.range(0));
  const int variant = static_cast<int>(state.range(1));
  platform::InitGraph(platform::kEgaDriver, platform::kEgaHiMode, "");
  OpenQuestionFiles();
  if (colreg::QuestionFiles[variant] == nullptr) {
    state.SkipWithError("question files not found");
    return;
  }
  colreg::Language = 'E';
  colreg::MenuChoice = '2';
  colreg::FrameDelay = 0;
  colreg::CurrentQuestion = static_cast<int16_t>(question);
  colreg::TicketColumn = 1;
  colreg::TicketTable[question][1] = static_cast<uint8_t>(variant);
  int64_t frames = 0;
  for (auto _ : state) {
    if (question == 11) colreg::DrawQuestion11(variant);
    if (question == 12) colreg::DrawQuestion12(variant);
    if (question == 13) colreg::DrawQuestion13(variant);
    frames += colreg::AnimStep;
  }
  state.counters["per_frame"] = benchmark::Counter(
      static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void AnimatedVariants(benchmark::internal::Benchmark* b) {
  for (int v = 1; v <= 10; ++v) b->Args({11, v});
  for (int v = 1; v <= 10; ++v) b->Args({12, v});
  for (int v : {3, 4, 9, 10}) b->Args({13, v});
}
BENCHMARK(BM_EncounterFrame)
    ->Apply(AnimatedVariants)
    ->ArgNames({"q", "v"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
