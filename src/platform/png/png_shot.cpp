#include "platform/png/png_shot.hpp"

#include <png.h>

#include <array>
#include <cstdio>
#include <vector>

#include "platform/framebuffer.hpp"
#include "platform/palette.hpp"

namespace maskedit {

namespace {

// Kept apart from anything with a destructor: libpng reports errors by longjmp.
bool WriteRows(FILE* file, const uint8_t* pixels, uint32_t scale, std::vector<uint8_t>& row) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, png_uint_32{kScreenWidth} * scale, png_uint_32{kScreenHeight} * scale, 8,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  std::array<png_color, kPalette.size()> palette{};
  for (size_t i = 0; i < kPalette.size(); ++i) {
    palette[i] = png_color{kPalette[i].r, kPalette[i].g, kPalette[i].b};
  }
  png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  png_write_info(png, info);
  for (int y = 0; y < kScreenHeight; ++y) {
    const uint8_t* source = pixels + static_cast<ptrdiff_t>(y) * kScreenWidth;
    if (scale == 1) {
      png_write_row(png, source);
      continue;
    }
    for (size_t x = 0; x < row.size(); ++x) row[x] = source[x / scale];
    for (uint32_t copy = 0; copy < scale; ++copy) png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WritePngShot(const std::string& path, const uint8_t* pixels, uint32_t scale) {
  if (scale == 0) return false;
  // Made before the rows are written: nothing with a destructor may live in WriteRows.
  std::vector<uint8_t> row(size_t{kScreenWidth} * scale);
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = WriteRows(file, pixels, scale, row);
  return std::fclose(file) == 0 && written;
}

}  // namespace maskedit
