/*
 * Encodes the 640 by 480 index screen as a paletted PNG, to a file or into memory. Both entry
 * points make the row buffer and the libpng structs, choose where the bytes go, and share
 * WriteRows for the encoding. A libpng error jumps back into WriteRows, which returns false, and
 * the entry point then frees the structs.
 */
#include "platform/png/png_shot.hpp"

#include <png.h>

#include <array>
#include <cstdio>
#include <new>

#include "platform/framebuffer.hpp"
#include "platform/palette.hpp"

namespace maskedit {

namespace {

// Kept apart from anything with a destructor: libpng reports errors by longjmp. The caller has
// told png where the bytes go.
bool WriteRows(png_structp png, png_infop info, const uint8_t* pixels, uint32_t scale,
               std::vector<uint8_t>& row) {
  // Gives 0 when first reached and nonzero after a libpng error, so a failure in the calls below
  // ends here.
  if (setjmp(png_jmpbuf(png)) != 0) return false;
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
    // Stretches one source row sideways, then writes it scale times: at scale 2, output columns 6
    // and 7 both take source column 3.
    for (size_t x = 0; x < row.size(); ++x) row[x] = source[x / scale];
    for (uint32_t copy = 0; copy < scale; ++copy) png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  return true;
}

// libpng requires that an error handler does not return, hence the jump.
void QuietError(png_structp png, png_const_charp /*message*/) {
  png_longjmp(png, 1);
}

void QuietWarning(png_structp /*png*/, png_const_charp /*message*/) {}

void AppendBytes(png_structp png, png_bytep data, png_size_t count) {
  auto& bytes = *static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  bool appended = true;
  try {
    bytes.insert(bytes.end(), data, data + count);
  } catch (const std::bad_alloc&) {
    appended = false;
  }
  // Raised only after the handler has ended: a longjmp out of the catch block would skip the
  // exception's cleanup.
  if (!appended) png_error(png, "out of memory");
}

void NoFlush(png_structp /*png*/) {}

}  // namespace

bool WritePngShot(const std::string& path, const uint8_t* pixels, uint32_t scale) {
  // Checked before fopen, whose "wb" would empty an existing file.
  if (scale == 0) return false;
  // Made before the rows are written: nothing with a destructor may live in WriteRows.
  std::vector<uint8_t> row(size_t{kScreenWidth} * scale);
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png == nullptr ? nullptr : png_create_info_struct(png);
  bool written = false;
  if (info != nullptr) {
    png_init_io(png, file);
    written = WriteRows(png, info, pixels, scale, row);
  }
  png_destroy_write_struct(&png, &info);
  // fclose comes first so that the file is closed even after a failed encode; its result counts
  // because buffered bytes may fail to be written only then.
  return std::fclose(file) == 0 && written;
}

std::vector<uint8_t> PngShotBytes(const uint8_t* pixels, uint32_t scale) {
  std::vector<uint8_t> bytes;
  if (scale == 0) return bytes;
  std::vector<uint8_t> row(size_t{kScreenWidth} * scale);
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, QuietError, QuietWarning);
  png_infop info = png == nullptr ? nullptr : png_create_info_struct(png);
  bool written = false;
  if (info != nullptr) {
    png_set_write_fn(png, &bytes, AppendBytes, NoFlush);
    written = WriteRows(png, info, pixels, scale, row);
  }
  png_destroy_write_struct(&png, &info);
  // Bytes appended before a failure are dropped, so a partial PNG is not returned.
  if (!written) bytes.clear();
  return bytes;
}

}  // namespace maskedit
