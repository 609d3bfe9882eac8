COLREG-72 test questions, variant 10
$
Vessels are "in sight of one another" only when:

 @1  one can be observed visually from the other
 @2  one is detected by the other's radar
 @3  they can hear each other's sound signals
 @4  they are in contact by VHF radio
$
Rule 6 (Safe speed). Every vessel shall at all times proceed at a
safe speed, that is a speed at which she can:

 @1  keep to her schedule
 @2  overtake every other vessel in sight
 @3  reach port before dark
 @4  take proper and effective action to avoid collision and be
     stopped within a distance appropriate to the circumstances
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
