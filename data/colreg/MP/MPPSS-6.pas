COLREG-72 test questions, variant 6
$
Question 1 (text to come)
 @1 yes   @2 no
$
Question 2 (text to come)
 @1 yes   @2 no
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
