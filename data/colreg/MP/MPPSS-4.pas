COLREG-72 test questions, variant 4
$
Which of these is a "vessel restricted in her ability to manoeuvre"?

 @1  A vessel whose main engine has broken down
 @2  A vessel fishing with trawls
 @3  A vessel engaged in laying a submarine cable
 @4  A deep-draught vessel in a dredged channel
$
Rule 7 (Risk of collision). Such risk shall be deemed to exist if
the compass bearing of an approaching vessel:

 @1  changes rapidly
 @2  does not appreciably change
 @3  has been taken once only
 @4  is more than 22.5 degrees abaft the beam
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
