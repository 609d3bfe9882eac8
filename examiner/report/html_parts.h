// What the parts of the report page share: numbers as the page writes them, the programs'
// titles, and tables that scroll within their own box on a narrow screen and repeat their
// header row on every printed page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "examiner/report/figures.h"

namespace examiner::report_html {

std::string Percent(double share);              // "72%"
std::string Decimal(double value, int places);  // "0.35", "-0.35" with a minus sign
std::string Fixed1(double value);               // "12.5", for SVG coordinates too
std::string Rate(const TicketCounts& c);        // the pass rate, "-" for no ticket

// "inland_exam (inland waterways)", "colreg_test (COLREG-72), Russian".
std::string ProgramTitle(const std::string& program, const std::string& language);
// A family's title: "colreg_test (COLREG-72), both languages".
std::string FamilyTitle(int family);
// Adds `item` to a list, after `separator` unless it is the first.
void AddListed(std::string& list, std::string_view separator, std::string_view item);

// "<h2>3. Scores</h2>": a section's heading, numbered on from `section`.
std::string Heading(int& section, std::string_view english, std::string_view russian);
// "question 5, variant 3".
std::string ItemName(const ItemFigures& item);

struct Column {
  std::string heading;
  bool text = false;  // left-aligned
  std::string title;  // what the heading means, shown on hovering
};
std::string TableStart(const std::vector<Column>& columns, std::string_view tableClass = "");
std::string TableEnd();
std::string Cell(std::string_view html, bool text = false);
// A text cell that may wrap: every other cell keeps its figure on one line.
std::string WrapCell(std::string_view html);
std::string NumberCell(int value);

}  // namespace examiner::report_html

namespace examiner {
struct ReportPage;
}

namespace examiner::report_html {

// The page's sections on items, each with its heading "<number>. …" (number counted on).
void ItemsToCheck(std::string& html, const ReportPage& page, int& section);
void ItemTables(std::string& html, const ReportPage& page, int& section);
void Regrading(std::string& html, const ReportPage& page, int& section);

// A ticket's row fields as the page and the tables write them.
std::string VariantOrTicket(const HistoryTicket& ticket);
std::string MinutesText(int seconds);  // "12:05"
// The tickets selected, in the order sat (by date and time; the files' order among equals).
std::vector<unsigned> TicketsInOrder(const History& history, const ReportSelection& selection);

}  // namespace examiner::report_html
