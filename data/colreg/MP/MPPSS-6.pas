COLREG-72 test questions, variant 6
$
A vessel is "underway" when she is:

 @1  at anchor with her engine ready for immediate use
 @2  made fast to a buoy
 @3  aground
 @4  not at anchor, nor made fast to the shore, nor aground
$
Rule 8 (Action to avoid collision). Any action taken to avoid
collision shall, if the circumstances of the case admit, be:

 @1  a succession of small alterations of course and speed
 @2  taken only after a sound signal has been answered
 @3  positive, made in ample time and with due regard to the
     observance of good seamanship
 @4  agreed by VHF radio before it is taken
$
Question 3 (text to come)
 @1 yes   @2 no
$
Question 4 (text to come)
 @1 yes   @2 no
$
Question 5 (text to come)
 @1 yes   @2 no
$
Question 6 (text to come)
 @1 yes   @2 no
$
Question 7 (text to come)
 @1 yes   @2 no
$
Question 8 (text to come)
 @1 yes   @2 no
$
Question 9 (text to come)
 @1 yes   @2 no
$
Question 10 (text to come)
 @1 yes   @2 no
$
Question 11 (text to come)
 @1 yes   @2 no
$
Question 12 (text to come)
 @1 yes   @2 no
$
Question 13 (text to come)
 @1 yes   @2 no
$
Question 14 (text to come)
 @1 yes   @2 no
$
