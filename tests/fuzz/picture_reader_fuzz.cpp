// Any bytes read as a reference picture: refused with a reason, or a picture of a size the
// reader allows with exactly three bytes a pixel. A truncated or hostile PNG or JPEG never
// crashes, hangs or reads out of bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>

#include "fuzz_require.hpp"
#include "platform/picture/picture_reader.hpp"

using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const std::optional<maskedit::Picture> picture =
      maskedit::DecodePicture(std::span<const uint8_t>(data, size), error);
  if (!picture) {
    Require(!error.empty());
    return 0;
  }
  Require(picture->width >= 1 && picture->width <= maskedit::kLargestPictureSide);
  Require(picture->height >= 1 && picture->height <= maskedit::kLargestPictureSide);
  Require(picture->rgb.size() ==
          static_cast<size_t>(picture->width) * static_cast<size_t>(picture->height) * 3);
  return 0;
}
