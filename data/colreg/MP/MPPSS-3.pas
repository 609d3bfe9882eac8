COLREG-72 test questions, variant 3
$
Which vessel is a "vessel engaged in fishing" under the Rules?

 @1  A vessel fishing with nets, lines or trawls which restrict her
     manoeuvrability
 @2  A vessel fishing with trolling lines
 @3  Any vessel carrying fishing gear on deck
 @4  A fishing vessel on passage to the fishing grounds
$
Rule 6 (Safe speed). Which factor is to be taken into account
additionally by vessels with operational radar?

 @1  the state of visibility
 @2  the traffic density
 @3  the draught in relation to the available depth of water
 @4  the limitations of the radar equipment and the range scale in use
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
