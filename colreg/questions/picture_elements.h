// The pictures of questions 3 to 10 as literal data: each panel is a list of elements drawn in
// the order listed, so that later fills stop at earlier outlines exactly as they were drawn.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/graph.h"

namespace colreg::pictures {

enum class Kind : uint8_t {
  kDisc,      // DrawDisc (color, x, y, a)
  kRayLight,  // DrawRayLight (color, x, y, a)
  kConeUp,    // DrawConeUp (x, y, a)
  kConeDown,  // DrawConeDown (x, y, a)
  kBasket,    // DrawBasket (x, y, 0)
  kCylinder,  // a dark-grey Bar (x, y, a, b)
  kLine,      // Line (x, y, a, b); colour -1 keeps the colour left by the element before
  kFlag,      // the swallow-tailed flag of the first question-3 picture
};

struct Element {
  Kind kind;
  int16_t color;
  int16_t x, y;
  int16_t a, b;
};

// Day shapes of a side view: balls of radius 5, cones of size 1 unless a size is given.
constexpr Element Ball(int x, int y, int r = 5) {
  return {Kind::kDisc, platform::kDarkGray, int16_t(x), int16_t(y), int16_t(r), 0};
}
constexpr Element Up(int x, int y, int size = 1) {
  return {Kind::kConeUp, platform::kDarkGray, int16_t(x), int16_t(y), int16_t(size), 0};
}
constexpr Element Down(int x, int y, int size = 1) {
  return {Kind::kConeDown, platform::kDarkGray, int16_t(x), int16_t(y), int16_t(size), 0};
}
constexpr Element Basket(int x, int y) {
  return {Kind::kBasket, platform::kDarkGray, int16_t(x), int16_t(y), 0, 0};
}
constexpr Element Cylinder(int x1, int y1, int x2, int y2) {
  return {Kind::kCylinder, platform::kDarkGray, int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2)};
}
// A hoist from the yard to the shape below it, in the colour of the shape drawn just before.
// Drawn after the shape: drawn before, it would lie on the cone's fill seed as a border.
constexpr Element Hoist(int x1, int y1, int x2, int y2) {
  return {Kind::kLine, -1, int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2)};
}
// A black post or spar, like the outlines of the vessel.
constexpr Element Post(int x1, int y1, int x2, int y2) {
  return {Kind::kLine, platform::kBlack, int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2)};
}
constexpr Element Flag() { return {Kind::kFlag, 0, 0, 0, 0, 0}; }

// Lights of a night view.
constexpr Element Light(int color, int x, int y, int r = 5) {
  return {Kind::kDisc, int16_t(color), int16_t(x), int16_t(y), int16_t(r), 0};
}
constexpr Element RayLight(int color, int x, int y, int r = 5) {
  return {Kind::kRayLight, int16_t(color), int16_t(x), int16_t(y), int16_t(r), 0};
}

void DrawElement(const Element& element);

template <std::size_t N>
void DrawElements(const Element (&elements)[N]) {
  for (const Element& element : elements) DrawElement(element);
}

}  // namespace colreg::pictures
