// The benchmarks' own main: the usual console report, then every result as a multiple of the
// page memset measured in the same run (BM_PageMemset), so that a figure can be judged without
// knowing how fast the machine is. The encounter frames are judged per frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Result {
  std::string name;
  double nanoseconds;
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      // With repetitions only the median counts; without, each run does.
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      if (run.run_type == Run::RT_Iteration && run.repetitions > 1) continue;
      double ns = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
      if (auto frame = run.counters.find("per_frame"); frame != run.counters.end())
        ns = frame->second.value * 1e9;  // seconds per frame
      results_.push_back({run.run_name.str(), ns});
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    double baseline = 0;
    for (const Result& r : results_)
      if (r.name == "BM_PageMemset") baseline = r.nanoseconds;
    if (baseline <= 0) return;
    std::printf("\n%-48s %12s %14s\n", "Benchmark (per frame where counted)", "time",
                "x page memset");
    for (const Result& r : results_) {
      const double us = r.nanoseconds / 1000;
      std::printf("%-48s %9.2f us %14.1f\n", r.name.c_str(), us, r.nanoseconds / baseline);
    }
  }

 private:
  std::vector<Result> results_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
