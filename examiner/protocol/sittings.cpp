#include "examiner/protocol/sittings.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

namespace examiner {

namespace {

constexpr int kDay = 24 * 60 * 60;

int SecondOfDay(const std::string& time) {
  int hour = 0, minute = 0, second = 0;
  std::sscanf(time.c_str(), "%d:%d:%d", &hour, &minute, &second);
  return (hour * 60 + minute) * 60 + second;
}

ProtocolRow RowOf(const HistoryTicket& ticket) {
  ProtocolRow row;
  row.ticket = &ticket;
  // Before midnight for a ticket that went on into the next day: it still comes first.
  row.startSecond = SecondOfDay(ticket.time) - ticket.seconds;
  row.variant = FixedVariant(ticket);
  for (const HistoryAnswer& a : ticket.answers) {
    row.asked.push_back(a.question);
    if (a.correct) {
      ++row.right;
    } else {
      row.wrong.push_back(a.question);
    }
  }
  std::sort(row.asked.begin(), row.asked.end());
  std::sort(row.wrong.begin(), row.wrong.end());
  row.passed = ticket.Passed();
  return row;
}

// inland_exam before colreg_test, Russian before English: as the report orders them.
auto Order(const std::string& date, const std::string& program, const std::string& language) {
  return std::make_tuple(date, program != "inland_exam", language != "ru");
}

}  // namespace

int Sitting::Passed() const {
  return static_cast<int>(
      std::count_if(rows.begin(), rows.end(), [](const ProtocolRow& r) { return r.passed; }));
}

std::string LastDay(const History& history, const ReportSelection& selection) {
  std::string last;
  for (const HistoryTicket& t : history.tickets)
    if (selection.Takes(t)) last = std::max(last, t.date);
  return last;
}

std::vector<Sitting> GroupSittings(const History& history, const ReportSelection& selection) {
  std::vector<Sitting> sittings;
  for (const HistoryTicket& t : history.tickets) {
    if (!selection.Takes(t)) continue;
    auto sitting = std::find_if(sittings.begin(), sittings.end(), [&](const Sitting& s) {
      return s.date == t.date && s.program == t.program && s.language == t.language;
    });
    if (sitting == sittings.end()) {
      sittings.push_back({t.date, t.program, t.language, {}, {}});
      sitting = sittings.end() - 1;
    }
    sitting->rows.push_back(RowOf(t));
    if (std::find(sitting->files.begin(), sitting->files.end(), t.file) == sitting->files.end())
      sitting->files.push_back(t.file);
  }
  for (Sitting& s : sittings) {
    std::stable_sort(s.rows.begin(), s.rows.end(), [](const ProtocolRow& a, const ProtocolRow& b) {
      return a.startSecond < b.startSecond;
    });
    std::sort(s.files.begin(), s.files.end());
  }
  std::stable_sort(sittings.begin(), sittings.end(), [](const Sitting& a, const Sitting& b) {
    return Order(a.date, a.program, a.language) < Order(b.date, b.program, b.language);
  });
  return sittings;
}

std::string NumberRanges(const std::vector<int>& numbers) {
  std::string text;
  for (std::size_t i = 0; i < numbers.size();) {
    std::size_t j = i;
    while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
    if (!text.empty()) text += ", ";
    text += std::to_string(numbers[i]);
    if (j >= i + 2) {
      text += "\u2013" + std::to_string(numbers[j]);
    } else if (j == i + 1) {
      text += ", " + std::to_string(numbers[j]);
    }
    i = j + 1;
  }
  return text;
}

std::string Duration(int seconds) {
  char text[24];
  if (seconds >= 3600) {
    std::snprintf(text, sizeof text, "%d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
  } else {
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
  }
  return text;
}

std::string ClockTime(int secondOfDay) {
  const int s = (secondOfDay % kDay + kDay) % kDay;
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", s / 3600, s / 60 % 60);
  return text;
}

}  // namespace examiner
