#include "platform/png/index_png.hpp"

#include <png.h>

#include <cstring>

#include "platform/png_chunk_walk.hpp"

namespace maskedit {
namespace {

// The largest side read: far above any mask's cells, small enough that no header makes the
// reader take much memory.
constexpr png_uint_32 kLargestSide = 4096;
// The ancillary chunks kept and the largest one taken.
constexpr png_uint_32 kChunkCacheMax = 16;
constexpr png_alloc_size_t kChunkMallocMaxBytes = png_alloc_size_t{1} << 20;

struct ReadCursor {
  std::span<const uint8_t> bytes;
  size_t at = 0;
};

void ReadBytes(png_structp png, png_bytep data, png_size_t count) {
  auto* cursor = static_cast<ReadCursor*>(png_get_io_ptr(png));
  if (cursor->bytes.size() - cursor->at < count) png_error(png, "the file ends early");
  std::memcpy(data, cursor->bytes.data() + cursor->at, count);
  cursor->at += count;
}

// libpng's own messages are not printed: the caller says what went wrong.
void Quiet(png_structp /*png*/, png_const_charp /*message*/) {}

void KeepError(png_structp png, png_const_charp message) {
  auto* error = static_cast<std::string*>(png_get_error_ptr(png));
  *error = message;
  png_longjmp(png, 1);
}

// What is wrong with the kind of PNG, or nothing for one that holds values.
const char* RefusalOfKind(int colour_type, int bit_depth) {
  if (colour_type == PNG_COLOR_TYPE_PALETTE) return nullptr;
  if (colour_type == PNG_COLOR_TYPE_GRAY && bit_depth == 8) return nullptr;
  if (bit_depth == 16) return "a PNG of 16 bits a channel; an indexed or 8-bit grey PNG is needed";
  if ((colour_type & PNG_COLOR_MASK_ALPHA) != 0) {
    return "a PNG with an alpha channel; an indexed or 8-bit grey PNG is needed";
  }
  if (colour_type == PNG_COLOR_TYPE_GRAY) {
    return "a grey PNG of fewer than 8 bits; an indexed or 8-bit grey PNG is needed";
  }
  return "a true-colour PNG; an indexed or 8-bit grey PNG is needed";
}

// Kept apart from anything with a destructor: libpng reports errors by longjmp. `values` is
// sized before the rows are read.
bool DecodeRows(ReadCursor& cursor, std::string& error, IndexImage& image, const char*& refusal) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, KeepError, Quiet);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_read_fn(png, &cursor, ReadBytes);
  // A hostile file's text and unknown chunks take no more than a few megabytes.
  png_set_chunk_cache_max(png, kChunkCacheMax);
  png_set_chunk_malloc_max(png, kChunkMallocMaxBytes);
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  refusal = RefusalOfKind(png_get_color_type(png, info), png_get_bit_depth(png, info));
  if (refusal == nullptr && (width > kLargestSide || height > kLargestSide)) {
    refusal = "a PNG too large to hold a mask's cells";
  }
  if (refusal != nullptr) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_packing(png);
  // An interlaced PNG comes in passes over the same rows.
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  image.values.resize(size_t{width} * height);
  for (int pass = 0; pass < passes; ++pass) {
    for (png_uint_32 y = 0; y < height; ++y) {
      png_read_row(png, image.values.data() + size_t{y} * width, nullptr);
    }
  }
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace

std::optional<IndexImage> DecodeIndexPng(std::span<const uint8_t> bytes, std::string& error) {
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
    error = "not a PNG";
    return std::nullopt;
  }
  if (!PngChunksFit(bytes)) {
    error = "a damaged PNG (the file ends early)";
    return std::nullopt;
  }
  ReadCursor cursor{bytes};
  IndexImage image;
  std::string fault;
  const char* refusal = nullptr;
  if (!DecodeRows(cursor, fault, image, refusal)) {
    error = refusal != nullptr ? refusal : "a damaged PNG (" + fault + ")";
    return std::nullopt;
  }
  return image;
}

std::vector<uint8_t> IndexPngBytes(const IndexImage& image, std::span<const Rgb> palette) {
  static_assert(sizeof(Rgb) == 3, "the palette is handed over as it lies");
  if (image.width <= 0 || image.height <= 0 || palette.empty() || palette.size() > 256 ||
      image.values.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height)) {
    return {};
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGB_COLORMAP;
  png.colormap_entries = static_cast<png_uint_32>(palette.size());
  png_alloc_size_t size = 0;
  if (png_image_write_get_memory_size(png, size, 0, image.values.data(), 0, palette.data()) == 0) {
    png_image_free(&png);
    return {};
  }
  std::vector<uint8_t> bytes(size);
  const int written = png_image_write_to_memory(&png, bytes.data(), &size, 0, image.values.data(),
                                                0, palette.data());
  png_image_free(&png);
  if (written == 0) return {};
  bytes.resize(size);
  return bytes;
}

}  // namespace maskedit
