#include "flood.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "spans.h"

namespace platform::raster {

namespace {

constexpr int kWordBits = 64;
constexpr int kRowWords = (kScreenWidth + kWordBits - 1) / kWordBits;
static_assert(kScreenWidth % 8 == 0, "rows are read eight pixels at a time");

// Which pixels of the fill's region are still to be found, one bit per pixel (bit i of word w
// is x = 64 w + i): a set bit is a pixel inside the clip rectangle, not of the border colour
// (judged before the fill paints anything) and not reached yet. Words are worked out when the
// fill first looks at them, so a fill costs what it covers, not what the viewport holds; a fill
// stamps the rows it uses instead of clearing the map.
struct RowBits {
  uint32_t stamp = 0;  // the fill that worked out `known`'s words
  uint32_t known = 0;  // bit w: word w holds this fill's bits
  uint64_t open[kRowWords];
};

RowBits gRows[kScreenHeight];
uint32_t gStamp = 0;

// A pixel to fill from, and the span whose neighbour it is: that span needs no second look.
struct Seed {
  int x, y;
  int fromY, fromX1, fromX2;
};

// One bit per byte of `eight` that equals `value`, bit i for byte i (the pixel at the lowest
// address). Exact: bytes are compared, not estimated.
uint64_t EqualBytes(const uint8_t* eight, uint8_t value) {
  uint64_t v = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&v, eight, sizeof v);
  } else {
    for (int i = 7; i >= 0; --i) v = v << 8 | eight[i];
  }
  v ^= 0x0101010101010101ull * value;  // a matching byte is now zero
  constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
  const uint64_t zero = ~(((v & kLow7) + kLow7) | v | kLow7);  // bit 7 of each zero byte
  return ((zero >> 7) * 0x0102040810204080ull) >> 56;          // gathered into eight bits
}

// The bits of x1..x2 that fall in word w (none when x1 > x2).
uint64_t SpanBits(int w, int x1, int x2) {
  const int lo = std::max(x1 - w * kWordBits, 0);
  const int hi = std::min(x2 - w * kWordBits, kWordBits - 1);
  if (lo > hi) return 0;
  return (~0ull >> (kWordBits - 1 - hi)) & (~0ull << lo);
}

class RegionMap {
 public:
  RegionMap(const Canvas& canvas, uint8_t border) : canvas_(canvas), border_(border) {
    if (++gStamp == 0) {  // after four billion fills: make every old stamp stale
      for (RowBits& row : gRows) row.stamp = 0;
      gStamp = 1;
    }
  }

  uint64_t& Word(int y, int w) {
    RowBits& row = gRows[y];
    if (row.stamp == gStamp && (row.known >> w & 1)) return row.open[w];
    return FirstLook(row, y, w);
  }

  // The open run through (x, y), which must be open: both ends, found a word at a time.
  void Run(int x, int y, int& x1, int& x2) {
    int w = x / kWordBits;
    int b = x % kWordBits;
    // To the right: the ones from bit b on.
    int right = w * kWordBits + b;
    for (int word = w, from = b;; ++word, from = 0) {
      const int ones = std::countr_one(Word(y, word) >> from);
      right = word * kWordBits + from + ones - 1;
      if (from + ones < kWordBits || word + 1 == kRowWords) break;
    }
    // To the left: the ones from bit b down.
    int left = x;
    for (int word = w, to = b;; --word, to = kWordBits - 1) {
      const int ones = std::countl_one(Word(y, word) << (kWordBits - 1 - to));
      left = word * kWordBits + to - ones + 1;
      if (ones <= to || word == 0) break;
    }
    x1 = left;
    x2 = right;
  }

  // Marks x1..x2 of row y as reached.
  void Take(int x1, int x2, int y) {
    for (int w = x1 / kWordBits; w <= x2 / kWordBits; ++w) Word(y, w) &= ~SpanBits(w, x1, x2);
  }

  // The first pixels of the open runs of row y within x1..x2 but outside skip1..skip2 (which
  // may be empty), as bits of word w; `carry` tells whether a run goes on from the word before.
  uint64_t RunStarts(int w, int x1, int x2, int skip1, int skip2, int y, uint64_t& carry) {
    const uint64_t range = SpanBits(w, x1, x2) & ~SpanBits(w, skip1, skip2);
    if (range == 0) {
      carry = 0;
      return 0;
    }
    const uint64_t open = Word(y, w) & range;
    const uint64_t starts = open & ~(open << 1 | carry);
    carry = open >> (kWordBits - 1);
    return starts;
  }

 private:
  uint64_t& FirstLook(RowBits& row, int y, int w) {
    if (row.stamp != gStamp) {
      row.stamp = gStamp;
      row.known = 0;
    }
    row.known |= 1u << w;
    row.open[w] = WorkOut(y, w);
    return row.open[w];
  }

  // Word w of row y from the page: inside the clip rectangle and not the border colour.
  uint64_t WorkOut(int y, int w) const {
    const int x0 = w * kWordBits;
    if (y < canvas_.top || y > canvas_.bottom || x0 > canvas_.right ||
        x0 + kWordBits - 1 < canvas_.left)
      return 0;
    const uint8_t* row = (*canvas_.pixels)[y] + x0;
    const int pixels = std::min(kWordBits, kScreenWidth - x0);
    uint64_t border = 0;
    for (int i = 0; i < pixels; i += 8) border |= EqualBytes(row + i, border_) << i;
    return ~border & SpanBits(w, canvas_.left, canvas_.right);
  }

  const Canvas& canvas_;
  uint8_t border_;
};

// True when no pixel of the clip rectangle has the border colour; the seed's row is looked at
// first, since that is where a bounded fill finds its border soonest.
bool ClipHoldsNoBorder(const Canvas& canvas, int seedY, uint8_t border) {
  const int columns = canvas.right - canvas.left + 1;
  const size_t width = static_cast<size_t>(columns);
  auto rowHolds = [&](int y) {
    return std::memchr(&(*canvas.pixels)[y][canvas.left], border, width) != nullptr;
  };
  if (rowHolds(seedY)) return false;
  for (int y = canvas.top; y <= canvas.bottom; ++y)
    if (y != seedY && rowHolds(y)) return false;
  return true;
}

}  // namespace

void FloodFillBorder(const Canvas& canvas, int x, int y, uint8_t border, const FillPen& fill) {
  if (!canvas.Inside(x, y)) return;
  if ((*canvas.pixels)[y][x] == border) return;
  // Nothing to stop the fill: it covers the clip rectangle.
  if (ClipHoldsNoBorder(canvas, y, border)) {
    FillRect(canvas, canvas.left, canvas.top, canvas.right, canvas.bottom, fill);
    return;
  }

  RegionMap region(canvas, border);
  // A pattern whose rows are all set or all clear paints one colour, which a short span takes
  // pixel by pixel here; a longer one goes to FillSpan, which sets such a row at once.
  const uint8_t firstRow = PatternRow(fill.pattern, 0);
  bool plain = firstRow == 0 || firstRow == 0xFF;
  for (int row = 1; row < 8 && plain; ++row) plain = PatternRow(fill.pattern, row) == firstRow;
  const uint8_t plainColor = firstRow != 0 ? fill.color : 0;
  // Explicit stack of seeds: the depth of the region cannot overflow the call stack. A pixel is
  // painted exactly when its run is taken, and runs are judged by the map, so painting as we go
  // cannot change what the fill finds.
  static std::vector<Seed> stack;
  stack.clear();
  stack.push_back({x, y, -1, 0, -1});
  while (!stack.empty()) {
    Seed s = stack.back();
    stack.pop_back();
    // Goes on with one of the new seeds at once and stacks the others, so that a corridor is
    // followed without a trip through the stack at every row.
    for (;;) {
      uint64_t& word = region.Word(s.y, s.x / kWordBits);
      const int b = s.x % kWordBits;
      if (!(word >> b & 1)) break;
      int x1 = 0;
      int x2 = 0;
      const int up = std::countr_one(word >> b);
      const int down = std::countl_one(word << (kWordBits - 1 - b));
      if (b + up < kWordBits && down <= b) {  // the run ends inside this word
        x1 = s.x - down + 1;
        x2 = s.x + up - 1;
        word &= ~SpanBits(s.x / kWordBits, x1, x2);
      } else {
        region.Run(s.x, s.y, x1, x2);
        region.Take(x1, x2, s.y);
      }
      if (plain && x2 - x1 < 16) {  // short spans are common; a call would cost more
        for (uint8_t* p = &(*canvas.pixels)[s.y][x1]; p <= &(*canvas.pixels)[s.y][x2]; ++p)
          *p = plainColor;
      } else {
        FillSpan(canvas, x1, x2, s.y, fill);
      }

      // One seed per open run of the rows above and below the span. The span this one was
      // found from is taken already: only what lies beyond its ends can be new there.
      bool haveNext = false;
      Seed next{};
      for (int ny : {s.y - 1, s.y + 1}) {
        if (ny < canvas.top || ny > canvas.bottom) continue;
        if (ny == s.fromY && x1 >= s.fromX1 && x2 <= s.fromX2) continue;  // nothing beyond it
        const int skip1 = ny == s.fromY ? s.fromX1 : 0;
        const int skip2 = ny == s.fromY ? s.fromX2 : -1;
        uint64_t carry = 0;
        for (int w = x1 / kWordBits; w <= x2 / kWordBits; ++w) {
          for (uint64_t starts = region.RunStarts(w, x1, x2, skip1, skip2, ny, carry); starts != 0;
               starts &= starts - 1) {
            const Seed n{w * kWordBits + std::countr_zero(starts), ny, s.y, x1, x2};
            if (haveNext) {
              stack.push_back(n);
            } else {
              next = n;
              haveNext = true;
            }
          }
        }
      }
      if (!haveNext) break;
      s = next;
    }
  }
}

}  // namespace platform::raster
