// make_icon SHOT SIZE OUT: makes the application icon from a replay shot. The top left 128 by 128
// pixels of the shot become an RGB PNG of SIZE by SIZE, each pixel the mean of the square of
// shot pixels it stands for (SIZE must divide 128).
#include <png.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

constexpr unsigned kSide = 128;

bool ReadRgb(const char* path, png_image& image, std::vector<png_byte>& pixels) {
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path) == 0) return false;
  image.format = PNG_FORMAT_RGB;
  pixels.resize(PNG_IMAGE_SIZE(image));
  return png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
}

}  // namespace

int main(int argc, char** argv) {
  unsigned size = 0;
  const std::string_view size_text = argc == 4 ? argv[2] : "";
  const auto parsed = std::from_chars(size_text.data(), size_text.data() + size_text.size(), size);
  if (parsed.ec != std::errc{} || parsed.ptr != size_text.data() + size_text.size() || size == 0 ||
      kSide % size != 0) {
    std::fprintf(stderr, "usage: make_icon SHOT SIZE OUT, SIZE dividing %u\n", kSide);
    return 2;
  }
  png_image shot;
  std::vector<png_byte> pixels;
  if (!ReadRgb(argv[1], shot, pixels) || shot.width < kSide || shot.height < kSide) {
    std::fprintf(stderr, "make_icon: cannot read a shot of at least %u by %u from %s\n", kSide,
                 kSide, argv[1]);
    return 1;
  }
  const unsigned step = kSide / size;
  std::vector<png_byte> icon(size_t{size} * size * 3);
  for (unsigned y = 0; y < size; ++y) {
    for (unsigned x = 0; x < size; ++x) {
      for (unsigned channel = 0; channel < 3; ++channel) {
        unsigned sum = 0;
        for (unsigned dy = 0; dy < step; ++dy) {
          for (unsigned dx = 0; dx < step; ++dx) {
            sum += pixels[(size_t{y * step + dy} * shot.width + x * step + dx) * 3 + channel];
          }
        }
        // Rounded to the nearest value.
        icon[(size_t{y} * size + x) * 3 + channel] =
            static_cast<png_byte>((sum + step * step / 2) / (step * step));
      }
    }
  }
  png_image out;
  std::memset(&out, 0, sizeof out);
  out.version = PNG_IMAGE_VERSION;
  out.width = size;
  out.height = size;
  out.format = PNG_FORMAT_RGB;
  if (png_image_write_to_file(&out, argv[3], 0, icon.data(), 0, nullptr) == 0) {
    std::fprintf(stderr, "make_icon: cannot write %s: %s\n", argv[3], out.message);
    return 1;
  }
  return 0;
}
