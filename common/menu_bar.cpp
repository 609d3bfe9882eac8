// The four-item menu bar shared by both title screens: arrows move, Enter takes, Esc leaves.
#include "common/menu_bar.h"

#include <cstdint>

#include "platform/crt.h"
#include "platform/graph.h"

namespace common {

using namespace platform;

namespace {

constexpr int kItemWidth = 100;
constexpr int kLastOffset = 300;

void DrawHighlight(int offset) {
  SetColor(15);
  Rectangle(100 + offset, 285, 200 + offset, 299);
  SetFillStyle(kSolidFill, 12);
  // The white label letters bound the fill, so they stay readable on the red.
  FloodFill(101 + offset, 286, 15);
}

void EraseHighlight(int offset) {
  SetColor(7);
  SetFillStyle(kSolidFill, 7);
  FloodFill(101 + offset, 286, 15);
  Rectangle(100 + offset, 285, 200 + offset, 299);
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
  SetColor(15);
  return key == kKeyEsc ? '4' : choice;
}

}  // namespace common
