/*
 * Decodes a PNG or JPEG, from a file or from memory, into rows of 8-bit RGB. The leading bytes
 * choose the decoder, not the file name. Each format has an outer function that owns the picture
 * and the strings, and an inner one that makes the library calls and is re-entered by longjmp when
 * the library reports an error. The inner one returns false with a stored message or the too_large
 * flag, which the outer one turns into an error text and an empty result.
 */
#include "platform/picture/picture_reader.hpp"

#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/png_chunk_walk.hpp"

namespace maskedit {
namespace {

// Both decoders ask this after reading the header and before sizing rgb, so memory for the rows is
// taken only for sides within the limit. A zero side is refused too.
bool Fits(uint32_t width, uint32_t height) {
  return width > 0 && height > 0 && width <= kLargestPictureSide && height <= kLargestPictureSide;
}

struct PngCursor {
  std::span<const uint8_t> bytes;
  size_t at = 0;
};

void ReadPngBytes(png_structp png, png_bytep data, png_size_t count) {
  auto* cursor = static_cast<PngCursor*>(png_get_io_ptr(png));
  // Written as a subtraction because `at` never passes the size, while at + count could overflow.
  // png_error does not return, so the copy below runs only with enough bytes left.
  if (cursor->bytes.size() - cursor->at < count) png_error(png, "the file ends early");
  std::memcpy(data, cursor->bytes.data() + cursor->at, count);
  cursor->at += count;
}

// libpng's own messages are not printed: the caller says what went wrong.
void PngQuiet(png_structp /*png*/, png_const_charp /*message*/) {}

// The message is copied into the caller's string before the jump, as the structure it came with is
// destroyed afterwards. libpng requires that an error handler does not return.
void PngKeepError(png_structp png, png_const_charp message) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = message;
  png_longjmp(png, 1);
}

// A hostile file's text and unknown chunks take no more than a few megabytes.
constexpr png_uint_32 kPngChunkCacheMax = 16;
constexpr png_alloc_size_t kPngChunkMallocMaxBytes = png_alloc_size_t{1} << 20;

// Kept apart from anything with a destructor: libpng reports errors by longjmp. Every kind of
// PNG comes out as 8-bit RGB; an alpha channel is dropped.
bool DecodePngRows(PngCursor& cursor, std::string& fault, std::vector<uint8_t>& rgb, int& width,
                   int& height, bool& too_large) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &fault, PngKeepError, PngQuiet);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  // An error in any later libpng call lands here a second time. Neither png nor info is assigned
  // between setjmp and such a jump, so both still hold what must be freed.
  if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_read_fn(png, &cursor, ReadPngBytes);
  png_set_chunk_cache_max(png, kPngChunkCacheMax);
  png_set_chunk_malloc_max(png, kPngChunkMallocMaxBytes);
  png_read_info(png, info);
  if (!Fits(png_get_image_width(png, info), png_get_image_height(png, info))) {
    too_large = true;
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  // These conversions must be requested before png_read_update_info. Palettes and low-depth greys
  // are expanded, 16-bit samples cut to 8, alpha removed and grey tripled, which is what makes
  // three bytes a pixel below correct.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_strip_alpha(png);
  png_set_gray_to_rgb(png);
  // An interlaced file takes 7 passes, any other takes 1.
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  width = static_cast<int>(png_get_image_width(png, info));
  height = static_cast<int>(png_get_image_height(png, info));
  const size_t stride = static_cast<size_t>(width) * 3;
  rgb.resize(stride * static_cast<size_t>(height));
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < height; ++y) {
      // Each pass fills only its own pixels, so the same row buffers must be handed over again
      // with their earlier contents intact.
      png_read_row(png, rgb.data() + stride * static_cast<size_t>(y), nullptr);
    }
  }
  // An error in what follows the rows still fails the whole picture.
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

std::optional<Picture> DecodePng(std::span<const uint8_t> bytes, std::string& error) {
  if (!PngChunksFit(bytes)) {
    error = "a damaged PNG (the file ends early)";
    return std::nullopt;
  }
  PngCursor cursor{bytes};
  Picture picture;
  std::string fault;
  bool too_large = false;
  if (!DecodePngRows(cursor, fault, picture.rgb, picture.width, picture.height, too_large)) {
    error = too_large ? "the picture is too large" : "a damaged PNG (" + fault + ")";
    return std::nullopt;
  }
  return picture;
}

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back.
struct JpegError {
  // Must stay the first member: JpegErrorExit gets a pointer to the manager and casts it to the
  // whole structure.
  jpeg_error_mgr manager;
  std::jmp_buf back;
  char message[JMSG_LENGTH_MAX];
};

void JpegErrorExit(j_common_ptr info) {
  auto* error = reinterpret_cast<JpegError*>(info->err);
  (*info->err->format_message)(info, error->message);
  std::longjmp(error->back, 1);
}

// Warnings (a few missing bytes at the end, say) leave a picture that is still shown.
void JpegQuiet(j_common_ptr /*info*/, int /*level*/) {}

// Kept apart from anything with a destructor: an error jumps out of the middle of it.
bool DecodeJpegRows(jpeg_decompress_struct& info, JpegError& error, std::span<const uint8_t> bytes,
                    std::vector<uint8_t>& rgb, int& width, int& height, bool& too_large) {
  info.err = jpeg_std_error(&error.manager);
  // Set after jpeg_std_error, which fills in every handler and would overwrite these.
  error.manager.error_exit = JpegErrorExit;
  error.manager.emit_message = JpegQuiet;
  // Armed before jpeg_create_decompress, which can itself fail. The caller zeroes info, so
  // destroying it is valid even then.
  if (setjmp(error.back) != 0) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  // The library reads from these bytes in place, so they must outlive the decoding.
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  if (!Fits(info.image_width, info.image_height)) {
    too_large = true;
    jpeg_destroy_decompress(&info);
    return false;
  }
  // Placed between the header, which sets a default output colour space, and the start of
  // decompression, which fixes it.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  width = static_cast<int>(info.output_width);
  height = static_cast<int>(info.output_height);
  const size_t stride = size_t{info.output_width} * 3;
  rgb.resize(stride * info.output_height);
  while (info.output_scanline < info.output_height) {
    // jpeg_read_scanlines advances output_scanline, so the row address is worked out anew each
    // time round.
    JSAMPROW row = rgb.data() + stride * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

std::optional<Picture> DecodeJpeg(std::span<const uint8_t> bytes, std::string& error) {
  jpeg_decompress_struct info{};
  JpegError jpeg_error{};
  Picture picture;
  bool too_large = false;
  if (!DecodeJpegRows(info, jpeg_error, bytes, picture.rgb, picture.width, picture.height,
                      too_large)) {
    error = too_large ? "the picture is too large"
                      : std::string("a damaged JPEG (") + jpeg_error.message + ")";
    return std::nullopt;
  }
  return picture;
}

}  // namespace

std::optional<Picture> DecodePicture(std::span<const uint8_t> bytes, std::string& error) {
  static constexpr uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (bytes.size() >= sizeof kPngSignature &&
      std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) == 0) {
    return DecodePng(bytes, error);
  }
  // The size test comes first, so empty or very short input reaches the error below without being
  // indexed.
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
    return DecodeJpeg(bytes, error);
  }
  error = "neither a PNG nor a JPEG picture";
  return std::nullopt;
}

std::optional<Picture> ReadPicture(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open the file";
    return std::nullopt;
  }
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  if (in.bad()) {
    error = "cannot read the file";
    return std::nullopt;
  }
  // An empty file gets this far and is refused for matching neither signature.
  return DecodePicture(bytes, error);
}

}  // namespace maskedit
