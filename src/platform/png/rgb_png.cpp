/*
 * Encodes true-colour pixels through libpng's simplified png_image interface, enlarging them first
 * when asked. WriteRgbPng encodes wholly in memory before it opens the file, so a failed encode
 * leaves an existing file untouched.
 */
#include "platform/png/rgb_png.hpp"

#include <png.h>

#include <cstdio>

namespace maskedit {

std::vector<uint8_t> RgbPngBytes(const std::vector<Rgb>& pixels, int width, int height,
                                 uint32_t scale) {
  static_assert(sizeof(Rgb) == 3, "the rows are handed over as they lie");
  if (width <= 0 || height <= 0 || scale == 0 ||
      pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
    return {};
  }
  const auto scaled_width = static_cast<size_t>(width) * scale;
  const auto scaled_height = static_cast<size_t>(height) * scale;
  std::vector<Rgb> scaled;
  if (scale > 1) {
    scaled.reserve(scaled_width * scaled_height);
    for (size_t y = 0; y < scaled_height; ++y) {
      // Output row y repeats source row y / scale, and columns likewise: at scale 3, output
      // columns 3 to 5 show source column 1.
      const Rgb* row = &pixels[(y / scale) * static_cast<size_t>(width)];
      for (size_t x = 0; x < scaled_width; ++x) scaled.push_back(row[x / scale]);
    }
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(scaled_width);
  image.height = static_cast<png_uint_32>(scaled_height);
  image.format = PNG_FORMAT_RGB;
  const Rgb* source = scale > 1 ? scaled.data() : pixels.data();
  png_alloc_size_t size = 0;
  // With no buffer given, this call only works out the size needed; stride 0 means rows packed
  // without gaps.
  if (png_image_write_get_memory_size(image, size, 0, source, 0, nullptr) == 0) {
    png_image_free(&image);
    return {};
  }
  std::vector<uint8_t> bytes(size);
  const int written = png_image_write_to_memory(&image, bytes.data(), &size, 0, source, 0, nullptr);
  png_image_free(&image);
  if (written == 0) return {};
  // The second call sets size to the bytes really written, so the buffer is cut to that.
  bytes.resize(size);
  return bytes;
}

bool WriteRgbPng(const std::string& path, const std::vector<Rgb>& pixels, int width, int height) {
  const std::vector<uint8_t> bytes = RgbPngBytes(pixels, width, height);
  if (bytes.empty()) return false;
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace maskedit
