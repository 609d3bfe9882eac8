COLREG-72 test questions, variant 5
$
A "vessel constrained by her draught" is:

 @1  any vessel with a draught of more than 10 metres
 @2  a power-driven vessel which, because of her draught in relation to
     the available depth and width of navigable water, is severely
     restricted in her ability to deviate from the course she is following
 @3  a vessel aground
 @4  a sailing vessel in shallow water
$
Rule 7 (Risk of collision). Assumptions made on the basis of scanty
information, especially scanty radar information:

 @1  may be made when the visibility is good
 @2  shall not be made
 @3  are allowed for vessels under 50 metres in length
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
