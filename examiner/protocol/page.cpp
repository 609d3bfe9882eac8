#include "examiner/protocol/page.h"

#include "examiner/html_text.h"
#include "examiner/messages.h"

namespace examiner {

namespace {

// A4 with its margins; the tables fill the width between them and wrap what is long, so that
// nothing runs off at the right; black on white, nothing said by colour alone.
constexpr const char* kStyle = R"(
@page { size: A4; margin: 14mm 12mm 16mm 12mm;
        @bottom-right { content: counter(page) " / " counter(pages);
                        font: 8pt "DejaVu Sans", Arial, sans-serif; } }
* { box-sizing: border-box; }
body { font-family: "DejaVu Sans", Arial, sans-serif; font-size: 10pt; color: #000;
       background: #fff; margin: 0; }
section { width: 186mm; margin: 0 auto; }
section + section { break-before: page; }
h1 { font-size: 15pt; margin: 0 0 2mm; }
h2 { font-size: 13pt; margin: 0 0 2mm; }
p { margin: 1mm 0; }
dl.head { display: grid; grid-template-columns: max-content 1fr; gap: 0.5mm 4mm; margin: 0 0 4mm; }
dl.head dt { font-weight: bold; }
dl.head dd { margin: 0; }
table { width: 100%; table-layout: fixed; border-collapse: collapse; }
th, td { border: 0.3mm solid #000; padding: 0.8mm; vertical-align: top; text-align: left;
         font-size: 8.5pt; }
td { overflow-wrap: break-word; }
th { background: #e6e6e6; font-size: 7.5pt; hyphens: auto; }
table.tickets { font-family: "DejaVu Sans Condensed", "Liberation Sans Narrow", "Arial Narrow",
                "DejaVu Sans", Arial, sans-serif; }
thead { display: table-header-group; }
tr { break-inside: avoid; }
tr.running th { border: none; background: none; font-weight: normal; font-size: 8pt;
                padding: 0 0 1.5mm; }
td.number, td.count { text-align: right; }
td.failed, td.wrong { font-weight: bold; }
td.signature { height: 9mm; }
.foot { break-inside: avoid; margin-top: 5mm; }
.signatures { margin-top: 6mm; }
.signatures p { margin: 0 0 7mm; }
.line { display: inline-block; width: 55mm; border-bottom: 0.3mm solid #000; }
.problems { border: 0.3mm solid #000; padding: 2mm; margin: 0 0 4mm; }
.problems li { font-family: monospace; font-size: 8pt; }
.legend { font-size: 8.5pt; }
.pictures { display: grid; grid-template-columns: 1fr 1fr; gap: 3mm; margin-top: 4mm; }
figure { margin: 0; break-inside: avoid; }
figure img { display: block; width: 100%; height: auto; border: 0.3mm solid #000;
             image-rendering: pixelated; }
table.answers td { text-align: center; }
figcaption { font-size: 8pt; margin-top: 0.8mm; }
@media screen {
  body { background: #d8d8d8; padding: 6mm 0; }
  section { background: #fff; padding: 10mm 12mm; margin-bottom: 6mm; width: 210mm;
            box-shadow: 0 0 2mm #888; }
}
)";

std::string Escaped(const std::string& text) { return HtmlEscaped(text); }

std::string ProgrammeText(const std::string& program, const std::string& language) {
  std::string text =
      program == "inland_exam"
          ? std::string(Say("Rules of navigation on inland waterways (inland_exam)",
                            "Правила плавания по внутренним водным путям (inland_exam)"))
          : std::string(Say("COLREG-72 (colreg_test)", "МППСС-72 (colreg_test)"));
  return text + (language == "ru" ? std::string(Say(", in Russian", ", на русском"))
                                  : std::string(Say(", in English", ", на английском")));
}

std::string DateText(const std::string& isoDate) {
  if (!RussianMessages() || isoDate.size() != 10) return isoDate;
  return isoDate.substr(8, 2) + "." + isoDate.substr(5, 2) + "." + isoDate.substr(0, 4);
}

std::string TitleOf(const ProtocolPage& page) {
  return page.title.empty() ? std::string(Say("Examination record", "Протокол экзамена"))
                            : page.title;
}

std::string TicketText(const ProtocolRow& row) {
  std::string text = Fill("no. {1}", "№ {1}", {std::to_string(row.ticket->number)});
  if (row.variant > 0)
    text += Fill(", variant {1}", ", вариант {1}", {std::to_string(row.variant)});
  return text;
}

std::string CandidateText(const HistoryTicket& ticket) {
  return ticket.candidate.empty() ? "\u2014" : Escaped(ticket.candidate);
}

std::string ResultText(bool passed) {
  return std::string(passed ? Say("passed", "сдал") : Say("failed", "не сдал"));
}

std::string Cell(const std::string& text, const std::string& cls = {}) {
  return (cls.empty() ? "<td>" : "<td class=\"" + cls + "\">") + text + "</td>";
}

void Head(std::string& html, const ProtocolPage& page, const Sitting& s) {
  html += "<h1>" + Escaped(TitleOf(page)) + "</h1>\n<dl class=\"head\">\n";
  const int limit =
      page.timeLimitMinutes > 0 ? page.timeLimitMinutes : DefaultTimeLimitMinutes(s.program);
  std::string limitText = Fill("{1} min", "{1} мин", {std::to_string(limit)});
  if (page.timeLimitMinutes == 0)
    limitText += Say(" (as the program starts)", " (как при запуске программы)");
  std::string files;
  for (int f : s.files) files += (files.empty() ? "" : ", ") + Escaped(page.files[f]);
  const std::pair<std::string_view, std::string> entries[] = {
      {Say("Programme", "Программа"), Escaped(ProgrammeText(s.program, s.language))},
      {Say("Date", "Дата"), DateText(s.date)},
      {Say("Time limit", "Время на билет"), Escaped(limitText)},
      {Say("Pass rule", "Условие сдачи"),
       std::string(Say("every question of the ticket (of the question range set) answered "
                       "right",
                       "все вопросы билета (заданного диапазона вопросов) решены верно"))},
      {Say("Results history", "История результатов"), files},
  };
  for (const auto& [term, value] : entries)
    html.append("<dt>").append(term).append("</dt><dd>").append(value).append("</dd>\n");
  html += "</dl>\n";
}

void TicketTable(std::string& html, const ProtocolPage& page, const Sitting& s) {
  const std::pair<std::string_view, int> columns[] = {
      {Say("No.", "№"), 4},
      {Say("Time", "Время"), 10},
      {Say("Candidate", "Кандидат"), 17},
      {Say("Ticket", "Билет"), 9},
      {Say("Questions", "Вопросы"), 8},
      {Say("Right", "Верно"), 6},
      {Say("Wrong questions", "Неверно в вопросах"), 10},
      {Say("Time used", "Затрачено"), 9},
      {Say("Ended", "Окончание"), 9},
      {Say("Result", "Результат"), 8},
      {Say("Candidate's signature", "Подпись кандидата"), 10},
  };
  html += "<table class=\"tickets\">\n<colgroup>";
  for (const auto& [name, width] : columns)
    html += "<col style=\"width:" + std::to_string(width) + "%\">";
  // The running head, repeated with the column heads on every printed page.
  html += "</colgroup>\n<thead>\n<tr class=\"running\"><th colspan=\"11\">" +
          Escaped(TitleOf(page)) + " \u2014 " + Escaped(ProgrammeText(s.program, s.language)) +
          " \u2014 " + DateText(s.date) + "</th></tr>\n<tr>";
  for (const auto& [name, width] : columns) html.append("<th>").append(name).append("</th>");
  html += "</tr>\n</thead>\n<tbody>\n";
  int number = 0;
  for (const ProtocolRow& row : s.rows) {
    const HistoryTicket& t = *row.ticket;
    html += "<tr class=\"ticket\">";
    html += Cell(std::to_string(++number), "number");
    html += Cell(ClockTime(row.startSecond) + "\u2013" + t.time.substr(0, 5));
    html += Cell(CandidateText(t));
    html += Cell(TicketText(row));
    html += Cell(NumberRanges(row.asked));
    html += Cell(std::to_string(row.right) + "/" + std::to_string(row.asked.size()), "count");
    html += row.wrong.empty() ? Cell("\u2014") : Cell(NumberRanges(row.wrong), "wrong");
    html += Cell(Duration(t.seconds), "count");
    html += Cell(Escaped(EndingText(t.end)));
    html += Cell(ResultText(row.passed), row.passed ? "passed" : "failed");
    html += Cell("", "signature");
    html += "</tr>\n";
  }
  html += "</tbody>\n</table>\n";
}

void Foot(std::string& html, const Sitting& s) {
  html += "<div class=\"foot\">\n<p class=\"counts\">" +
          Fill("Sat: {1}. Passed: {2}. Failed: {3}.", "Сдавали: {1}. Сдали: {2}. Не сдали: {3}.",
               {std::to_string(s.rows.size()), std::to_string(s.Passed()),
                std::to_string(s.Failed())}) +
          "</p>\n<div class=\"signatures\">\n";
  const std::string_view roles[] = {
      Say("Chair of the commission", "Председатель комиссии"),
      Say("Member of the commission", "Член комиссии"),
      Say("Member of the commission", "Член комиссии"),
  };
  for (std::string_view role : roles)
    html.append("<p>").append(role).append(
        ": <span class=\"line\"></span> / <span class=\"line\"></span></p>\n");
  html += "</div>\n</div>\n";
}

std::string AnswerText(char answer) {
  return answer >= '0' && answer <= '9' ? std::string(1, answer) : "\u2014";
}

std::string VerdictText(const HistoryAnswer& a) {
  if (a.correct) return std::string(Say("right", "верно"));
  if (a.answer < '0' || a.answer > '9') return std::string(Say("not answered", "нет ответа"));
  return std::string(Say("wrong", "неверно"));
}

void TicketSheet(std::string& html, const ProtocolPage& page, const Sitting& s, int number,
                 const ProtocolRow& row) {
  const HistoryTicket& t = *row.ticket;
  std::string heading = Fill("Ticket {1}", "Билет {1}", {TicketText(row)});
  if (!t.candidate.empty()) heading += " \u2014 " + Escaped(t.candidate);
  html += "<section class=\"sheet\">\n<h2>" + heading + "</h2>\n<p>" +
          Escaped(ProgrammeText(s.program, s.language)) + "; " + DateText(s.date) + ", " +
          ClockTime(row.startSecond) + "\u2013" + t.time.substr(0, 5) + ", " +
          Fill("row {1} of the protocol", "строка {1} протокола", {std::to_string(number)}) + "; " +
          Fill("right {1} of {2}, time used {3}, ended: {4}",
               "верно {1} из {2}, затрачено {3}, окончание: {4}",
               {std::to_string(row.right), std::to_string(row.asked.size()), Duration(t.seconds),
                Escaped(EndingText(t.end))}) +
          "; <strong>" + ResultText(row.passed) + "</strong></p>\n";
  html += "<table class=\"answers\">\n<thead><tr>";
  for (std::string_view name :
       {Say("Asked", "Порядок"), Say("Question", "Вопрос"), Say("Variant", "Вариант"),
        Say("Candidate's answer", "Ответ кандидата"), Say("Key", "Ответ по ключу"),
        Say("Result", "Итог")})
    html.append("<th>").append(name).append("</th>");
  html += "</tr></thead>\n<tbody>\n";
  int asked = 0;
  for (const HistoryAnswer& a : t.answers) {
    html += "<tr class=\"answer\">" + Cell(std::to_string(++asked), "number") +
            Cell(std::to_string(a.question), "number") + Cell(std::to_string(a.variant), "number") +
            Cell(AnswerText(a.answer), "number") + Cell(AnswerText(a.right), "number") +
            Cell(VerdictText(a), a.correct ? "" : "wrong") + "</tr>\n";
  }
  html += "</tbody>\n</table>\n";

  if (page.questionPicture) {
    html += "<p class=\"legend\">" +
            std::string(Say("The questions as the candidate saw them: the answer given is "
                            "highlighted as on the screen, the key's answer ringed in red. Drawn "
                            "from the data folder as it is now.",
                            "Вопросы так, как их видел кандидат: данный ответ выделен, как на "
                            "экране, ответ по ключу обведён красной рамкой. Нарисованы по папке "
                            "данных в её нынешнем виде.")) +
            "</p>\n<div class=\"pictures\">\n";
    for (const HistoryAnswer& a : t.answers) {
      const std::string picture = page.questionPicture(t, a);
      std::string caption = Fill("Question {1}, variant {2}: answer {3}, key {4} \u2014 {5}",
                                 "Вопрос {1}, вариант {2}: ответ {3}, ключ {4} \u2014 {5}",
                                 {std::to_string(a.question), std::to_string(a.variant),
                                  AnswerText(a.answer), AnswerText(a.right), VerdictText(a)});
      if (page.keyNote) caption += Escaped(page.keyNote(t, a));
      html += "<figure>";
      if (picture.empty()) {
        html += "<p>" +
                std::string(Say("(the data folder does not hold this question)",
                                "(в папке данных нет этого вопроса)")) +
                "</p>";
      } else {
        html += "<img src=\"" + picture + "\" width=\"640\" height=\"350\" alt=\"\">";
      }
      html += "<figcaption>" + caption + "</figcaption></figure>\n";
    }
    html += "</div>\n";
  }
  html += "<div class=\"foot signatures\">\n";
  for (std::string_view role : {Say("Candidate", "Кандидат"), Say("Examiner", "Экзаменатор")})
    html.append("<p>").append(role).append(
        ": <span class=\"line\"></span> / <span class=\"line\"></span></p>\n");
  html += "</div>\n</section>\n";
}

}  // namespace

std::string RenderProtocolHtml(const ProtocolPage& page) {
  std::string html = "<!DOCTYPE html>\n<html lang=\"" +
                     std::string(RussianMessages() ? "ru" : "en") +
                     "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + Escaped(TitleOf(page));
  if (!page.sittings.empty()) {
    html += " \u2014 " + DateText(page.sittings.front().date);
    if (page.sittings.back().date != page.sittings.front().date)
      html += " \u2013 " + DateText(page.sittings.back().date);
  }
  html += "</title>\n<style>" + std::string(kStyle) + "</style>\n</head>\n<body>\n";
  for (const Sitting& s : page.sittings) {
    html += "<section class=\"protocol\">\n";
    html += LeftOutRows(page.problems);
    Head(html, page, s);
    TicketTable(html, page, s);
    Foot(html, s);
    html += "</section>\n";
  }
  if (page.ticketSheets)
    for (const Sitting& s : page.sittings)
      for (std::size_t i = 0; i < s.rows.size(); ++i)
        TicketSheet(html, page, s, static_cast<int>(i) + 1, s.rows[i]);
  html += "</body>\n</html>\n";
  return html;
}

}  // namespace examiner
