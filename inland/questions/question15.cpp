// Question 15: which of four pictures shows the lights of a tow, a diving vessel, a pusher, a
// fishing vessel, a raft or a floating fuel station in the situation the headline names.
#include "inland/questions/questions.h"
#include "inland/questions/vessel_panels.h"
#include "inland/state/services.h"
#include "inland/state/state.h"
#include "platform/cp866.h"
#include "platform/graph.h"

namespace inland {

using namespace platform;
using namespace inland::panels;
using enum tug::Element;

// Checks the variant, switches to picture answers, blanks the question area, then writes the
// headline and draws four pictures from the table of the case. No legend is drawn here, because
// the one question 14 puts into the help bar stays for the rest of the run.
void ShowQuestion15(int variant) {
  // Returning before any state changes leaves the screen, AnswerMode and AnswerSpan as they were.
  // It also means the switch below needs no default.
  if (variant < 1 || variant > 10) return;
  AnswerMode = AnswerLayout::kPicturePanels;
  // Blanking has to come before the headline and the pictures, which it would otherwise wipe out.
  BlankQuestionArea();
  switch (variant) {
    case 1: {
      OutTextXY(1, 20, "    15).    ОГНИ ПРИ ОКАЗАНИИ ПОМОЩИ БУКСИРОВКОЙ ?"_cp866);
      // One pair of tugs per panel, in panel order. The pictures differ only in the lights each
      // tug carries; the hull is listed for all eight tugs.
      static constexpr TugPair kPairs[4] = {
          {Els(kRedSide, kWhiteAtYard, kWhiteBelowYard, kGreenSide, kHull),
           Els(kRedSide, kWhiteAtYard, kGreenSide, kWhiteOnBowStaff, kHull)},
          {Els(kRedSide, kWhiteAtYard, kWhiteBelowYard, kGreenSide, kHull),
           Els(kGreenSide, kRedSide, kHull)},
          {Els(kWhiteAtYard, kWhiteBelowYard, kGreenSide, kRedSide, kHull),
           Els(kWhiteAtYard, kWhiteOnBowStaff, kHull)},
          {Els(kRedSide, kGreenSide, kHull),
           Els(kRedSide, kGreenSide, kWhiteAtYard, kWhiteOnBowStaff, kHull)}};
      DrawTugPairPanels(kPairs);
      break;
    }
    case 2: {
      OutTextXY(1, 20, "      15).   ОГНИ НА СУДНЕ ЗАНЯТОМ ВОДОЛАЗНЫМИ РАБОТАМИ ?"_cp866);
      // Panel 3 is panel 2 without the two lower lights at x 40 and 110, which stand 35 pixels
      // either side of the middle at 75. Changing one of these panels means checking the other, or
      // the pair stops differing in that one point.
      static constexpr LightPanel kPanels[4] = {{WA(75, 70), GA(75, 80), W(50, 120), W(100, 120)},
                                                {GA(75, 65), GA(75, 80), W(40, 120), W(110, 120)},
                                                {GA(75, 65), GA(75, 80)},
                                                {GA(75, 70)}};
      DrawLightPanels(kPanels);
      break;
    }
    case 3: {
      OutTextXY(1, 20, "      15).   ОГНИ НА ТОЛКАЧЕ ДЛИНОЙ НЕ МЕНЕЕ 50 М НА ХОДУ ?"_cp866);
      // Panel 1 stacks its lights on x 75, ten pixels apart. Panels 2 to 4 use a triangle with its
      // top at (75, 70) and its base at 75 - 15 = 60 and 75 + 15 = 90; panel 3 adds a light at
      // (55, 60).
      static constexpr LightPanel kPanels[4] = {
          {W(75, 70), W(75, 80), W(75, 90), kSides},
          {W(75, 70), W(60, 80), W(90, 80), kSides},
          {W(55, 60), W(75, 70), W(60, 80), W(90, 80), kSides},
          {G(75, 70), W(60, 80), W(90, 80), kSides}};
      DrawLightPanels(kPanels);
      break;
    }
    case 4: {
      OutTextXY(5, 20, "15). ОГНИ НА БУКСИРОВЩИКЕ С КОРМЫ НА  ХОДУ"_cp866);
      // The vessel is seen from astern, where side lights are not visible, so no panel lists
      // kSides. The same holds for variant 6.
      static constexpr LightPanel kPanels[4] = {{Y(75, 90), W(50, 120), W(100, 120)},
                                                {Y(75, 90), W(75, 120)},
                                                {Y(75, 80), W(75, 90), W(50, 120), W(100, 120)},
                                                {Y(75, 120)}};
      DrawLightPanels(kPanels);
      break;
    }
    case 5: {
      OutTextXY(1, 20, "      15).   ОГНИ НА РЫБОЛОВНОМ СУДНЕ С ТРАЛОМ НА ХОДУ ?"_cp866);
      // Panels 3 and 4 hold the same two kinds of light with upper and lower exchanged, so the y
      // values 70 and 80 carry the whole difference.
      static constexpr LightPanel kPanels[4] = {{W(75, 70), W(75, 80), GA(90, 75), kSides},
                                                {RA(75, 70), W(75, 80), kSides},
                                                {WA(75, 70), GA(75, 80), kSides},
                                                {GA(75, 70), WA(75, 80), kSides}};
      DrawLightPanels(kPanels);
      break;
    }
    case 6: {
      OutTextXY(1, 20, "      15).   ОГНИ НА ТОЛКАЧЕ ШИРИНОЙ БОЛЕЕ 5 М С КОРМЫ НА ХОДУ ?"_cp866);
      static constexpr LightPanel kPanels[4] = {{W(75, 80), W(50, 120), W(100, 120)},
                                                {Y(75, 70), W(75, 80), W(50, 120), W(100, 120)},
                                                {Y(75, 90), W(75, 120)},
                                                {Y(75, 100), W(50, 120), W(100, 120)}};
      DrawLightPanels(kPanels);
      break;
    }
    case 7:
      OutTextXY(1, 20, "      15).   ОГНИ НА ПЛОТУ ДЛИНОЙ ОТ 120 ДО 240 М ?"_cp866);
      // The four raft pictures are shared with variant 2 of question 16, which asks about a longer
      // raft. Editing or reordering kRaftPictures changes both questions.
      DrawRaftPanels(kRaftPictures);
      break;
    case 8: {
      OutTextXY(1, 20,
                "      15).   ОГНИ НА РЫБОЛОВНОМ СУДНЕ С НЕТРАЛОВЫМИ СНАСТЯМИ, СТОИТ ?"_cp866);
      // Panel 1 is panel 3 without the lights at (30, 110) and (120, 120), and panel 2 is panel 3
      // with the two lights on x 75 exchanged. The vessel is not under way, so kSides is absent.
      static constexpr LightPanel kPanels[4] = {{RA(75, 80), WA(75, 90)},
                                                {WA(75, 80), RA(75, 90), W(30, 110), W(120, 120)},
                                                {RA(75, 80), WA(75, 90), W(30, 110), W(120, 120)},
                                                {GA(75, 80), WA(75, 90)}};
      DrawLightPanels(kPanels);
      break;
    }
    case 9: {
      OutTextXY(1, 20, "      15).   ОГНИ НА ТОЛКАЧЕ С НЕФТЕБАРЖАМИ НА ХОДУ ?"_cp866);
      // Panels 1 to 3 put their lights at the same three points as panel 2 of variant 3, so only
      // the kind of light at each point tells them apart.
      static constexpr LightPanel kPanels[4] = {{W(75, 70), W(60, 80), W(90, 80), kSides},
                                                {W(75, 70), R(60, 80), R(90, 80), kSides},
                                                {R(75, 70), W(60, 80), W(90, 80), kSides},
                                                {R(75, 70), W(75, 80), W(75, 90), kSides}};
      DrawLightPanels(kPanels);
      break;
    }
    case 10: {
      OutTextXY(1, 20, "     15).   ОГНИ НА НЕФТЕСТАНЦИИ ДЛИНОЙ НЕ МЕНЕЕ 50 М НА ЯКОРЕ ?"_cp866);
      // The anchor lights show all round the horizon, so they carry rays.
      static constexpr LightPanel kPanels[4] = {{WA(30, 110), WA(120, 120)},
                                                {RA(75, 70)},
                                                {RA(75, 70), WA(30, 110)},
                                                {RA(75, 70), WA(30, 110), WA(120, 120)}};
      DrawLightPanels(kPanels);
      break;
    }
  }
  // Set once for all ten variants, as the check at the top lets no other number get this far.
  AnswerSpan = 480;
}

}  // namespace inland
