// The results log "PRINT.PAS": one block per TEST ticket, on disk as soon as the run ends, so
// that a power cut or a closed window loses no ticket already answered.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "colreg/shell/shell.h"
#include "colreg/state/services.h"
#include "colreg/state/state.h"
#include "platform/cp866.h"
#include "platform/files.h"

namespace colreg {

using namespace platform;

namespace {

constexpr std::string_view kLogName = "PRINT.PAS";
// An empty line, the header (52 characters) and fourteen lines of 38, each with CR LF.
constexpr int kBlockSize = 2 + 54 + kQuestionCount * 40;

}  // namespace

void WriteResultsLog() {
  constexpr std::string_view kHeader = ". ВОПРОС.   ВАРИАНТ  -   ВАШ  - ПРАВ.   ОТВЕТЫ:  "_cp866;
  char block[kBlockSize + 8];  // room for snprintf's closing zero
  int size = std::snprintf(block, sizeof block, "\r\n%3d", TicketColumn);
  std::memcpy(block + size, kHeader.data(), kHeader.size());
  size += static_cast<int>(kHeader.size());
  block[size++] = '\r';
  block[size++] = '\n';
  for (int q = 1; q <= kQuestionCount; ++q) {
    const int v = TicketTable[q][TicketColumn];
    size += std::snprintf(block + size, sizeof block - size, "%8d.    %5d  -  %5c  -  %5c\r\n", q,
                          v, Answers[q], ShownRightAnswer(q, v));
  }

  if (std::fwrite(block, 1, size, ResultsLog) != static_cast<size_t>(size) ||
      std::fflush(ResultsLog) != 0)
    InputOutputError(kLogName, std::strerror(errno));
  // Some files (a pipe, a device) cannot be synced; everything else must reach the disk now.
  if (fsync(fileno(ResultsLog)) != 0 && errno != EINVAL && errno != EROFS)
    InputOutputError(kLogName, std::strerror(errno));
}

}  // namespace colreg
