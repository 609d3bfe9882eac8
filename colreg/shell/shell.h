// The procedures of the test shell.
#pragma once

namespace colreg {

void StartUp();
void ShuffleTickets();
int RunMain();  // the whole program: start-up, the main loop, EXIT

void ShowTitleScreen();

void RunTest();
void SelectAnswer();
void WaitKeyTimed();
void TickCountdown();
void DrawTestHelpBar();

void WriteResultsLog();
void ScoreTicket();
void ShowPassed();
void ShowWrongQuestions();
void RunReview();
void ShowAnswerPair();  // the answer band of CurrentQuestion; leaves viewport (0,0)-(639,240)
void DrawReviewHelpBar();

void RunLanguageAndSettings();

}  // namespace colreg
