// The report page. Everything it needs is in the one file: the styles in <style>, the charts as
// inline SVG, the pictures of flagged items as data: URLs; it reads the same in any browser,
// with scripts off and without a network, and prints on A4.
#include <algorithm>
#include <cstdio>

#include "examiner/html_text.h"
#include "examiner/messages.h"
#include "examiner/report/charts.h"
#include "examiner/report/html_parts.h"
#include "examiner/report/output.h"

namespace examiner {

using namespace report_html;

namespace report_html {

// FixedVariant gives 0 for mixed variants, which makes the condition false. Answers that are all
// from variant 3 give "variant 3"; ticket number 12 with variants 3 and 5 gives "ticket 12". A
// ticket with a single answer is shown by its variant, too.
std::string VariantOrTicket(const HistoryTicket& ticket) {
  // A ticket of one variant throughout is a fixed variant; otherwise its number tells it.
  if (const int variant = FixedVariant(ticket))
    return Fill("variant {1}", "вариант {1}", {std::to_string(variant)});
  return Fill("ticket {1}", "билет {1}", {std::to_string(ticket.number)});
}

// Minutes are not split into hours, and the seconds are padded to two digits: 125 gives "2:05" and
// 3725 gives "62:05". Meant for the non-negative times that ParseRow lets through, since a
// negative remainder would print its own minus sign.
std::string MinutesText(int seconds) {
  char text[24];
  std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
  return text;
}

// Gives positions in history.tickets rather than copies of the tickets, so the result holds only
// as long as that list is not changed. Tickets that the selection does not take are left out
// before the sort.
std::vector<unsigned> TicketsInOrder(const History& history, const ReportSelection& selection) {
  std::vector<unsigned> order;
  for (unsigned t = 0; t < history.tickets.size(); ++t)
    if (selection.Takes(history.tickets[t])) order.push_back(t);
  // The sort is stable: tickets with the same date and time stay in the order in which the
  // histories were read, which keeps the page the same from one run to the next.
  std::stable_sort(order.begin(), order.end(), [&](unsigned a, unsigned b) {
    const HistoryTicket &x = history.tickets[a], &y = history.tickets[b];
    // Plain text comparison gives the order in time, because checked dates and times have a fixed
    // width with the largest unit first: "2024-09-30" sorts before "2024-10-01". The ties hold
    // references, so no strings are copied.
    return std::tie(x.date, x.time) < std::tie(y.date, y.time);
  });
  return order;
}

}  // namespace report_html

namespace {

// Above this many tickets the table of tickets is folded away until opened: a year of a large
// school is tens of thousands of rows.
constexpr int kTicketsShownOpen = 300;

// Goes into the page's <style> as it stands, so a note written between the quotes would end up in
// the page. The class names are a contract with the code that writes the markup: renaming "cards",
// "keep" or "pair" here without changing the functions below drops their layout. In print, "keep"
// holds a heading and its chart on one sheet, table heads repeat on each sheet, and the scrolling
// boxes are opened, since paper cannot scroll.
constexpr const char* kStyle = R"(
body { font-family: "DejaVu Sans", Arial, sans-serif; margin: 2em auto; max-width: 72em;
       color: #222; padding: 0 1em; line-height: 1.35; }
h1 { font-size: 1.6em; margin-bottom: 0.2em; }
h2 { font-size: 1.3em; margin-top: 2em; border-bottom: 2px solid #0000aa; padding-bottom: 0.2em; }
h3 { font-size: 1.1em; margin-top: 1.5em; }
h2, h3 { break-after: avoid; }
p.meta { color: #555; margin-top: 0; }
.scroll { overflow-x: auto; max-width: 100%; }
table { border-collapse: collapse; margin: 0.5em 0 1em; }
th, td { border: 1px solid #bbb; padding: 0.25em 0.5em; text-align: right; vertical-align: top; }
td { white-space: nowrap; }
td.wrap { white-space: normal; min-width: 8em; }
th { background: #e8e8f4; }
td.text, th.text { text-align: left; }
tr { break-inside: avoid; }
tr.flagged td { background: #fff0d0; }
tr.few td { color: #777; }
.chart { max-width: 100%; height: auto; }
.keep { break-inside: avoid; }
.pair { display: flex; flex-wrap: wrap; gap: 2em; align-items: flex-start; }
.pair > * { max-width: 100%; }
table.matrix td { text-align: center; min-width: 3.6em; padding: 0.2em 0.3em; }
table.matrix td small { color: #444; }
table.matrix td.flagged { outline: 3px solid #e08000; outline-offset: -3px; }
table.matrix td.none { color: #aaa; }
td.options { text-align: left; white-space: normal; min-width: 9em; }
td.options .option { white-space: nowrap; }
.cards { display: flex; flex-wrap: wrap; gap: 1em; margin: 1em 0; }
.card { border: 1px solid #bbb; border-radius: 6px; padding: 0.6em 1.2em; min-width: 8em; }
.card .value { font-size: 1.8em; font-weight: bold; }
.card .label { color: #555; }
.problems { border: 1px solid #c60; background: #fff6ee; padding: 0.5em 1em; }
.problems li { font-family: monospace; overflow-wrap: anywhere; }
.check { color: #b00; font-weight: bold; }
.item-check { border: 1px solid #e0a040; border-radius: 6px; padding: 0 1em 0.5em; margin: 1em 0;
              break-inside: avoid; }
.item-check h3 { margin-top: 0.6em; }
.evidence { display: flex; flex-wrap: wrap; gap: 1.5em; align-items: flex-start; }
.evidence > * { max-width: 100%; }
.item-picture { display: block; width: 480px; max-width: 100%; height: auto; margin: 0.3em 0;
                border: 1px solid #888; }
.note { border-left: 4px solid #6a6; padding: 0.2em 0.8em; background: #f4faf4; max-width: 40em; }
.note p, .item-check ul, .facts p { margin: 0.3em 0; }
.facts { max-width: 26em; }
.note.open { border-left-color: #c60; background: #fff6ee; }
.method dt { font-weight: bold; margin-top: 0.6em; }
.method dd { margin-left: 1.5em; max-width: 50em; }
code { overflow-wrap: anywhere; }
svg text { font-family: "DejaVu Sans", Arial, sans-serif; font-size: 12px; fill: #222; }
svg text.keyed { font-weight: bold; fill: #106010; }
svg .bar { fill: #3060c0; }
svg .bar.high { fill: #c03030; }
svg .bar.pass { fill: #309040; }
svg .bar.key { fill: #309040; }
svg .bar.upper { fill: #e08000; }
svg .limit { stroke: #c00000; stroke-width: 2; stroke-dasharray: 6 4; }
svg .mean { stroke: #000; stroke-width: 2; }
svg .median { stroke: #000; stroke-width: 2; stroke-dasharray: 2 3; }
svg .axis { stroke: #444; stroke-width: 1; }
@media print {
  @page { size: A4; margin: 14mm 12mm; }
  body { margin: 0; max-width: none; padding: 0; font-size: 9pt; }
  .scroll { overflow: visible; }
  th, td { padding: 0.15em 0.3em; }
  thead { display: table-header-group; }
  .item-picture { width: 300px; }
  h2 { margin-top: 1.2em; }
}
)";

void Cards(std::string& html, const TicketCounts& total) {
  html += "<div class=\"cards\">\n";
  // The five figures come from one TicketCounts. The last card counts tickets that are already
  // among the failed ones, so the cards are not meant to add up to the first.
  const std::pair<std::string, std::string> cards[] = {
      {std::to_string(total.tickets), std::string(Say("tickets", "билетов"))},
      {std::to_string(total.passed), std::string(Say("passed", "сдали"))},
      {std::to_string(total.Failed()), std::string(Say("failed", "не сдали"))},
      {Rate(total), std::string(Say("pass rate", "доля сдавших"))},
      {std::to_string(total.stopped), std::string(Say("ended by closing the window or a signal",
                                                      "прерваны закрытием окна или сигналом"))}};
  // Values and labels go in without escaping: they are figures made here and fixed words. Text
  // taken from a history would need HtmlEscaped first.
  for (const auto& [value, label] : cards)
    html.append("<div class=\"card\"><div class=\"value\">")
        .append(value)
        .append("</div><div class=\"label\">")
        .append(label)
        .append("</div></div>\n");
  html += "</div>\n";
}

// The heads for the rows of CountsRow, in the same order as its six cells; a column added to one
// has to be added to the other. Only the first head varies, as the table by program and the table
// by period share the rest.
std::vector<Column> CountsColumns(std::string_view first) {
  return {{std::string(first), true},
          {std::string(Say("tickets", "билетов"))},
          {std::string(Say("passed", "сдали"))},
          {std::string(Say("failed", "не сдали"))},
          {std::string(Say("pass rate", "доля сдавших"))},
          {std::string(Say("window closed or signal", "окно закрыто или сигнал")), false,
           std::string(Say("tickets that the candidate did not end: counted as failed",
                           "билеты, которые не завершил кандидат: считаются несданными"))}};
}

std::string CountsRow(const std::string& label, const TicketCounts& c) {
  // The label is escaped here, so callers pass plain text; one escaped beforehand would show its
  // entities on the page.
  return "<tr>" + Cell(HtmlEscaped(label), true) + NumberCell(c.tickets) + NumberCell(c.passed) +
         NumberCell(c.Failed()) + Cell(Rate(c)) + NumberCell(c.stopped) + "</tr>\n";
}

using ProgramKey = std::pair<std::string, std::string>;  // program, language

// The order of every part that goes by program: inland_exam before colreg_test, Russian before
// English.
bool ShownBefore(const ProgramKey& a, const ProgramKey& b) {
  // false sorts before true, so the wanted value is the one that makes the comparison false.
  // English inland_exam gives (false, true) and Russian colreg_test gives (true, false): the
  // program decides first, and inland_exam comes ahead.
  return std::make_pair(a.first != "inland_exam", a.second != "ru") <
         std::make_pair(b.first != "inland_exam", b.second != "ru");
}

std::string PeriodLabel(const std::string& key, Period period) {
  // Days and months are shown by their key alone. The key of a week says little to a reader, so
  // the date from WeekStart is put beside it.
  if (period != Period::kWeek) return key;
  return Fill("{1} (from {2})", "{1} (с {2})", {key, WeekStart(key)});
}

void Summary(std::string& html, const ReportPage& page, int& section) {
  const ReportFigures& f = *page.figures;
  html += Heading(section, "Summary", "Итоги");
  Cards(html, f.total);
  html += "<h3>" + std::string(Say("By program and language", "По программам и языкам")) +
          "</h3>\n" + TableStart(CountsColumns(Say("program", "программа")));
  // Pointers to the entries of perProgram, so that they can be put in page order without copying
  // the counts. They stay valid because the figures are not changed while the page is written.
  std::vector<const std::pair<const ProgramKey, TicketCounts>*> programs;
  for (const auto& entry : f.perProgram) programs.push_back(&entry);
  std::stable_sort(programs.begin(), programs.end(),
                   [](const auto* a, const auto* b) { return ShownBefore(a->first, b->first); });
  for (const auto* entry : programs)
    html += CountsRow(ProgramTitle(entry->first.first, entry->first.second), entry->second);
  html += TableEnd();

  // These four arrays are indexed by the numeric value of f.period, with an unused slot 0. Day,
  // week and month therefore have to be 1, 2 and 3 in the enumeration, and a new period needs an
  // entry in each array, or the lookup below runs past the end.
  const char* heading[] = {"", "By day", "By week", "By month"};
  const char* headingRu[] = {"", "По дням", "По неделям", "По месяцам"};
  const char* first[] = {"", "date", "week", "month"};
  const char* firstRu[] = {"", "дата", "неделя", "месяц"};
  const int p = static_cast<int>(f.period);
  html += "<h3>" + std::string(Say(heading[p], headingRu[p])) + "</h3>\n";
  // Explains a choice that the user did not make: it is left out when the period was given by an
  // option, and also when the tickets are counted by day.
  if (!page.periodChosen && f.period != Period::kDay)
    html += "<p>" +
            std::string(Say("More than 31 days are selected, so the tickets are counted by "
                            "week up to half a year and by month beyond; --by day, --by week "
                            "or --by month chooses.",
                            "Выбрано больше 31 дня, поэтому билеты сосчитаны по неделям (до "
                            "полугода) или по месяцам (больше); --by day, --by week или --by "
                            "month задаёт это.")) +
            "</p>\n";
  html += TableStart(CountsColumns(Say(first[p], firstRu[p])));
  for (const auto& [key, counts] : f.perPeriod)
    html += CountsRow(PeriodLabel(key, f.period), counts);
  html += TableEnd();
}

void Tickets(std::string& html, const ReportPage& page, int& section) {
  // Sorted once and used twice: its size gives the number told in the text and decides about the
  // folding, and the rows below follow its order.
  const std::vector<unsigned> order = TicketsInOrder(*page.history, *page.selection);
  html += Heading(section, "Tickets", "Билеты") + "<p>" +
          Fill(
              "Every ticket in the order sat ({1}). A ticket passes with every question asked "
              "answered right; one ended by closing the window or by a signal counts as failed "
              "(its questions not reached as not answered). How it ended: finished, Esc, time "
              "out, window closed, signal; &mdash; in rows made before the ending was recorded.",
              "Все билеты в порядке сдачи ({1}). Билет сдан, если на все заданные вопросы дан "
              "верный ответ; прерванный закрытием окна или сигналом считается несданным "
              "(вопросы, до которых не дошли, - без ответа). Как окончен: до конца, Esc, время "
              "вышло, окно закрыто, сигнал; &mdash; в строках, записанных до того, как это "
              "стали записывать.",
              {std::to_string(order.size())}) +
          "</p>\n";
  // 300 tickets are still shown open, 301 are folded. The <details> element opens without a
  // script, which the page relies on; the same flag closes it after the table.
  const bool folded = static_cast<int>(order.size()) > kTicketsShownOpen;
  if (folded)
    html += "<details><summary>" +
            Fill("Show the {1} tickets (also written by --csv --tables as tickets.csv)",
                 "Показать билеты: {1} (их же пишет --csv --tables в tickets.csv)",
                 {std::to_string(order.size())}) +
            "</summary>\n";
  // Ten heads for the ten cells written in each round of the loop below; the two lists have to be
  // changed together.
  html += TableStart({{std::string(Say("date", "дата")), true},
                      {std::string(Say("time", "время")), true},
                      {std::string(Say("candidate", "кандидат")), true},
                      {std::string(Say("program", "программа")), true},
                      {std::string(Say("language", "язык")), true},
                      {std::string(Say("variant or ticket", "вариант или билет")), true},
                      {std::string(Say("right of asked", "верно из заданных"))},
                      {std::string(Say("passed", "сдал")), true},
                      {std::string(Say("minutes", "минуты"))},
                      {std::string(Say("how it ended", "как окончен")), true}});
  const std::string yes(Say("yes", "да")), no(Say("no", "нет"));
  for (unsigned t : order) {
    const HistoryTicket& ticket = page.history->tickets[t];
    // The result is taken from ScoreTicket with the page's scoring rather than from
    // ticket.Passed(), which looks only at the flags recorded in the rows. That way the table
    // agrees with figures scored again by another key.
    const TicketScore score = ScoreTicket(ticket, page.scoring);
    html += "<tr>";
    // Date, time, program and language need no escaping: ParseRow accepts only digits with fixed
    // separators for the first two and a few fixed words for the others.
    html += Cell(ticket.date, true);
    html += Cell(ticket.time, true);
    // The name is free text from the history, so it is escaped and may wrap. The dash for a
    // missing name is an entity and must not be escaped, or its code would be shown.
    html +=
        ticket.candidate.empty() ? Cell("&mdash;", true) : WrapCell(HtmlEscaped(ticket.candidate));
    html += Cell(ticket.program, true);
    html += Cell(ticket.language, true);
    html += Cell(VariantOrTicket(ticket), true);
    // Right answers over questions asked, such as "17/19"; the second number can be lower than the
    // program's full count when a range of questions was asked.
    html += Cell(std::to_string(score.right) + "/" + std::to_string(score.asked));
    html += Cell(score.Passed() ? yes : "<b>" + no + "</b>", true);
    html += Cell(MinutesText(ticket.seconds));
    // EndingText gives its dash as a character and not as an entity, so escaping the text leaves
    // it whole.
    html += Cell(HtmlEscaped(EndingText(ticket.end)), true);
    html += "</tr>\n";
  }
  html += TableEnd();
  if (folded) html += "</details>\n";
}

void Scores(std::string& html, const ReportPage& page, int& section) {
  html += Heading(section, "Scores", "Баллы") + "<p>" +
          std::string(Say("Tickets by the number of questions answered right. The dashed line "
                          "is the pass line: a ticket passes with every question asked right.",
                          "Билеты по числу верных ответов. Пунктир - граница сдачи: билет "
                          "сдан, если все заданные вопросы решены верно.")) +
          "</p>\n";
  for (int f = 0; f < kFamilies; ++f) {
    const FamilyScores& s = page.figures->scores[f];
    // A family without tickets gets no heading and no chart; a mean or a median of nothing would
    // have no meaning.
    if (s.tickets == 0) continue;
    html += "<div class=\"keep\"><h3>" + HtmlEscaped(FamilyTitle(f)) + "</h3>\n<p>" +
            Fill("{1} tickets; right answers: mean {2}, median {3}; pass line: all {4} right.",
                 "Билетов {1}; верных ответов: в среднем {2}, медиана {3}; граница сдачи: все "
                 "{4} верно.",
                 {std::to_string(s.tickets), Fixed1(s.mean), Fixed1(s.median),
                  std::to_string(s.mostAsked)});
    // The pass line is drawn for the longest ticket, mostAsked. A shorter ticket can pass to the
    // left of it, which would look wrong without this sentence.
    if (s.mixedLengths)
      html += " " + std::string(Say("Some tickets asked fewer questions (a question range): "
                                    "each of them passes with all of its own right.",
                                    "Некоторые билеты задавали меньше вопросов (диапазон "
                                    "вопросов): такой билет сдан, если все его вопросы верны."));
    html += "</p>\n" + ScoreHistogram(s) + "</div>\n";
  }
}

void Questions(std::string& html, const ReportPage& page, int& section) {
  const ReportFigures& f = *page.figures;
  html += Heading(section, "Questions answered wrongly", "Вопросы с неверными ответами") + "<p>" +
          std::string(Say("Each question's share of wrong answers over all its variants (an "
                          "unanswered question counts as wrong), the most often failed first; "
                          "colreg_test's two languages together, as they share one key.",
                          "Доля неверных ответов на каждый вопрос по всем вариантам (вопрос без "
                          "ответа считается неверным), сначала самые трудные; оба языка "
                          "colreg_test вместе, так как у них один ключ.")) +
          "</p>\n";
  for (int family = 0; family < kFamilies; ++family) {
    // Pointers into f.questions, one family at a time, so that the rows can be sorted for display
    // while the figures keep their own order.
    std::vector<const QuestionFigures*> rows;
    for (const QuestionFigures& q : f.questions)
      if (q.family == family) rows.push_back(&q);
    if (rows.empty()) continue;
    std::stable_sort(
        rows.begin(), rows.end(), [](const QuestionFigures* a, const QuestionFigures* b) {
          // Both values are negated to sort from high to low. Of two questions with a share of
          // 0.5, one asked 10 times gives (-0.5, -10) and comes before one asked 4 times with
          // (-0.5, -4): the better supported figure leads. Full ties keep their order in
          // f.questions.
          return std::make_pair(-a->Share(), -a->asked) < std::make_pair(-b->Share(), -b->asked);
        });
    // Filled from the sorted rows, so the bars of the chart stand in the same order as the rows of
    // the table beside it.
    std::vector<ShareBar> bars;
    bars.reserve(rows.size());
    for (const QuestionFigures* q : rows)
      bars.push_back({Fill("question {1}", "вопрос {1}", {std::to_string(q->question)}), q->Share(),
                      q->wrong > 0});
    html += "<h3>" + HtmlEscaped(FamilyTitle(family)) + "</h3>\n<div class=\"pair\">\n" +
            ShareChart(bars);
    std::vector<Column> columns = {{std::string(Say("question", "вопрос"))},
                                   {std::string(Say("asked", "задан"))},
                                   {std::string(Say("wrong", "неверно"))},
                                   {std::string(Say("share wrong", "доля неверных"))}};
    // Only this family joins two languages, so only its table is split by them. The flag guards
    // both the heads and the cells; if the two tests differed, the columns would no longer line
    // up.
    const bool languages = family == kColregFamily;
    if (languages) {
      columns.push_back({std::string(Say("in Russian", "на русском"))});
      columns.push_back({std::string(Say("in English", "на английском"))});
    }
    html += TableStart(columns);
    for (const QuestionFigures* q : rows) {
      html += "<tr>" + NumberCell(q->question) + NumberCell(q->asked) + NumberCell(q->wrong) +
              Cell(Percent(q->Share()));
      // Index 0 is Russian and 1 is English, matching the order of the two heads above. Each cell
      // holds wrong over asked, such as "3/12"; a language in which the question was not asked
      // gets "-" instead of "0/0".
      if (languages)
        for (int l = 0; l < 2; ++l)
          html += Cell(q->askedIn[l] == 0
                           ? std::string("-")
                           : std::to_string(q->wrongIn[l]) + "/" + std::to_string(q->askedIn[l]));
      html += "</tr>\n";
    }
    html += TableEnd() + "</div>\n";
  }
}

void Times(std::string& html, const ReportPage& page, int& section) {
  html += Heading(section, "Time used per ticket", "Время на билет");
  // inland_exam first, as everywhere on the page.
  std::vector<std::string> programs;
  // Putting each name at the front reverses the order of the entries: colreg_test, inland_exam
  // becomes inland_exam, colreg_test. This works for two names in alphabetical order; a third
  // program would need a real rule such as the one in ShownBefore.
  for (const auto& entry : page.figures->seconds) programs.insert(programs.begin(), entry.first);
  for (const std::string& program : programs) {
    // at() finds the entry for certain, since the names were collected from this same container
    // just above.
    const std::vector<int>& seconds = page.figures->seconds.at(program);
    // A limit given for the page applies to each program; 0 stands for "not given" and falls back
    // to the program's own default. The note below is written only in that second case, because
    // the line then shows an assumption.
    const int limit =
        page.timeLimitMinutes > 0 ? page.timeLimitMinutes : DefaultTimeLimitMinutes(program);
    html += "<div class=\"keep\"><h3>" + HtmlEscaped(ProgramTitle(program, "")) + "</h3>\n";
    if (page.timeLimitMinutes == 0)
      html += "<p>" +
              std::string(Say("The dashed line is the time limit the program starts with; the "
                              "examiner may have set another (--time-limit).",
                              "Пунктир - лимит времени, с которым программа запускается; "
                              "экзаменатор мог задать другой (--time-limit).")) +
              "</p>\n";
    html += TimeHistogram(seconds, limit) + "</div>\n";
  }
}

void Method(std::string& html, const ReportPage& page, int& section) {
  const ReportFigures& f = *page.figures;
  html += Heading(section, "How the figures are computed", "Как вычислены показатели") +
          "<dl class=\"method\">\n";
  // Adds one term with its explanation. The text goes in as markup, which is what lets the callers
  // use <br> and character entities; names put into it therefore have to be escaped by the caller.
  auto term = [&](std::string_view en, std::string_view ru, const std::string& text) {
    html += "<dt>" + std::string(Say(en, ru)) + "</dt><dd>" + text + "</dd>\n";
  };
  term("Item", "Позиция",
       std::string(Say("A question in one variant. colreg_test in English and in Russian reads "
                       "one key file (MP/answers1.pas), so the askings of both languages count "
                       "together for every figure and flag; the tables show the split.",
                       "Вопрос в одном варианте. colreg_test на английском и на русском читает "
                       "один файл ключа (MP/answers1.pas), поэтому задания на обоих языках "
                       "считаются вместе для всех показателей и отметок; таблицы показывают "
                       "разбивку.")));
  term("Facility", "Решаемость",
       std::string(Say("The share of an item's askings answered right. An unanswered question "
                       "(\"?\") counts as wrong, as the programs score it.",
                       "Доля верных ответов среди заданий позиции. Вопрос без ответа (\"?\") "
                       "считается неверным, как его засчитывают программы.")));
  // The example in the text can be checked by hand: for 2 wrong of 6 with z = 1.96 the centre of
  // the interval is about 0.398 and its half-width about 0.302, which gives 0.10 to 0.70. The
  // simple interval around 0.33 would reach below zero.
  term("Wrong share and its 95 % interval", "Доля неверных и её 95-процентный интервал",
       std::string(Say("The share of wrong answers with its 95 % Wilson score interval: the "
                       "range of true shares that this many askings do not contradict. Few "
                       "askings give a wide interval (2 wrong of 6: 10% to 70%).",
                       "Доля неверных ответов с 95-процентным интервалом Уилсона: диапазон "
                       "истинных долей, которому не противоречит такое число заданий. Мало "
                       "заданий - широкий интервал (2 неверных из 6: от 10% до 70%).")));
  // One line for each family that has tickets, put after the explanation of the discrimination. It
  // tells how many tickets that figure can rest on, as a ticket of one question has no other
  // questions to compare with.
  std::string tickets;
  for (int family = 0; family < kFamilies; ++family) {
    const FamilyScores& s = f.scores[family];
    if (s.tickets == 0) continue;
    tickets += "<br>" + HtmlEscaped(FamilyTitle(family)) + ": " +
               Fill("{1} tickets, {2} of them with more than one question.",
                    "билетов {1}, из них с несколькими вопросами {2}.",
                    {std::to_string(s.tickets), std::to_string(s.correlatedTickets)});
  }
  // The limit of 10 askings is written out in both languages here and not filled in from a
  // constant, so a change of the limit in the calculation has to be carried into this text by
  // hand.
  term("Discrimination", "Различающая сила",
       std::string(Say(
           "The point-biserial correlation, over an item's askings, of answering it right (1 or "
           "0) with the share of the other questions of the same ticket answered right: from "
           "-1 to +1. Positive: candidates who know the rest answer it right more often. Near "
           "zero: it tells nothing of what a candidate knows. Negative: the candidates who do "
           "best on the rest of their ticket fail it - typically a wrong key or a misleading "
           "wording. Check the key against the rule, and the wording, before the next sitting; "
           "regrade with --key if the key was wrong. Computed from the tickets of more than one "
           "question; judged from 10 such askings.",
           "Точечно-бисериальная корреляция по заданиям позиции между верностью ответа (1 или "
           "0) и долей верных ответов на остальные вопросы того же билета: от -1 до +1. "
           "Положительная: кто знает остальное, чаще отвечает верно. Около нуля: позиция "
           "ничего не говорит о знаниях. Отрицательная: лучшие по остальным вопросам кандидаты "
           "ошибаются в ней - обычно неверный ключ или вводящая в заблуждение формулировка. "
           "Проверьте ключ по правилу и формулировку до следующего экзамена; если ключ был "
           "неверен, пересчитайте с --key. Вычисляется по билетам с несколькими вопросами; "
           "оценивается от 10 таких заданий.")) +
           tickets);
  // Says for each family how large the two groups are and where they begin and end. A groupSize of
  // 0 means that no groups were formed, and then the bounds are not printed, since they would
  // describe nothing.
  std::string groups;
  for (int family = 0; family < kFamilies; ++family) {
    const FamilyScores& s = f.scores[family];
    if (s.tickets == 0) continue;
    groups +=
        "<br>" + HtmlEscaped(FamilyTitle(family)) + ": " +
        (s.groupSize == 0
             ? std::string(Say("too few tickets for groups.", "слишком мало билетов для групп."))
             : Fill("{1} of {2} tickets in each group; upper from {3} right, "
                    "lower up to {4} right.",
                    "в каждой группе {1} из {2} билетов; верхняя - от {3} "
                    "верных, нижняя - до {4} верных.",
                    {std::to_string(s.groupSize), std::to_string(s.tickets), Percent(s.upperFrom),
                     Percent(s.lowerTo)}));
  }
  // As an example, an item answered right by 9 of 10 in the upper group and by 4 of 10 in the
  // lower has an index of 0.9 - 0.4 = +0.5. The least number of askings is filled in from
  // kLeastGroupAskings, so the text follows that constant, while the 27 % is plain text.
  term("Upper-lower index", "Индекс верхней и нижней групп",
       Fill("The facility of an item in the upper group (the 27 % of a program's tickets with "
            "the highest share right) minus its facility in the lower group (the 27 % with the "
            "lowest; equal shares in the order sat), given when the item was asked at least {1} "
            "times in each group. From -1 to +1, read like the discrimination.",
            "Решаемость позиции в верхней группе (27 % билетов программы с наибольшей долей "
            "верных) минус решаемость в нижней (27 % с наименьшей; при равных долях - в порядке "
            "сдачи); даётся, если позиция задана не менее {1} раз в каждой группе. От -1 до +1, "
            "читается как различающая сила.",
            {std::to_string(kLeastGroupAskings)}) +
           groups);
  term("Options", "Ответы",
       std::string(Say("How often each option was chosen (the key marked &#10003;), and by the "
                       "upper group. A distractor nobody chooses (told from 10 askings) does no "
                       "work: a candidate can rule it out; replace it with a plausible one. An "
                       "option the upper group prefers to the key points to the key or the "
                       "wording.",
                       "Как часто выбран каждый ответ (ключ отмечен &#10003;), в том числе "
                       "верхней группой. Неверный ответ, который никто не выбирает (отмечается "
                       "от 10 заданий), не работает: его легко отбросить; замените его "
                       "правдоподобным. Ответ, который верхняя группа предпочитает ключу, "
                       "указывает на ключ или формулировку.")));
  html += "</dl>\n";
}

}  // namespace

std::string RenderReportHtml(const ReportPage& page) {
  // The figures, the history and the selection are used without a test for null, so the caller has
  // to set all three; only page.regrade may be null.
  const ReportFigures& f = *page.figures;
  // The language attribute follows the same setting as the messages, so a browser treats the text
  // as the language it is written in. The charset has to stay UTF-8, as the Russian texts and the
  // style go in as raw bytes.
  std::string html = "<!DOCTYPE html>\n<html lang=\"" +
                     std::string(RussianMessages() ? "ru" : "en") +
                     "\">\n<head>\n<meta charset=\"utf-8\">\n"
                     "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                     "<title>" +
                     std::string(Say("Examination results", "Результаты экзаменов")) +
                     "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n";
  html += "<h1>" + std::string(Say("Examination results", "Результаты экзаменов")) + "</h1>\n";
  html += "<p class=\"meta\">" +
          Fill("Tickets from {1} to {2}", "Билеты с {1} по {2}", {f.firstDate, f.lastDate});
  // An empty program means that the selection is not limited to one, and then nothing is added to
  // the line.
  if (!page.selection->program.empty())
    html += ", " + HtmlEscaped(ProgramTitle(page.selection->program, ""));
  html += ". " + std::string(Say("Histories:", "Истории:"));
  // Lists the histories that could not be read as well, because ReadHistoryFile adds their paths
  // too; what went wrong with them is told by the problems further down.
  std::string files;
  for (const std::string& file : page.history->files)
    AddListed(files, ", ", "<code>" + HtmlEscaped(file) + "</code>");
  html += " " + files + ".";
  // page.scoring.keys is followed only for a family marked as regraded, so it must be set whenever
  // one of these marks is.
  for (int family = 0; family < kFamilies; ++family)
    if (f.regraded[family])
      html += " " + Fill("{1} scored again with the key <code>{2}</code>.",
                         "{1}: пересчитано по ключу <code>{2}</code>.",
                         {HtmlEscaped(FamilyTitle(family)),
                          HtmlEscaped(page.scoring.keys->file[family])});
  html += "</p>\n";
  // Stands ahead of the sections, so that a reader learns of rows left out before relying on the
  // figures.
  html += LeftOutRows(page.problems);
  // One counter is handed by reference through the parts, and they pass it to Heading without
  // changing it themselves. The order of the calls below is thus the order of the sections on the
  // page, and a part that is left out, such as Regrading without a second key, simply makes no
  // heading.
  int section = 1;
  Summary(html, page, section);
  Tickets(html, page, section);
  if (page.regrade != nullptr) Regrading(html, page, section);
  Scores(html, page, section);
  ItemsToCheck(html, page, section);
  Questions(html, page, section);
  ItemTables(html, page, section);
  Times(html, page, section);
  Method(html, page, section);
  html += "</body>\n</html>\n";
  return html;
}

}  // namespace examiner
