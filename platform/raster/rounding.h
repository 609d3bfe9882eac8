// Rounding to the nearest pixel, half-way cases away from zero: what std::lround does, without
// the library call, which shows in the cost of short arcs and stroked text.
#pragma once

namespace platform::raster {

inline int RoundToPixel(double v) {
  const auto whole = static_cast<long long>(v);                     // towards zero
  const double rest = v - static_cast<double>(whole);               // exact: the bits dropped above
  return static_cast<int>(whole + (rest >= 0.5) - (rest <= -0.5));  // no branch to mispredict
}

}  // namespace platform::raster
