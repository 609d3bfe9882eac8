// The scripted runs whose screens and traces are kept as references: every question in every
// variant, in the run and in the review, the title, result, settings and message screens of
// all three programs, and whole runs whose trace is the point.
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace golden {

struct GoldenRun {
  std::string name;     // the reference file's name and the test's; letters, digits, '_'
  std::string program;  // path of the executable
  std::string dataSet;  // which folder of data/ the working directory gets
  std::string keys;     // key script; its snap: names are the screens' names
  int exitCode = 0;
  std::vector<std::string> arguments;  // after the program's name ("--practice")
  bool withoutScreen = false;          // neither the harness nor a display: the no-driver start
  // Changes the working directory's copy of the data before the start.
  std::function<void(const std::filesystem::path&)> prepare;
  // Looks at the trace for proof that the script reached the screens its snapshots are named
  // after; says what is wrong, or nothing.
  std::function<std::string(const std::vector<std::string>& trace)> check;
};

inline void PrintTo(const GoldenRun& run, std::ostream* os) { *os << run.name; }

std::vector<GoldenRun> GoldenRuns();
// The practice screens of the three programs (--practice), part of GoldenRuns.
std::vector<GoldenRun> PracticeRuns();
// The variant a practice ticket of these runs asks: variant 1, but variant 3 of question 13,
// which moves in colreg_test.
int PracticeTicketVariant(int question);
// A practice progress file in which each question has one variant new (the one ticketVariant
// gives, so that the ticket is known), the others learned but for two in other boxes, so that
// the title shows every box.
std::string PracticeProgress(int questions, int (*ticketVariant)(int));

}  // namespace golden
