#include "platform/png/rgb_png.hpp"

#include <png.h>

#include <cstdio>

namespace maskedit {

bool WriteRgbPng(const std::string& path, const std::vector<Rgb>& pixels, int width, int height) {
  static_assert(sizeof(Rgb) == 3, "the rows are handed over as they lie");
  if (width <= 0 || height <= 0 ||
      pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
    return false;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  const int written = png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr);
  png_image_free(&image);
  return written != 0;
}

}  // namespace maskedit
