/*
 * Writes a screen of colour indices to a PNG file through libpng; the outer function owns the
 * file, the inner one libpng's structs.
 */
#include "platform/replay/png_shot.hpp"

#include <png.h>

#include <array>
#include <cstdio>

#include "platform/framebuffer.hpp"
#include "platform/palette.hpp"

namespace maskedit {

namespace {

// Kept apart from anything with a destructor: libpng reports errors by longjmp.
bool WriteRows(FILE* file, const uint8_t* pixels) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  // A libpng error in a later call comes back here with a non-zero value, so this branch frees the
  // structs for those failures too; info may still be null.
  if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, kScreenWidth, kScreenHeight, 8, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  std::array<png_color, kPalette.size()> palette{};
  for (size_t i = 0; i < kPalette.size(); ++i) {
    palette[i] = png_color{kPalette[i].r, kPalette[i].g, kPalette[i].b};
  }
  png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  png_write_info(png, info);
  for (int y = 0; y < kScreenHeight; ++y) {
    png_write_row(png, pixels + static_cast<ptrdiff_t>(y) * kScreenWidth);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WritePngShot(const std::string& path, const uint8_t* pixels) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = WriteRows(file, pixels);
  // Closing comes first in the test so that the file is closed even after failed rows; a failed
  // close counts too, as buffered bytes may be lost there.
  return std::fclose(file) == 0 && written;
}

}  // namespace maskedit
