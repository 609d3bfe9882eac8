// Cuts the emblem out of a title-screen snapshot and writes it as a square desktop icon:
//   make_icon TITLE.png ICON.png SIZE
// The emblem is what is not banner blue in the left half of the banner; the banner blue around
// it (the rounded corners, the cut of a pennant) becomes transparent, the blue drawn inside it
// stays. The screen's pixels are
// taller than wide (640 x 350 shown at 4:3), so the emblem is stretched to its shape on the
// screen, centred on a transparent square and scaled by averaging (or repeating) pixels.
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace {

constexpr int kBannerBottom = 56;  // the blue banner band of both title screens
constexpr double kPixelAspect = (640.0 / 350.0) * (3.0 / 4.0);
constexpr unsigned char kBannerBlue[3] = {0x00, 0x00, 0xAA};

struct Image {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;  // 4 bytes a pixel
  unsigned char* At(int x, int y) { return &rgba[4 * (static_cast<size_t>(y) * width + x)]; }
};

bool ReadPng(const char* path, Image& image) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path)) return false;
  png.format = PNG_FORMAT_RGBA;
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.rgba.resize(PNG_IMAGE_SIZE(png));
  return png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr) != 0;
}

bool WritePng(const char* path, const Image& image) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  return png_image_write_to_file(&png, path, 0, image.rgba.data(), 0, nullptr) != 0;
}

bool IsBanner(const unsigned char* p) { return std::memcmp(p, kBannerBlue, 3) == 0; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_icon TITLE.png ICON.png SIZE\n");
    return 2;
  }
  Image title;
  if (!ReadPng(argv[1], title) || title.height < kBannerBottom) {
    std::fprintf(stderr, "make_icon: cannot read the title screen %s\n", argv[1]);
    return 1;
  }
  const int size = std::atoi(argv[3]);
  if (size < 16 || size > 1024) {
    std::fprintf(stderr, "make_icon: the size must be 16 to 1024\n");
    return 2;
  }

  int left = title.width, right = -1, top = kBannerBottom, bottom = -1;
  for (int y = 0; y < kBannerBottom; ++y)
    for (int x = 0; x < title.width / 2; ++x)
      if (!IsBanner(title.At(x, y))) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  if (right < 0) {
    std::fprintf(stderr, "make_icon: no emblem in the banner of %s\n", argv[1]);
    return 1;
  }

  // Banner blue reached from the edge of the emblem's box is background.
  const int boxWidth = right - left + 1, boxHeight = bottom - top + 1;
  std::vector<char> outside(static_cast<size_t>(boxWidth) * boxHeight, 0);
  std::vector<std::pair<int, int>> pending;
  auto reach = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= boxWidth || y >= boxHeight) return;
    char& seen = outside[static_cast<size_t>(y) * boxWidth + x];
    if (seen || !IsBanner(title.At(left + x, top + y))) return;
    seen = 1;
    pending.emplace_back(x, y);
  };
  for (int x = 0; x < boxWidth; ++x) reach(x, 0), reach(x, boxHeight - 1);
  for (int y = 0; y < boxHeight; ++y) reach(0, y), reach(boxWidth - 1, y);
  while (!pending.empty()) {
    auto [x, y] = pending.back();
    pending.pop_back();
    reach(x + 1, y), reach(x - 1, y), reach(x, y + 1), reach(x, y - 1);
  }

  // The emblem as it looks on the screen, in square pixels, centred on a transparent square.
  const double width = right - left + 1;
  const double height = (bottom - top + 1) * kPixelAspect;
  const double scale = size / std::max(width, height);
  const double offsetX = (size - width * scale) / 2, offsetY = (size - height * scale) / 2;
  Image icon;
  icon.width = icon.height = size;
  icon.rgba.assign(static_cast<size_t>(size) * size * 4, 0);
  constexpr int kSamples = 4;  // per axis, so that a smaller icon averages the pixels it covers
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      double sum[4] = {0, 0, 0, 0};
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          const double ex = (x + (sx + 0.5) / kSamples - offsetX) / scale;
          const double ey = (y + (sy + 0.5) / kSamples - offsetY) / scale / kPixelAspect;
          if (ex < 0 || ey < 0 || ex >= width || ey >= boxHeight) continue;
          const int px = static_cast<int>(ex), py = static_cast<int>(std::floor(ey));
          if (outside[static_cast<size_t>(py) * boxWidth + px]) continue;
          const unsigned char* p = title.At(left + px, top + py);
          for (int c = 0; c < 3; ++c) sum[c] += p[c];
          sum[3] += 255;
        }
      unsigned char* out = icon.At(x, y);
      const double covered = sum[3] / 255;
      for (int c = 0; c < 3; ++c)
        out[c] = static_cast<unsigned char>(covered > 0 ? sum[c] / covered : 0);
      out[3] = static_cast<unsigned char>(sum[3] / (kSamples * kSamples));
    }
  if (!WritePng(argv[2], icon)) {
    std::fprintf(stderr, "make_icon: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
