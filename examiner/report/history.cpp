/*
 * Turns the bytes of results histories into tickets and a list of problems. ReadHistoryFile feeds
 * a file in pieces to a HistoryReader, ReadHistoryText a whole text at once; the reader cuts
 * lines, checks the header, has ParseRow check the rows and joins neighbouring rows of one run
 * into a ticket. Results gather in one History passed from file to file, so a ticket names its
 * file by index. Finish must follow the last Feed, since a last line without a line end is judged
 * only there. The problems kept later give the messages and the exit code.
 */
#include "examiner/report/history.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "examiner/command_line.h"
#include "examiner/messages.h"

namespace examiner {

namespace {

constexpr int kFieldCount = 13;
constexpr int kOldFieldCount = 11;  // rows made before the candidate and the ending
// kHistoryHeader11 is cut from the full header by a character count, 79; this stops the build if
// an edit of the header moves that cut.
static_assert(kHistoryHeader11 ==
              "date;time;program;language;ticket;question;variant;answer;right;correct;seconds");

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// A whole number of at most `digits` digits in [low, high]; -1 when the field is not one.
int Number(std::string_view s, int low, int high, std::size_t digits = 6) {
  // from_chars needs no check of its own: the text is digits only by then, and the longest field
  // asked for has 8 digits, which fits an int. Leading zeros are accepted, so "007" gives 7.
  int value = 0;
  if (!AllDigits(s) || s.size() > digits) return -1;
  std::from_chars(s.data(), s.data() + s.size(), value);
  return value >= low && value <= high ? value : -1;
}

bool IsDate(std::string_view s) {
  // The size is tested first, so the fixed positions and the substr calls stay inside the string.
  // The fixed width also lets dates be sorted as plain text.
  return s.size() == 10 && s[4] == '-' && s[7] == '-' && Number(s.substr(0, 4), 1900, 9999) >= 0 &&
         Number(s.substr(5, 2), 1, 12) >= 0 && Number(s.substr(8, 2), 1, 31) >= 0;
}

bool IsTime(std::string_view s) {
  return s.size() == 8 && s[2] == ':' && s[5] == ':' && Number(s.substr(0, 2), 0, 23) >= 0 &&
         Number(s.substr(3, 2), 0, 59) >= 0 && Number(s.substr(6, 2), 0, 59) >= 0;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The fields of a row, 11 or 13 of them; the number, or 0 when the row has another.
int SplitRow(std::string_view line, std::array<std::string_view, kFieldCount>& fields) {
  // The fields are views into `line` and live no longer than it does. Empty fields count: "a;;b"
  // has three, and a ";" at the end opens one more.
  std::size_t start = 0;
  for (int i = 0; i < kFieldCount; ++i) {
    const std::size_t end = line.find(';', start);
    fields[i] =
        line.substr(start, end == std::string_view::npos ? line.size() - start : end - start);
    if (end == std::string_view::npos)
      return i + 1 == kFieldCount || i + 1 == kOldFieldCount ? i + 1 : 0;
    start = end + 1;
  }
  // Reached when a ";" follows the 13th field, so the row has 14 or more.
  return 0;
}

bool IsEnding(std::string_view s) {
  return s == "answered" || s == "esc" || s == "time" || s == "closed" || s == "signal";
}

// Checks a row and fills the ticket fields and the answer; the reason when the row is wrong.
std::string ParseRow(std::string_view line, HistoryTicket& ticket, HistoryAnswer& answer) {
  // Neither `ticket` nor `answer` is touched until the last check has passed; a refused row leaves
  // both as they came.
  std::array<std::string_view, kFieldCount> f;
  const int fieldCount = SplitRow(line, f);
  if (fieldCount == 0)
    return std::string(
        Say("a row needs 13 fields separated by \";\" (11 fields in an older history)",
            "в строке должно быть 13 полей через \";\" (11 в старой истории)"));
  if (!IsDate(f[0]))
    return Fill("\"{1}\" is not a date YYYY-MM-DD", "\"{1}\" - не дата ГГГГ-ММ-ДД", {Shown(f[0])});
  if (!IsTime(f[1]))
    return Fill("\"{1}\" is not a time HH:MM:SS", "\"{1}\" - не время ЧЧ:ММ:СС", {Shown(f[1])});
  // The highest question number depends on the program, so the program has to be known before the
  // question field is judged.
  int questions = 0;
  if (f[2] == "inland_exam") {
    questions = 19;
  } else if (f[2] == "colreg_test") {
    questions = 14;
  } else {
    return Fill("\"{1}\" is not a program of the history", "\"{1}\" - не программа истории",
                {Shown(f[2])});
  }
  if (f[3] != "ru" && f[3] != "en")
    return Fill("\"{1}\" is not a language (ru or en)", "\"{1}\" - не язык (ru или en)",
                {Shown(f[3])});
  // The numbers are taken together here, but their failures are told below in field order, so the
  // message names the leftmost wrong field.
  const int number = Number(f[4], 0, 999999);
  const int question = Number(f[5], 1, questions, 2);
  const int variant = Number(f[6], 1, 10, 2);
  const int seconds = Number(f[10], 0, 99999999, 8);
  if (number < 0)
    return Fill("\"{1}\" is not a ticket number", "\"{1}\" - не номер билета", {Shown(f[4])});
  if (question < 0)
    return Fill("\"{1}\" is not a question of {2}", "\"{1}\" - не вопрос {2}", {Shown(f[5]), f[2]});
  if (variant < 0)
    return Fill("\"{1}\" is not a variant 1-10", "\"{1}\" - не вариант 1-10", {Shown(f[6])});
  if (f[7].size() != 1 || (!IsDigit(f[7][0]) && f[7][0] != '?'))
    return Fill("\"{1}\" is not an answer (a digit or ?)", "\"{1}\" - не ответ (цифра или ?)",
                {Shown(f[7])});
  if (f[8].size() > 1 || (f[8].size() == 1 && !IsDigit(f[8][0])))
    return Fill("\"{1}\" is not a right answer (a digit or nothing)",
                "\"{1}\" - не правильный ответ (цифра или пусто)", {Shown(f[8])});
  if (f[9] != "0" && f[9] != "1")
    return Fill("\"{1}\" is not a result (1 right, 0 wrong)",
                "\"{1}\" - не результат (1 верно, 0 неверно)", {Shown(f[9])});
  if (seconds < 0)
    return Fill("\"{1}\" is not a number of seconds", "\"{1}\" - не число секунд", {Shown(f[10])});
  // A row of 11 fields has no ending to check. In a row of 13 an empty ending is refused, because
  // IsEnding does not list it.
  if (fieldCount == kFieldCount && !IsEnding(f[12]))
    return Fill("\"{1}\" is not an ending (answered, esc, time, closed or signal)",
                "\"{1}\" - не способ окончания (answered, esc, time, closed или signal)",
                {Shown(f[12])});

  // Copies into strings: the views point into the reader's buffer, which is reused for later
  // lines.
  ticket.date = f[0];
  ticket.time = f[1];
  ticket.program = f[2];
  ticket.language = f[3];
  ticket.number = number;
  ticket.seconds = seconds;
  if (fieldCount == kFieldCount) {
    ticket.candidate = f[11];
    ticket.end = f[12];
  }
  answer.question = static_cast<uint8_t>(question);
  answer.variant = static_cast<uint8_t>(variant);
  answer.answer = f[7][0];
  answer.right = f[8].empty() ? '\0' : f[8][0];
  answer.correct = f[9] == "1";
  return {};
}

bool SameRun(const HistoryTicket& a, const HistoryTicket& b) {
  return a.date == b.date && a.time == b.time && a.program == b.program &&
         a.language == b.language && a.number == b.number && a.seconds == b.seconds &&
         a.candidate == b.candidate && a.end == b.end && a.file == b.file;
}

// A run asks a question once, so a repeated question number tells the reader that another ticket
// has begun, even when the other fields agree.
bool Asks(const HistoryTicket& ticket, int question) {
  for (const auto& a : ticket.answers)
    if (a.question == question) return true;
  return false;
}

// Reads one history a piece at a time: a row is taken as soon as its line end comes, so that
// the file is never held whole (a year of a busy room is tens of megabytes, more than its
// tickets take once read).
class HistoryReader {
 public:
  HistoryReader(std::string_view name, History& history)
      : name_(name), history_(history), file_(static_cast<int>(history.files.size())) {
    history.files.emplace_back(name);
  }

  // The next bytes of the file.
  void Feed(std::string_view bytes) {
    // For example "ab\ncd" and then "ef\n" give the lines "ab" and "cdef". Only a line cut by the
    // end of a piece is copied into partial_.
    while (!bytes.empty() && !stopped_) {
      const std::size_t end = bytes.find('\n');
      if (end == std::string_view::npos) {
        partial_.append(bytes);
        return;
      }
      if (partial_.empty()) {
        Line(bytes.substr(0, end), true);
      } else {
        partial_.append(bytes.substr(0, end));
        Line(partial_, true);
        // Cleared only after Line has returned, since Line works on a view of this string.
        partial_.clear();
      }
      bytes.remove_prefix(end + 1);
    }
  }

  // The end of the file.
  void Finish() {
    if (!partial_.empty() && !stopped_) Line(partial_, false);
    // The first line either sets headerSeen_ or stops the reader, so neither being set means that
    // no line came.
    if (!headerSeen_ && !stopped_)
      Problem(0, true,
              std::string(Say("not a results history: the file is empty",
                              "не история результатов: файл пуст")));
  }

 private:
  void Problem(int line, bool error, std::string message) {
    history_.problems.push_back({name_, line, error, std::move(message)});
  }

  void Line(std::string_view line, bool terminated) {
    // Blank and malformed lines are counted too, so the number matches what an editor shows.
    ++lineNumber_;
    if (lineNumber_ == 1 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!headerSeen_) {
      // Compared before the torn-line test below, so a file that holds just the header without a
      // line end is accepted as an empty history.
      if (line != kHistoryHeader && line != kHistoryHeader11) {
        Problem(lineNumber_, true,
                Fill("not a results history: the first line is not \"{1}\"",
                     "не история результатов: первая строка не \"{1}\"", {kHistoryHeader}));
        stopped_ = true;
        return;
      }
      headerSeen_ = true;
      return;
    }
    // Blank and malformed rows leave ticketOpen_ as it is, so the rows after them can still join
    // the same ticket.
    if (line.empty()) return;
    // Every row the programs write ends with its line end: one without is torn.
    if (!terminated) {
      Problem(lineNumber_, false,
              std::string(Say("torn row (no line end), skipped",
                              "оборванная строка (нет конца строки), пропущена")));
      stopped_ = true;
      return;
    }
    HistoryTicket row;
    row.file = file_;
    HistoryAnswer answer;
    const std::string trouble = ParseRow(line, row, answer);
    if (!trouble.empty()) {
      Problem(lineNumber_, false,
              Fill("malformed row, skipped: {1}", "неверная строка, пропущена: {1}", {trouble}));
      return;
    }
    std::vector<HistoryTicket>& tickets = history_.tickets;
    // ticketOpen_ is tested first: it is false until this reader has added a ticket, so back() is
    // not called on an empty list and rows do not join a ticket of an earlier file.
    if (ticketOpen_ && SameRun(tickets.back(), row) && !Asks(tickets.back(), answer.question)) {
      tickets.back().answers.push_back(answer);
    } else {
      // Room for a whole ticket at once, rather than doubling as it grows.
      row.answers.reserve(row.program == "inland_exam" ? 19 : 14);
      row.answers.push_back(answer);
      tickets.push_back(std::move(row));
      ticketOpen_ = true;
    }
  }

  std::string name_;
  History& history_;
  int file_;
  std::string partial_;  // a line whose end has not come yet
  int lineNumber_ = 0;
  bool headerSeen_ = false;
  bool ticketOpen_ = false;
  bool stopped_ = false;  // nothing more of the file is taken
};

}  // namespace

// Variants run from 1 to 10 in a checked row, which leaves 0 free for "mixed" or "no answers". A
// ticket of one answer counts as fixed.
int FixedVariant(const HistoryTicket& ticket) {
  for (const HistoryAnswer& a : ticket.answers)
    if (a.variant != ticket.answers[0].variant) return 0;
  return ticket.answers.empty() ? 0 : ticket.answers[0].variant;
}

std::string EndingText(const std::string& end) {
  if (end == "answered") return std::string(Say("answered", "все ответы"));
  if (end == "esc") return "Esc";
  if (end == "time") return std::string(Say("time up", "время вышло"));
  if (end == "closed") return std::string(Say("window closed", "окно закрыто"));
  if (end == "signal") return std::string(Say("stopped", "прервана"));
  return "\u2014";
}

bool HistoryTicket::Passed() const {
  for (const auto& a : answers)
    if (!a.correct) return false;
  // The loop finds nothing wrong in a ticket without answers, so the emptiness test keeps such a
  // ticket from passing.
  return !answers.empty();
}

std::string HistoryProblem::Text() const {
  std::string text = file;
  if (line > 0) text.append(":").append(std::to_string(line));
  // The words of `check`'s messages, in the user's language; the "FILE:LINE: " before them
  // stays as compilers and editors read it.
  text += ": ";
  text += error ? Say("error:", "ошибка:") : Say("warning:", "предупреждение:");
  return text + " " + message;
}

void ReadHistoryText(std::string_view name, std::string_view bytes, History& history) {
  HistoryReader reader(name, history);
  reader.Feed(bytes);
  reader.Finish();
}

void ReadHistoryFile(const std::string& path, History& history) {
  // Stays empty as long as nothing has gone wrong; each later step runs only then.
  std::string reason;
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    reason = Say("no such file", "нет такого файла");
  } else if (!std::filesystem::is_regular_file(path, error)) {
    reason = Say("not a regular file", "не обычный файл");
  }
  std::ifstream in;
  if (reason.empty()) {
    in.open(path, std::ios::binary);
    if (!in) reason = std::strerror(errno);
  }
  if (reason.empty()) {
    // A file that cannot be read to its end is not taken at all.
    const size_t tickets = history.tickets.size();
    const size_t problems = history.problems.size();
    HistoryReader reader(path, history);
    std::vector<char> buffer(size_t{1} << 16);
    // The last read usually falls short and fails, yet has bytes in the buffer; gcount() lets them
    // through, and the next round ends the loop.
    while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0)
      reader.Feed({buffer.data(), static_cast<size_t>(in.gcount())});
    if (!in.bad()) {
      reader.Finish();
      return;
    }
    // Takes back what the reader added, including the name from its constructor; the path is added
    // again below, so the file is listed once.
    history.tickets.resize(tickets);
    history.problems.resize(problems);
    history.files.pop_back();
    reason = Say("read error", "ошибка чтения");
  }
  history.files.push_back(path);
  history.problems.push_back({path, 0, true, reason});
  history.unreadable = true;
}

History ReadAndTellHistories(const std::vector<std::string>& paths) {
  History history;
  for (const std::string& path : paths) ReadHistoryFile(path, history);
  for (const HistoryProblem& p : history.problems) std::fprintf(stderr, "%s\n", p.Text().c_str());
  return history;
}

std::vector<std::string> ProblemTexts(const History& history) {
  std::vector<std::string> texts;
  texts.reserve(history.problems.size());
  for (const HistoryProblem& p : history.problems) texts.push_back(p.Text());
  return texts;
}

int HistoryExitCode(const History& history, bool nothingSelected) {
  // An unreadable file outweighs the rest. Warnings, such as skipped rows, do not change the code.
  if (history.unreadable) return kExitTrouble;
  bool errors = nothingSelected;
  for (const HistoryProblem& p : history.problems) errors = errors || p.error;
  return errors ? kExitErrorsFound : kExitClean;
}

}  // namespace examiner
