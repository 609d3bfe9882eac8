// The page's tables as CSV files for a spreadsheet, one file a table, written as results.csv
// is (UTF-8 with a byte-order mark, ";" between fields, CR LF) so that a spreadsheet with a
// Russian locale opens each with a double-click; the decimal separator is the locale's.
#include <cstdio>
#include <filesystem>

#include "examiner/data_files.h"
#include "examiner/messages.h"
#include "examiner/report/html_parts.h"
#include "examiner/report/output.h"

namespace examiner {

namespace {

namespace fs = std::filesystem;

class CsvTable {
 public:
  explicit CsvTable(std::string_view header) : text_("\xEF\xBB\xBF") {
    text_.append(header).append("\r\n");
  }
  CsvTable& Field(std::string_view value) {
    Separate();
    // Quoted only where a field would otherwise break the row.
    if (value.find_first_of(";\"\r\n") == std::string_view::npos) {
      text_ += value;
      return *this;
    }
    text_ += '"';
    for (char c : value) text_ += c == '"' ? std::string("\"\"") : std::string(1, c);
    text_ += '"';
    return *this;
  }
  CsvTable& Field(int value) { return Field(std::to_string(value)); }
  // A fraction with three decimals, the separator as a spreadsheet of the locale reads it.
  CsvTable& Fraction(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string field = text;
    if (RussianMessages())
      for (char& c : field) c = c == '.' ? ',' : c;
    return Field(field);
  }
  CsvTable& Fraction(const std::optional<double>& value) {
    return value ? Fraction(*value) : Field("");
  }
  void EndRow() {
    text_ += "\r\n";
    first_ = true;
  }
  const std::string& Text() const { return text_; }

 private:
  void Separate() {
    if (!first_) text_ += ';';
    first_ = false;
  }
  std::string text_;
  bool first_ = true;
};

std::string Digit(char c) { return c == '\0' ? std::string() : std::string(1, c); }

std::string FlagNames(unsigned flags) {
  std::string names;
  for (auto [bit, name] :
       {std::pair{kFlagWrongShare, "wrong_share"}, std::pair{kFlagNegative, "negative"},
        std::pair{kFlagUpperPrefersWrong, "upper_group"}})
    if (flags & bit) report_html::AddListed(names, ",", name);
  return names;
}

void Counts(CsvTable& table, const TicketCounts& c) {
  table.Field(c.tickets).Field(c.passed).Field(c.Failed());
  table.Fraction(c.tickets == 0 ? 0.0 : static_cast<double>(c.passed) / c.tickets);
  table.Field(c.stopped).EndRow();
}

}  // namespace

std::vector<std::string> WriteReportTables(const ReportPage& page, const std::string& folder,
                                           std::string& reason) {
  const ReportFigures& f = *page.figures;
  std::vector<std::pair<std::string, CsvTable>> tables;

  CsvTable summary("program;language;tickets;passed;failed;pass_rate;closed_or_signal");
  for (const auto& [key, counts] : f.perProgram) {
    summary.Field(key.first).Field(key.second);
    Counts(summary, counts);
  }
  tables.emplace_back("summary.csv", summary);

  const char* periodName[] = {"day", "day", "week", "month"};
  CsvTable periods(std::string(periodName[static_cast<int>(f.period)]) +
                   ";tickets;passed;failed;pass_rate;closed_or_signal");
  for (const auto& [key, counts] : f.perPeriod) {
    periods.Field(key);
    Counts(periods, counts);
  }
  tables.emplace_back("periods.csv", periods);

  CsvTable tickets(
      "date;time;candidate;program;language;variant;ticket;right;asked;passed;"
      "seconds;end");
  for (unsigned t : report_html::TicketsInOrder(*page.history, *page.selection)) {
    const HistoryTicket& ticket = page.history->tickets[t];
    const TicketScore score = ScoreTicket(ticket, page.scoring);
    const int variant = FixedVariant(ticket);
    tickets.Field(ticket.date).Field(ticket.time).Field(ticket.candidate).Field(ticket.program);
    tickets.Field(ticket.language);
    tickets.Field(variant != 0 ? std::to_string(variant) : std::string());
    tickets.Field(ticket.number).Field(score.right).Field(score.asked);
    tickets.Field(score.Passed() ? 1 : 0).Field(ticket.seconds).Field(ticket.end).EndRow();
  }
  tables.emplace_back("tickets.csv", tickets);

  CsvTable scores("program_family;right;tickets");
  for (int family = 0; family < kFamilies; ++family)
    for (size_t r = 0; r < f.scores[family].byRight.size(); ++r)
      scores.Field(FamilyName(family))
          .Field(static_cast<int>(r))
          .Field(f.scores[family].byRight[r])
          .EndRow();
  tables.emplace_back("scores.csv", scores);

  CsvTable questions(
      "program_family;question;asked;wrong;share;asked_ru;wrong_ru;asked_en;wrong_en");
  for (const QuestionFigures& q : f.questions) {
    questions.Field(FamilyName(q.family)).Field(q.question).Field(q.asked).Field(q.wrong);
    questions.Fraction(q.Share()).Field(q.askedIn[0]).Field(q.wrongIn[0]).Field(q.askedIn[1]);
    questions.Field(q.wrongIn[1]).EndRow();
  }
  tables.emplace_back("questions.csv", questions);

  CsvTable items(
      "program_family;question;variant;asked;asked_ru;asked_en;right;facility;"
      "wrong_share;wilson_low;wilson_high;question_share;discrimination;"
      "discrimination_askings;upper_lower;upper_askings;lower_askings;key;options;"
      "flag;flag_reasons;too_few;unchosen_options");
  CsvTable options("program_family;question;variant;option;chosen;share;keyed;upper_chosen");
  for (const ItemFigures& item : f.items) {
    items.Field(FamilyName(item.family)).Field(item.question).Field(item.variant);
    items.Field(item.asked).Field(item.askedIn[0]).Field(item.askedIn[1]).Field(item.right);
    items.Fraction(item.Facility()).Fraction(item.WrongShare()).Fraction(item.wilsonLow);
    items.Fraction(item.wilsonHigh).Fraction(item.questionShare).Fraction(item.discrimination);
    items.Field(item.correlated).Fraction(item.upperLower).Field(item.upperAsked);
    items.Field(item.lowerAsked).Field(Digit(item.key)).Field(item.options);
    items.Field(item.flags != 0 ? 1 : 0).Field(FlagNames(item.flags)).Field(item.tooFew ? 1 : 0);
    std::string unchosen;
    for (int o : item.UnchosenOptions()) report_html::AddListed(unchosen, ",", std::to_string(o));
    items.Field(unchosen).EndRow();
    for (int c = 0; c < kChoices; ++c) {
      const bool offered = c >= 1 && c <= item.options;
      if (!offered && item.chosen[c] == 0) continue;
      options.Field(FamilyName(item.family)).Field(item.question).Field(item.variant);
      options.Field(c == kNotAnswered ? std::string("?") : std::to_string(c)).Field(item.chosen[c]);
      options.Fraction(static_cast<double>(item.chosen[c]) / item.asked);
      options.Field(c == item.key - '0' ? 1 : 0).Field(item.upperChosen[c]).EndRow();
    }
  }
  tables.emplace_back("items.csv", items);
  tables.emplace_back("options.csv", options);

  if (page.regrade != nullptr) {
    CsvTable changed(
        "program_family;question;variant;recorded_key;new_key;askings;now_right;"
        "now_wrong;tickets_changed");
    for (const RegradedItem& item : page.regrade->items) {
      changed.Field(FamilyName(item.family)).Field(item.question).Field(item.variant);
      changed.Field(item.recordedKeys).Field(Digit(item.newKey)).Field(item.askings);
      changed.Field(item.nowRight)
          .Field(item.nowWrong)
          .Field(static_cast<int>(item.tickets.size()));
      changed.EndRow();
    }
    tables.emplace_back("regrade_items.csv", changed);
    CsvTable turned(
        "date;time;candidate;program;language;ticket;right_before;right_after;"
        "passed_before;passed_after");
    for (const RegradedTicket& r : page.regrade->tickets) {
      const HistoryTicket& ticket = page.history->tickets[r.index];
      turned.Field(ticket.date).Field(ticket.time).Field(ticket.candidate).Field(ticket.program);
      turned.Field(ticket.language).Field(ticket.number).Field(r.before.right).Field(r.after.right);
      turned.Field(r.before.Passed() ? 1 : 0).Field(r.after.Passed() ? 1 : 0).EndRow();
    }
    tables.emplace_back("regrade_tickets.csv", turned);
  }

  CsvTable times("program;minutes;tickets");
  for (const auto& [program, seconds] : f.seconds) {
    std::map<int, int> byMinute;
    for (int s : seconds) ++byMinute[s / 60];
    for (const auto& [minute, count] : byMinute)
      times.Field(program).Field(minute).Field(count).EndRow();
  }
  tables.emplace_back("times.csv", times);

  std::error_code error;
  fs::create_directories(folder, error);
  if (error || !fs::is_directory(folder, error)) {
    reason = Fill("{1}: cannot make the folder", "{1}: не удаётся создать каталог", {folder});
    return {};
  }
  std::vector<std::string> written;
  for (const auto& [name, table] : tables) {
    if (!WriteOutputFile(folder, name, table.Text(), reason)) return {};
    written.push_back((fs::path(folder) / name).string());
  }
  return written;
}

}  // namespace examiner
