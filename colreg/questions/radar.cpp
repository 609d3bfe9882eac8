// The radar screen of question 14: own ship in the centre, heading up, one echo.
#include "colreg/questions/encounters.h"
#include "platform/crt.h"
#include "platform/graph.h"

namespace colreg {

using namespace platform;

namespace {

constexpr int kCentreX = 150;
constexpr int kCentreY = 100;
constexpr int kHeadingMarker = 89;  // the sweep line left standing: straight up

// The sweep line at angle a: 25 one-degree arcs, four pixels apart, in the current colour.
void DrawSweepLine(int a) {
  for (int k = 0; k <= 24; ++k) Arc(kCentreX, kCentreY, a, a + 1, 4 * k);
}

}  // namespace

void DrawRadarScreen(int bearing, int dx, int dy, int x, int y) {
  SetViewPort(0, 40, 300, 240, true);
  SetColor(kWhite);
  Circle(kCentreX, kCentreY, 100);
  SetFillStyle(kSolidFill, kBlue);
  FloodFill(kCentreX, kCentreY, kWhite);
  SetFillStyle(kSolidFill, kCyan);
  if (!InReview()) {
    FillEllipse(x, y, 4, 2);
    Line(kCentreX, kCentreY, kCentreX, 22);
  } else {
    // Each revolution paints the echo where the target has got to, so the old echoes stay
    // behind as its track. A sweep line is erased only when the next one is drawn: the screen
    // is shown while the key is polled, and a line drawn and erased between two polls would
    // never be seen. When a key stops the sweep, its line stays where it was.
    int ex = 0;
    int ey = 0;
    int shown = -1;
    while (!KeyPressed()) {
      for (int a = 0; a < 360; ++a) {
        if (KeyPressed()) break;
        if (shown >= 0 && shown != kHeadingMarker) {
          SetColor(kBlue);
          DrawSweepLine(shown);
          SetColor(kWhite);
        }
        DrawSweepLine(a);
        if (a == bearing) FillEllipse(x + ex, y + ey, 4, 2);
        shown = a;
      }
      ex += dx;
      ey += dy;
    }
  }
  // The key that stopped the sweep is the review's own: it stays waiting.
  SetColor(kYellow);
}

}  // namespace colreg
