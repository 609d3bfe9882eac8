// The four-item menu bar shared by both title screens: arrows move, Enter takes, Esc leaves.
#include "common/menu_bar.h"

#include <cstdint>

#include "common/highlight_box.h"
#include "platform/crt.h"
#include "platform/graph.h"

namespace common {

using namespace platform;

namespace {

constexpr int kItemWidth = 100;
constexpr int kLastOffset = 300;

// The item's box in light red; the white label letters keep their colour.
void DrawHighlight(int offset) {
  DrawHighlightBox(100 + offset, 285, 200 + offset, 299, 101 + offset, 286, kLightRed);
}

void EraseHighlight(int offset) {
  EraseHighlightBox(100 + offset, 285, 200 + offset, 299, 101 + offset, 286);
}

}  // namespace

char RunMenuBar() {
  int offset = 0;
  char choice = '1';
  uint8_t key = 0;
  do {
    DrawHighlight(offset);
    key = ReadKey();
    if (key == 0) {
      key = ReadKey();
      if (key == kScanRight || key == kScanLeft) {
        EraseHighlight(offset);
        if (key == kScanRight) {
          offset += kItemWidth;
          ++choice;
          if (offset > kLastOffset) {
            offset = 0;
            choice = '1';
          }
        } else {
          offset -= kItemWidth;
          --choice;
          if (offset < 0) {
            offset = kLastOffset;
            choice = '4';
          }
        }
      }
    }
  } while (key != kKeyEnter && key != kKeyEsc);
  SetColor(kWhite);
  return key == kKeyEsc ? '4' : choice;
}

}  // namespace common
