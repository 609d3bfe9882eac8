COLREG-72 test questions, variant 9
$
A "vessel not under command" is a vessel which:

 @1  has no master on board
 @2  through some exceptional circumstance is unable to manoeuvre as
     required by the Rules and is therefore unable to keep out of the
     way of another vessel
 @3  is engaged in towing
 @4  is at anchor in a fairway
$
Rule 10 (Traffic separation schemes). A vessel obliged to cross a
traffic lane shall so far as practicable cross:

 @1  at the narrowest point, whatever her heading
 @2  on a heading as nearly as practicable at right angles to the
     general direction of traffic flow
 @3  at an angle of 45 degrees to the flow of traffic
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
