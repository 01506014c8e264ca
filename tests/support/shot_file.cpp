/*
 * Converts between PNG shots and Screen objects. ReadShot owns the file, the row buffer and the
 * screen, while ReadIndices does the libpng work and hands faults back as text; ReadShot turns
 * that text into an exception after closing the file. A screen is returned only after size,
 * format, palette, scaling and every index have passed. WriteShot goes the other way through the
 * program's own PNG writer.
 */
#include "support/shot_file.hpp"

#include <png.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/palette.hpp"
#include "platform/png/png_shot.hpp"

namespace maskedit::test {

namespace {

// Order matters as well as content, because the pixels are stored as indices into this palette.
bool SamePalette(png_const_colorp palette, int count) {
  // Checked first, so that the loop cannot read past the end of the file's palette.
  if (count != static_cast<int>(kPalette.size())) return false;
  for (size_t i = 0; i < kPalette.size(); ++i) {
    const Rgb& rgb = kPalette[i];
    if (palette[i].red != rgb.r || palette[i].green != rgb.g || palette[i].blue != rgb.b) {
      return false;
    }
  }
  return true;
}

// Null when the pixels were read, else what is wrong. Kept apart from anything with a destructor:
// libpng reports errors by longjmp.
const char* ReadIndices(FILE* file, uint8_t* pixels, uint32_t scale, std::vector<uint8_t>& row) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return "cannot start the PNG reader";
  png_infop info = png_create_info_struct(png);
  // setjmp returns 0 here at first; a later libpng error jumps back with another value and takes
  // this branch.
  if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_read_struct(&png, &info, nullptr);
    return "not a readable PNG file";
  }
  png_init_io(png, file);
  png_read_info(png, info);
  png_colorp palette = nullptr;
  int palette_size = 0;
  const char* fault = nullptr;
  // This must pass before a row is read: `row` holds 640 * scale bytes, and together with the
  // 8-bit palette check below it keeps libpng from writing past its end.
  if (png_get_image_width(png, info) != png_uint_32{kScreenWidth} * scale ||
      png_get_image_height(png, info) != png_uint_32{kScreenHeight} * scale) {
    fault = "not 640 by 480 pixels times its scale";
  } else if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE ||
             png_get_bit_depth(png, info) != 8 ||
             png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) {
    fault = "not an 8-bit paletted PNG without interlacing";
  } else if (png_get_PLTE(png, info, &palette, &palette_size) == 0 ||
             !SamePalette(palette, palette_size)) {
    fault = "its palette is not exactly the 16 screen colours";
  } else {
    for (uint32_t y = 0; y < png_uint_32{kScreenHeight} * scale; ++y) {
      png_read_row(png, row.data(), nullptr);
      // At scale 3 the file's rows 3, 4 and 5 all belong to screen row 1.
      uint8_t* screen_row = pixels + static_cast<ptrdiff_t>(y / scale) * kScreenWidth;
      for (size_t x = 0; x < row.size(); ++x) {
        // The first row and column of every square give the pixel; the rest must repeat it.
        if (y % scale == 0 && x % scale == 0) {
          screen_row[x / scale] = row[x];
        } else if (row[x] != screen_row[x / scale]) {
          // Reading goes on after a fault, so every path leaves through the one clean-up below.
          fault = "a scaled pixel is not a square of one colour";
        }
      }
    }
    // Reads on to the end chunk, so a file cut off after its last pixel row is reported too.
    png_read_end(png, nullptr);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return fault;
}

}  // namespace

Screen ReadShot(const std::filesystem::path& path, uint32_t scale) {
  Screen screen;
  // Made before reading: nothing with a destructor may live in ReadIndices.
  std::vector<uint8_t> row(size_t{kScreenWidth} * scale);
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) throw std::runtime_error("shot " + path.string() + " cannot be opened");
  // The fault is held until the file is closed; throwing earlier would leave it open.
  const char* fault = ReadIndices(file, screen.Data(), scale, row);
  std::fclose(file);
  if (fault != nullptr) throw std::runtime_error("shot " + path.string() + ": " + fault);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      // An 8-bit index can be as high as 255 although the palette has 16 entries.
      if (screen.At(x, y) >= kPalette.size()) {
        throw std::runtime_error("shot " + path.string() + ": pixel (" + std::to_string(x) + ", " +
                                 std::to_string(y) + ") is no colour index");
      }
    }
  }
  return screen;
}

void WriteShot(const std::filesystem::path& path, const Screen& screen) {
  if (!WritePngShot(path.string(), screen.Data())) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

}  // namespace maskedit::test
