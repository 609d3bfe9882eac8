COLREG-72 test questions, variant 2
$
A sailing vessel is under sail and also has her engine running and
driving the propeller. Under the Rules she is:

 @1  a sailing vessel
 @2  a vessel restricted in her ability to manoeuvre
 @3  a power-driven vessel
$
Rule 5 (Look-out). Every vessel shall at all times maintain a proper
look-out:

 @1  by sight and hearing as well as by all available means appropriate
     in the prevailing circumstances and conditions
 @2  by radar alone, when radar is fitted
 @3  only in restricted visibility
 @4  only at night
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
