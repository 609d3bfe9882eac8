// Reading the programs' results histories ("results.csv") for the report: every row checked,
// the tickets put back together from their rows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace examiner {

struct HistoryAnswer {
  uint8_t question = 0;
  uint8_t variant = 0;
  char answer = '?';  // the candidate's digit, '?' when not answered
  char right = 0;     // the key's digit, 0 when the key has none
  bool correct = false;
};

// One TEST run: the rows that share the date, the time, the program, the language, the ticket
// number and the seconds, one after another in one file.
struct HistoryTicket {
  std::string date;                    // YYYY-MM-DD
  std::string time;                    // HH:MM:SS, when the run ended
  std::string program;                 // "inland_exam" or "colreg_test"
  std::string language;                // "ru" or "en"
  int number = 0;                      // the ticket number the program gave it
  int seconds = 0;                     // the time the run took
  std::string candidate;               // as listed; empty when none was chosen
  std::string end;                     // how it ended ("answered", "esc", "time", "closed",
                                       // "signal"); empty in a row made before it was recorded
  int file = 0;                        // index of the history it came from
  std::vector<HistoryAnswer> answers;  // in the order asked

  bool Passed() const;  // every question asked answered right
};

// The variant of a ticket asked in one variant throughout (a fixed variant), or 0.
int FixedVariant(const HistoryTicket& ticket);

// How a ticket ended, in the user's language ("—" for a row made before it was recorded), as the
// report and the protocol write it.
std::string EndingText(const std::string& end);

// What went wrong in a file: "FILE:LINE: error: …" or "FILE:LINE: warning: …" (in Russian
// "ошибка:" and "предупреждение:", as `check` says them).
struct HistoryProblem {
  std::string file;
  int line = 0;  // 0: the file as a whole
  bool error = false;
  std::string message;  // in the user's language

  std::string Text() const;
};

struct History {
  std::vector<std::string> files;
  std::vector<HistoryTicket> tickets;
  std::vector<HistoryProblem> problems;
  bool unreadable = false;  // a file could not be read at all
};

// The header line every history begins with (after its byte-order mark). A history made
// before the candidate and the ending were recorded has the first 11 fields only; rows appended
// to it later have all 13, so either kind of row may follow either header.
inline constexpr std::string_view kHistoryHeader =
    "date;time;program;language;ticket;question;variant;answer;right;correct;seconds;"
    "candidate;end";
inline constexpr std::string_view kHistoryHeader11 = kHistoryHeader.substr(0, 79);

// Adds the tickets of one history, given as its bytes, to `history`. A file that does not begin
// with the header is not a results history (an error; nothing of it is taken); a row that is
// torn or malformed is a warning and is skipped, the rest of the file is still read.
void ReadHistoryText(std::string_view name, std::string_view bytes, History& history);
// The same for a file on disk; a file that cannot be read is an error.
void ReadHistoryFile(const std::string& path, History& history);

// The histories a page is made from, each problem told on standard error as it is found.
History ReadAndTellHistories(const std::vector<std::string>& paths);
// The problems' texts, for the page.
std::vector<std::string> ProblemTexts(const History& history);
// The exit code of a command that wrote its page from them: 2 when one could not be read, 1 when
// one was not a results history, 0 otherwise (rows left out included). `nothingSelected`: no
// page was written, which is 1 at least.
int HistoryExitCode(const History& history, bool nothingSelected = false);

}  // namespace examiner
