// Start-up: the answer key, the question-file set of the build, the results log, graphics and
// the first state of the tables.
#include <unistd.h>

#include <cstdio>

#include "colreg/shell/build_settings.h"
#include "colreg/shell/shell.h"
#include "colreg/state/services.h"
#include "colreg/state/state.h"
#include "common/data_files.h"
#include "platform/cp866.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "platform/graph.h"

namespace colreg {

using namespace platform;

namespace {

constexpr int kCannotWriteLogExit = 1;

std::FILE* OpenQuestionFile(char set, int variant, FileTrouble& notable) {
  char name[24];
  FormatQuestionFileName(set, variant, name);
  FileTrouble trouble;
  std::FILE* file = OpenDataFile(name, &trouble);
  common::KeepNotableTrouble(notable, trouble);
  return file;
}

// The log must be complete on disk whenever the program stops, however it stops.
void FlushAndCloseLog() {
  if (ResultsLog == nullptr) return;
  std::fflush(ResultsLog);
  fsync(fileno(ResultsLog));
  std::fclose(ResultsLog);
  ResultsLog = nullptr;
}

void OpenResultsLog() {
  ResultsLog = std::fopen(ResolveDataPath("PRINT.PAS").c_str(), "wb");
  if (ResultsLog != nullptr) return;
  // Without the log no ticket could be kept: say so plainly rather than test unrecorded.
  WriteLn(Language == 'R' ? "Нельзя записать файл PRINT.PAS !!!"_cp866
                          : "CANNOT WRITE FILE PRINT.PAS !!!"_cp866);
  ReadKey();
  Halt(kCannotWriteLogExit);
}

}  // namespace

std::string_view MissingFilesMessage(char language) {
  // Both texts name the English set's pattern, whichever set is missing.
  return language == 'R' ? "Нет файла аnswers1.pas или mppss-?.pas !!!"_cp866
                         : "NO FILES  аnswers1.pas OR mppss-?.pas !!!"_cp866;
}

bool OpenQuestionSet(char set, FileTrouble* notable) {
  FileTrouble kept;
  std::FILE* opened[kVariantCount + 1] = {};
  bool allThere = true;
  for (int v = 1; v <= kVariantCount; ++v) {
    opened[v] = OpenQuestionFile(set, v, kept);
    if (opened[v] == nullptr) allThere = false;
  }
  if (notable != nullptr) *notable = kept;
  if (!allThere) {
    for (int v = 1; v <= kVariantCount; ++v)
      if (opened[v] != nullptr) std::fclose(opened[v]);
    return false;
  }
  for (int v = 1; v <= kVariantCount; ++v) {
    if (QuestionFiles[v] != nullptr) std::fclose(QuestionFiles[v]);
    QuestionFiles[v] = opened[v];
  }
  QuestionSet = set;
  return true;
}

void CloseFiles() {
  FlushAndCloseLog();
  for (int v = 1; v <= kVariantCount; ++v) {
    if (QuestionFiles[v] != nullptr) std::fclose(QuestionFiles[v]);
    QuestionFiles[v] = nullptr;
  }
  if (AnswerKeyFile != nullptr) std::fclose(AnswerKeyFile);
  AnswerKeyFile = nullptr;
}

void OpenGraphics() {
  InitGraph(kEgaDriver, kEgaHiMode, "");
  if (GraphResult() != 0) {
    WriteLn("NO DRIVER OF GRAF !!!");
    Halt(0);
  }
}

void StartUp() {
  AtHalt(CloseFiles);
  AnswerMinutes = 30;
  ClrScr();

  FileTrouble notable;
  AnswerKeyFile = OpenDataFile("MP\\answers1.pas", &notable);
  FileTrouble inSet;
  const bool setThere = OpenQuestionSet(RussianStart ? '_' : '-', &inSet);
  common::KeepNotableTrouble(notable, inSet);
  if (AnswerKeyFile == nullptr || !setThere)
    common::StopForMissingFiles(MissingFilesMessage(Language), notable, Language == 'R');

  ReadAnswerKey();
  std::fclose(AnswerKeyFile);
  AnswerKeyFile = nullptr;

  OpenResultsLog();
  OpenGraphics();

  MenuChoice = '0';
  for (int q = 1; q <= kQuestionCount; ++q)
    for (int c = 1; c <= kVariantCount; ++c) TicketTable[q][c] = static_cast<uint8_t>(c);
  Randomize();
  for (int q = 1; q <= kQuestionCount; ++q) {
    Answers[q] = '?';
    QuestionOrder[q] = static_cast<uint8_t>(q);
  }
}

}  // namespace colreg
