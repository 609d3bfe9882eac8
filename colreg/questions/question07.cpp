// Question 7: four more night views: vessels restricted in their ability to manoeuvre and
// dredgers, vessels at anchor, aground or not under command, pilot vessels and mine clearance;
// the option numbers stand in the fourth text line.
#include "colreg/questions/night_panels.h"
#include "colreg/questions/question_text.h"
#include "colreg/questions/questions.h"

namespace colreg {

using namespace pictures;

// Draws the four night views of a variant in the same order as questions 5 and 6: text, clearing,
// panels. Many of the vessels here are not making way, so the lowest row often holds the anchor
// lights at (20, 110) and (130, 120) or stays empty, and an empty row is itself a clue. Some
// tables equal ones in those two questions, but each is local to its case and has to be changed
// separately. A variant without a case gets its text and no panels.
void DrawQuestion7(int variant) {
  ShowQuestionText(variant);
  ClearPictureArea();
  switch (variant) {
    // Panels 3, 4 and 1 build on each other: panel 3 has no masthead light, panel 4 adds a white
    // at (75, 71), and panel 1 another at (45, 79). Each white is set 8 above the column under it,
    // the spacing of the size 4 lights.
    case 1: {
      static constexpr Element kPanel1[] = {
          L(kWhite, 45, 79),     L(kRed, 45, 87, 4),   L(kRed, 45, 95, 4), L(kWhite, 75, 71),
          L(kRed, 75, 79, 4),    L(kWhite, 75, 87, 4), L(kRed, 75, 95, 4), L(kGreen, 105, 87, 4),
          L(kGreen, 105, 95, 4), L(kGreen, 50, 120),   L(kRed, 100, 120)};
      static constexpr Element kPanel2[] = {
          L(kWhite, 60, 61),  L(kWhite, 90, 71),  L(kRed, 90, 79, 4), L(kWhite, 90, 87, 4),
          L(kRed, 90, 95, 4), L(kGreen, 50, 120), L(kRed, 100, 120)};
      static constexpr Element kPanel3[] = {
          L(kRed, 45, 87, 4),    L(kRed, 45, 95, 4), L(kRed, 75, 79, 4),
          L(kWhite, 75, 87, 4),  L(kRed, 75, 95, 4), L(kGreen, 105, 87, 4),
          L(kGreen, 105, 95, 4), L(kGreen, 50, 120), L(kRed, 100, 120)};
      static constexpr Element kPanel4[] = {
          L(kRed, 45, 87, 4),   L(kRed, 45, 95, 4), L(kWhite, 75, 71),     L(kRed, 75, 79, 4),
          L(kWhite, 75, 87, 4), L(kRed, 75, 95, 4), L(kGreen, 105, 87, 4), L(kGreen, 105, 95, 4),
          L(kGreen, 50, 120),   L(kRed, 100, 120)};
      DrawNightPanels(kPanel1, kPanel2, kPanel3, kPanel4);
      break;
    }
    // Panel 1 is panels 2 and 3 laid over each other: anchor lights plus two reds make a vessel
    // aground, while the reds alone mean not under command. Panel 4 keeps the anchor lights under
    // red, white, red.
    case 2: {
      static constexpr Element kPanel1[] = {L(kRed, 75, 85), L(kRed, 75, 95), L(kWhite, 20, 110),
                                            L(kWhite, 130, 120)};
      static constexpr Element kPanel2[] = {L(kWhite, 20, 110), L(kWhite, 130, 120)};
      static constexpr Element kPanel3[] = {L(kRed, 75, 85), L(kRed, 75, 95)};
      static constexpr Element kPanel4[] = {L(kRed, 75, 75), L(kWhite, 75, 85), L(kRed, 75, 95),
                                            L(kWhite, 20, 110), L(kWhite, 130, 120)};
      DrawNightPanels(kPanel1, kPanel2, kPanel3, kPanel4);
      break;
    }
    // Panels 1 and 4 have anchor lights under the signal, panel 2 has nothing under it and panel 3
    // a single white in the middle. Under the rules a vessel dredging at anchor shows the red and
    // green pairs instead of anchor lights, so the empty row in panel 2 is deliberate.
    case 3: {
      static constexpr Element kPanel1[] = {L(kRed, 75, 79, 4), L(kWhite, 75, 87, 4),
                                            L(kRed, 75, 95, 4), L(kWhite, 20, 110),
                                            L(kWhite, 130, 120)};
      static constexpr Element kPanel2[] = {
          L(kGreen, 45, 87, 4), L(kGreen, 45, 95, 4), L(kRed, 75, 79, 4), L(kWhite, 75, 87, 4),
          L(kRed, 75, 95, 4),   L(kRed, 105, 87, 4),  L(kRed, 105, 95, 4)};
      static constexpr Element kPanel3[] = {L(kRed, 75, 79, 4), L(kWhite, 75, 87, 4),
                                            L(kRed, 75, 95, 4), L(kWhite, 75, 120)};
      static constexpr Element kPanel4[] = {
          L(kRed, 45, 87, 4),    L(kRed, 45, 95, 4), L(kRed, 75, 79, 4),
          L(kWhite, 75, 87, 4),  L(kRed, 75, 95, 4), L(kGreen, 105, 87, 4),
          L(kGreen, 105, 95, 4), L(kWhite, 20, 110), L(kWhite, 130, 120)};
      DrawNightPanels(kPanel1, kPanel2, kPanel3, kPanel4);
      break;
    }
    // In panels 2 and 4 both lights at y 120 are red, at the places 50 and 100 where a head-on
    // view has green and red. The colours are spelled out in each table, so nothing supplies the
    // usual pair.
    case 4: {
      static constexpr Element kPanel1[] = {L(kWhite, 20, 110), L(kWhite, 130, 120)};
      static constexpr Element kPanel2[] = {L(kRed, 50, 120), L(kRed, 100, 120)};
      static constexpr Element kPanel3[] = {L(kRed, 75, 95), L(kWhite, 20, 110),
                                            L(kWhite, 130, 120)};
      static constexpr Element kPanel4[] = {L(kGreen, 75, 95), L(kRed, 50, 120), L(kRed, 100, 120)};
      DrawNightPanels(kPanel1, kPanel2, kPanel3, kPanel4);
      break;
    }
    case 5: {
      static constexpr Element kPanel1[] = {L(kRed, 75, 85), L(kGreen, 75, 95), L(kGreen, 50, 120),
                                            L(kRed, 100, 120)};
      // Of two masthead lights the after one (left) stands higher.
      static constexpr Element kPanel2[] = {L(kWhite, 45, 65),   L(kWhite, 75, 77),
                                            L(kRed, 105, 87, 4), L(kGreen, 105, 95, 4),
                                            L(kGreen, 50, 120),  L(kRed, 100, 120)};
      static constexpr Element kPanel3[] = {L(kWhite, 75, 95), L(kGreen, 50, 120),
                                            L(kRed, 100, 120)};
      // The colours of panel 1 in reverse. Red over green is the signal of a sailing vessel and
      // green over red is not, so swapping the two heights 85 and 95 turns one panel into the
      // other.
      static constexpr Element kPanel4[] = {L(kGreen, 75, 85), L(kRed, 75, 95), L(kGreen, 50, 120),
                                            L(kRed, 100, 120)};
      DrawNightPanels(kPanel1, kPanel2, kPanel3, kPanel4);
      break;
    }
    // White over red marks a pilot vessel. Panel 4 joins the anchor lights of panel 1 to the
    // signal of panel 2; panel 3 has the colours the other way round, with one white below.
    case 6: {
      static constexpr Element kPanel1[] = {L(kWhite, 20, 110), L(kWhite, 130, 120)};
      static constexpr Element kPanel2[] = {L(kWhite, 75, 85), L(kRed, 75, 95)};
      static constexpr Element kPanel3[] = {L(kRed, 75, 85), L(kWhite, 75, 95), L(kWhite, 75, 120)};
      static constexpr Element kPanel4[] = {L(kWhite, 75, 85), L(kRed, 75, 95), L(kWhite, 20, 110),
                                            L(kWhite, 130, 120)};
      DrawNightPanels(kPanel1, kPanel2, kPanel3, kPanel4);
      break;
    }
    // Panels 1 to 3 have the same two reds, and the lowest row gives the state: anchor lights for
    // aground, none for not under command and stopped, sidelights for not under command but making
    // way.
    case 7: {
      static constexpr Element kPanel1[] = {L(kRed, 75, 85), L(kRed, 75, 95), L(kWhite, 20, 110),
                                            L(kWhite, 130, 120)};
      static constexpr Element kPanel2[] = {L(kRed, 75, 85), L(kRed, 75, 95)};
      static constexpr Element kPanel3[] = {L(kRed, 75, 85), L(kRed, 75, 95), L(kGreen, 50, 120),
                                            L(kRed, 100, 120)};
      static constexpr Element kPanel4[] = {L(kWhite, 20, 110), L(kWhite, 130, 120)};
      DrawNightPanels(kPanel1, kPanel2, kPanel3, kPanel4);
      break;
    }
    // Two reds at 85 and 95 in each panel; only the lowest row varies. A single light at (75, 120)
    // is what a vessel shows to one side: white for its sternlight, red for its port sidelight. At
    // 25 below the stack it does not read as a third red of the signal.
    case 8: {
      static constexpr Element kPanel1[] = {L(kRed, 75, 85), L(kRed, 75, 95), L(kWhite, 20, 110),
                                            L(kWhite, 130, 120)};
      static constexpr Element kPanel2[] = {L(kRed, 75, 85), L(kRed, 75, 95), L(kWhite, 75, 120)};
      static constexpr Element kPanel3[] = {L(kRed, 75, 85), L(kRed, 75, 95), L(kRed, 75, 120)};
      static constexpr Element kPanel4[] = {L(kRed, 75, 85), L(kRed, 75, 95)};
      DrawNightPanels(kPanel1, kPanel2, kPanel3, kPanel4);
      break;
    }
    // The three greens of mine clearance, here at the default size with the lower two 15 to each
    // side and 15 down. Panel 2 adds the anchor lights that panel 3 shows alone; panel 4 has them
    // under red, white, red.
    case 9: {
      static constexpr Element kPanel1[] = {L(kGreen, 75, 70), L(kGreen, 60, 85),
                                            L(kGreen, 90, 85)};
      static constexpr Element kPanel2[] = {L(kGreen, 75, 70), L(kGreen, 60, 85), L(kGreen, 90, 85),
                                            L(kWhite, 20, 110), L(kWhite, 130, 120)};
      static constexpr Element kPanel3[] = {L(kWhite, 20, 110), L(kWhite, 130, 120)};
      static constexpr Element kPanel4[] = {L(kRed, 75, 75), L(kWhite, 75, 85), L(kRed, 75, 95),
                                            L(kWhite, 20, 110), L(kWhite, 130, 120)};
      DrawNightPanels(kPanel1, kPanel2, kPanel3, kPanel4);
      break;
    }
    // The count of reds decides between panels 2 and 4, with the anchor lights equal in both. The
    // lower two reds keep their heights, 85 and 95, and the third goes on top at 75.
    case 10: {
      static constexpr Element kPanel1[] = {L(kWhite, 20, 110), L(kWhite, 130, 120)};
      static constexpr Element kPanel2[] = {L(kRed, 75, 75), L(kRed, 75, 85), L(kRed, 75, 95),
                                            L(kWhite, 20, 110), L(kWhite, 130, 120)};
      static constexpr Element kPanel3[] = {L(kRed, 75, 75), L(kRed, 75, 85), L(kRed, 75, 95)};
      static constexpr Element kPanel4[] = {L(kRed, 75, 85), L(kRed, 75, 95), L(kWhite, 20, 110),
                                            L(kWhite, 130, 120)};
      DrawNightPanels(kPanel1, kPanel2, kPanel3, kPanel4);
      break;
    }
  }
}

}  // namespace colreg
