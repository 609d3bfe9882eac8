COLREG-72 test questions, variant 1
$
Under the Rules, which of these is a "vessel"?
(Rule 3, general definitions)

 @1  Only a ship of more than 20 metres in length
 @2  Every description of water craft, including non-displacement craft,
     WIG craft and seaplanes, used or capable of being used as a means
     of transportation on water
 @3  Only a power-driven or a sailing ship
 @4  Any craft except seaplanes
$
Rule 2 (Responsibility). In construing and complying with the Rules,
due regard shall be had to all dangers of navigation and collision.
This allows a departure from the Rules:

 @1  whenever the master finds it convenient
 @2  never, in any circumstances
 @3  when necessary to avoid immediate danger, and only then
 @4  when the other vessel is smaller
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
