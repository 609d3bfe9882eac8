// The protocol as one self-contained HTML page made for printing on A4 (and reading on the
// screen): per sitting the head, one row per ticket with a column for the candidate's
// signature, the counts and the commission's signature lines; then, if asked, a sheet per
// ticket with each question as asked, the candidate's answer and the key's.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "examiner/protocol/sittings.h"

namespace examiner {

struct ProtocolPage {
  std::vector<Sitting> sittings;
  std::vector<std::string> files;     // the histories, by their index
  std::vector<std::string> problems;  // the problems found in the files, as told on stderr
  std::string title;         // empty: "Протокол экзамена" / "Examination record"
  int timeLimitMinutes = 0;  // 0: each program's default
  bool ticketSheets = false;
  // With a data folder: the picture of a question as asked in a ticket (a data: URL, "" when
  // the folder lacks it), and a note when the folder's key now differs from the ticket's.
  std::function<std::string(const HistoryTicket&, const HistoryAnswer&)> questionPicture;
  std::function<std::string(const HistoryTicket&, const HistoryAnswer&)> keyNote;
};

std::string RenderProtocolHtml(const ProtocolPage& page);

}  // namespace examiner
