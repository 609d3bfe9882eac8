// The procedures of the exam shell.
#pragma once

namespace inland {

void StartUp();
void ReadAnswerKey();  // from the open key file; used by StartUp
void ShuffleTickets();
int RunMain();  // the whole program: start-up, the main loop, EXIT

void ShowTitleScreen();

void RunExam();
void EnterAnswer(int mode);
void WaitKeyTimed();
void ClearQuestionArea();
void BlankQuestionArea();
void DrawAnswerHelpBar();
void DrawPressSpaceBar();

void ScoreTicket();
void ShowPassed();
void ShowWrongQuestions();

void RunReview();
void ShowAnswerPair();

void RunSettings();

}  // namespace inland
