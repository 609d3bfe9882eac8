#include "common/title_frame.h"

#include "platform/graph.h"

namespace common {

using namespace platform;

void DrawTitleFrame(const std::string_view (&bannerLines)[3], void (*drawEmblem)()) {
  SetBkColor(kCyan);
  ClearDevice();
  SetColor(kWhite);

  SetViewPort(0, 0, 639, 55, true);
  SetFillStyle(kSolidFill, kBlue);
  FloodFill(0, 0, kWhite);

  SetTextStyle(kSmallFont, kHorizDir, 0);
  for (int i = 0; i < 3; ++i) OutTextXY(350, 7 + 15 * i, bannerLines[i]);

  drawEmblem();
  // The emblem stands in the left half of the blue band; the window shows it as its icon.
  UseAsWindowIcon(kEmblemArea.left, kEmblemArea.top, kEmblemArea.right, kEmblemArea.bottom,
                  kEmblemArea.background);

  SetViewPort(0, 65, 639, 68, true);
  SetFillStyle(kSolidFill, kGreen);
  FloodFill(0, 0, kWhite);

  SetViewPort(0, 0, 639, 340, true);
  SetFillStyle(kSolidFill, kLightGray);
  SetColor(kWhite);
  Rectangle(1, 284, 638, 300);
  Rectangle(99, 284, 501, 300);
  FloodFill(102, 286, kWhite);
}

void DrawMenuLabels(std::string_view menuWord, std::string_view keysHint,
                    const std::string_view (&itemLabels)[4]) {
  SetColor(kRed);
  OutTextXY(1, 290, menuWord);
  OutTextXY(501, 290, keysHint);

  SetColor(kWhite);
  for (int i = 0; i < 4; ++i) OutTextXY(100 + 100 * i, 290, itemLabels[i]);
}

}  // namespace common
