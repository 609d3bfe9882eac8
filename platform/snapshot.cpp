#include "snapshot.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace platform {

bool WritePagePng(const std::string& path, const PagePixels& pixels) {
  // A palette image keeps the colour indices exact and the files small.
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = kScreenWidth;
  image.height = kScreenHeight;
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = 16;
  png_byte colormap[16 * 3];
  for (size_t i = 0; i < 16; ++i) {
    colormap[3 * i] = static_cast<png_byte>(kEgaPalette[i] >> 16);
    colormap[3 * i + 1] = static_cast<png_byte>(kEgaPalette[i] >> 8);
    colormap[3 * i + 2] = static_cast<png_byte>(kEgaPalette[i]);
  }
  if (!png_image_write_to_file(&image, path.c_str(), 0, &pixels[0][0], kScreenWidth, colormap)) {
    std::fprintf(stderr, "cannot write the picture %s: %s\n", path.c_str(), image.message);
    return false;
  }
  return true;
}

bool SaveVisibleScreen(const std::string& path) {
  static PagePixels screen;  // 224 KB: too big for the stack of a deep call chain
  RenderVisibleScreen(screen);
  return WritePagePng(path, screen);
}

std::string NextScreenshotName(const std::string& folder) {
  namespace fs = std::filesystem;
  for (int n = 1;; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "screenshot-%03d.png", n);
    fs::path p = fs::path(folder) / name;
    std::error_code ignored;
    if (!fs::exists(p, ignored)) return p.string();
  }
}

}  // namespace platform
