#include "support/shot_file.hpp"

#include <png.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "platform/palette.hpp"
#include "platform/replay/png_shot.hpp"

namespace maskedit::test {

namespace {

bool SamePalette(png_const_colorp palette, int count) {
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
const char* ReadIndices(FILE* file, uint8_t* pixels) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return "cannot start the PNG reader";
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_read_struct(&png, &info, nullptr);
    return "not a readable PNG file";
  }
  png_init_io(png, file);
  png_read_info(png, info);
  png_colorp palette = nullptr;
  int palette_size = 0;
  const char* fault = nullptr;
  if (png_get_image_width(png, info) != kScreenWidth ||
      png_get_image_height(png, info) != kScreenHeight) {
    fault = "not 640 by 480 pixels";
  } else if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE ||
             png_get_bit_depth(png, info) != 8 ||
             png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) {
    fault = "not an 8-bit paletted PNG without interlacing";
  } else if (png_get_PLTE(png, info, &palette, &palette_size) == 0 ||
             !SamePalette(palette, palette_size)) {
    fault = "its palette is not exactly the 16 screen colours";
  } else {
    for (int y = 0; y < kScreenHeight; ++y) {
      png_read_row(png, pixels + static_cast<ptrdiff_t>(y) * kScreenWidth, nullptr);
    }
    png_read_end(png, nullptr);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return fault;
}

}  // namespace

Screen ReadShot(const std::filesystem::path& path) {
  Screen screen;
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) throw std::runtime_error("shot " + path.string() + " cannot be opened");
  const char* fault = ReadIndices(file, screen.Data());
  std::fclose(file);
  if (fault != nullptr) throw std::runtime_error("shot " + path.string() + ": " + fault);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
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
