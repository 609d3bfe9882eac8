#include "common/title_frame.h"

#include "platform/graph.h"

namespace common {

using namespace platform;

void DrawTitleFrame(const std::string_view (&bannerLines)[3], void (*drawEmblem)()) {
  SetBkColor(3);
  ClearDevice();
  SetColor(15);

  SetViewPort(0, 0, 639, 55, true);
  SetFillStyle(kSolidFill, 1);
  FloodFill(0, 0, 15);

  SetTextStyle(kSmallFont, kHorizDir, 0);
  for (int i = 0; i < 3; ++i) OutTextXY(350, 7 + 15 * i, bannerLines[i]);

  drawEmblem();

  SetViewPort(0, 65, 639, 68, true);
  SetFillStyle(kSolidFill, 2);
  FloodFill(0, 0, 15);

  SetViewPort(0, 0, 639, 340, true);
  SetFillStyle(kSolidFill, 7);
  SetColor(15);
  Rectangle(1, 284, 638, 300);
  Rectangle(99, 284, 501, 300);
  FloodFill(102, 286, 15);
}

void DrawMenuLabels(std::string_view menuWord, std::string_view keysHint,
                    const std::string_view (&itemLabels)[4]) {
  SetColor(4);
  OutTextXY(1, 290, menuWord);
  OutTextXY(501, 290, keysHint);

  SetColor(15);
  for (int i = 0; i < 4; ++i) OutTextXY(100 + 100 * i, 290, itemLabels[i]);
}

}  // namespace common
