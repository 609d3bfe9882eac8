COLREG-72 test questions, variant 7
$
"Restricted visibility" in the Rules means any condition in which
visibility is restricted by:

 @1  fog, mist, falling snow, heavy rainstorms, sandstorms or any other
     similar causes
 @2  darkness alone
 @3  the vessel's own cargo blocking the view from the bridge
$
Rule 9 (Narrow channels). A vessel proceeding along the course of a
narrow channel or fairway shall keep:

 @1  as near to the outer limit of the channel which lies on her
     starboard side as is safe and practicable
 @2  in the middle of the channel
 @3  near the outer limit on her port side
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
