COLREG-72 test questions, variant 8
$
The words "length" and "breadth" of a vessel in the Rules mean:

 @1  her length between perpendiculars and her moulded breadth
 @2  her length and breadth at the waterline
 @3  her length overall and her greatest breadth
$
Rule 9 (Narrow channels). A vessel of less than 20 metres in length
or a sailing vessel in a narrow channel:

 @1  has the right of way over all power-driven vessels
 @2  shall keep in the middle of the channel
 @3  shall not impede the passage of a vessel which can safely navigate
     only within the channel
 @4  may anchor anywhere in the channel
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
