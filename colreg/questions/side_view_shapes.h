// Day shapes on the motor-vessel side view, as element lists in panel coordinates: the mast
// line x = 40 with the yard at y = 90, the yard ends x = 25 and 55 (52 for some stacks), the
// bow rail at x = 115 and the stern at x = 25.
#pragma once

#include "colreg/questions/picture_elements.h"

namespace colreg::pictures {

// Ball, diamond, ball on the mast.
inline constexpr Element kMastBallDiamondBall[] = {Ball(40, 97), Ball(40, 117), Up(40, 101),
                                                   Down(40, 113)};
// The same further left, under the left yard end.
inline constexpr Element kBallDiamondBallAt28[] = {Ball(28, 94), Ball(28, 114), Up(28, 98),
                                                   Down(28, 110)};
// Ball, diamond, ball with two balls at the right yard end and two diamonds at the left.
inline constexpr Element kRestrictedWithSides[] = {
    Ball(40, 97),  Ball(40, 117), Up(40, 101),           Down(40, 113),
    Ball(55, 99),  Ball(55, 107), Hoist(55, 90, 55, 98), Up(25, 92),
    Down(25, 104), Up(25, 104),   Down(25, 116),         Hoist(25, 90, 25, 98)};
inline constexpr Element kRestrictedWithSidesAndBowBall[] = {
    Ball(40, 97),  Ball(40, 117),         Up(40, 101),   Down(40, 113), Ball(55, 99),
    Ball(55, 107), Hoist(55, 90, 55, 98), Up(25, 92),    Down(25, 104), Up(25, 104),
    Down(25, 116), Hoist(25, 90, 25, 98), Ball(115, 140)};
inline constexpr Element kFlag[] = {Flag()};
// Three balls: at the masthead and at both yard ends.
inline constexpr Element kThreeBalls[] = {Ball(40, 80), Ball(25, 95), Ball(55, 95)};
inline constexpr Element kTwoBallsOnMast[] = {Ball(40, 97), Ball(40, 107)};
inline constexpr Element kBowBall[] = {Ball(115, 140)};
inline constexpr Element kSternAndBowBalls[] = {Ball(25, 140), Ball(115, 140)};
inline constexpr Element kTwoBallsRight[] = {Ball(55, 99), Ball(55, 107), Hoist(55, 90, 55, 98)};
inline constexpr Element kTwoBallsRightAndBowBall[] = {Ball(55, 99), Ball(55, 107),
                                                       Hoist(55, 90, 55, 98), Ball(115, 140)};
inline constexpr Element kThreeBallsRight[] = {Ball(52, 93), Ball(52, 101), Ball(52, 109)};
inline constexpr Element kThreeBallsRightAndBowBall[] = {Ball(52, 93), Ball(52, 101), Ball(52, 109),
                                                         Ball(115, 140)};
// Two cones with their points together, at the right yard end.
inline constexpr Element kConesTogether[] = {Up(55, 98), Down(55, 98), Hoist(55, 90, 55, 92)};
inline constexpr Element kConesTogetherAndBowBall[] = {Up(55, 98), Down(55, 98),
                                                       Hoist(55, 90, 55, 92), Ball(115, 140)};
// The same with a cone point up at the left yard end (gear out to that side).
inline constexpr Element kConesTogetherConeUpLeft[] = {
    Up(55, 98), Down(55, 98), Hoist(55, 90, 55, 92), Up(25, 110), Hoist(25, 90, 25, 110)};
inline constexpr Element kConesTogetherConeUpLeftBowBall[] = {
    Up(55, 98),  Down(55, 98),           Hoist(55, 90, 55, 92),
    Up(25, 110), Hoist(25, 90, 25, 110), Ball(115, 140)};
inline constexpr Element kConeUpLeft[] = {Up(25, 110), Hoist(25, 90, 25, 110)};
inline constexpr Element kBasketLeft[] = {Basket(25, 110), Hoist(25, 90, 25, 104)};
inline constexpr Element kConeUpRight[] = {Up(55, 100), Hoist(55, 90, 55, 100)};
inline constexpr Element kConeDownRight[] = {Down(55, 100), Hoist(55, 90, 55, 94)};
inline constexpr Element kDiamondRight[] = {Up(52, 98), Down(52, 110), Hoist(52, 90, 52, 98)};

}  // namespace colreg::pictures
