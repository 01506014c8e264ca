#include "platform/picture/picture_reader.hpp"

#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace maskedit {
namespace {

bool Fits(uint32_t width, uint32_t height) {
  return width > 0 && height > 0 && width <= kLargestPictureSide && height <= kLargestPictureSide;
}

std::optional<Picture> DecodePng(std::span<const uint8_t> bytes, std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
    error = std::string("not a readable PNG (") + image.message + ")";
    png_image_free(&image);
    return std::nullopt;
  }
  if (!Fits(image.width, image.height)) {
    error = "the picture is too large";
    png_image_free(&image);
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGB;
  Picture picture;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgb.resize(PNG_IMAGE_SIZE(image));
  // Transparent pixels are laid over black.
  const png_color black{0, 0, 0};
  if (png_image_finish_read(&image, &black, picture.rgb.data(), 0, nullptr) == 0) {
    error = std::string("a damaged PNG (") + image.message + ")";
    png_image_free(&image);
    return std::nullopt;
  }
  return picture;
}

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back.
struct JpegError {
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
  error.manager.error_exit = JpegErrorExit;
  error.manager.emit_message = JpegQuiet;
  if (setjmp(error.back) != 0) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  if (!Fits(info.image_width, info.image_height)) {
    too_large = true;
    jpeg_destroy_decompress(&info);
    return false;
  }
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  width = static_cast<int>(info.output_width);
  height = static_cast<int>(info.output_height);
  const size_t stride = size_t{info.output_width} * 3;
  rgb.resize(stride * info.output_height);
  while (info.output_scanline < info.output_height) {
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
  return DecodePicture(bytes, error);
}

}  // namespace maskedit
