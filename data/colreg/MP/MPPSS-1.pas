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
Day shapes. Which of the vessels shown is engaged in mine clearance
operations?


       @1             @2              @3             @4              @5
$
Day shapes. What does the vessel shown indicate by her three balls, one at
the masthead and one at each end of the yard?



                 @1 a vessel aground

                 @2 a vessel not under command

                 @3 a vessel engaged in mine clearance operations:
                    it is dangerous to approach within 1000 m

                 @4 a vessel restricted in her ability to manoeuvre
$
Lights. Which is a vessel engaged in trawling, 50 metres or more in length,
making way through the water, seen from ahead?

        @1                  @2                  @3                  @4
$
Lights. Which of the vessels shown is aground?


        @1                  @2                  @3                  @4
$
Lights. Which is a vessel of 50 metres or more restricted in her ability to
manoeuvre, making way through the water, seen from ahead?

        @1                  @2                  @3                  @4
$
Sound signals. In a narrow channel a vessel about to be overtaken gives the
signal shown. What does it mean?

Signal:

 @1 I intend to overtake you on your starboard side

 @2 I agree to be overtaken

 @3 I am in doubt whether you are taking sufficient action to avoid collision

 @4 I am operating astern propulsion
$
Sound signals in restricted visibility. Which signal does a power-driven
vessel give when she is under way but stopped and making no way through
the water?


 @1

 @2

 @3

 @4

 @5
$
Day signals. The vessels shown are approaching so as to involve risk of
collision. Which of them shall keep out of the way?

                                                         @1 the vessel on
                                                            the left

                                                         @2 the vessel on
                                                            the right

                                                         @3 neither: each acts
                                                            to avoid collision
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
