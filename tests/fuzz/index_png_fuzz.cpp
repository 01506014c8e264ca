// Any bytes read as the cells' PNG of new --from-png: refused with a reason, or a grid of exactly
// width by height values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>

#include "fuzz_require.hpp"
#include "platform/png/index_png.hpp"

using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const std::optional<maskedit::IndexImage> image =
      maskedit::DecodeIndexPng(std::span<const uint8_t>(data, size), error);
  if (!image) {
    Require(!error.empty());
    return 0;
  }
  Require(image->width >= 1 && image->height >= 1);
  Require(image->values.size() ==
          static_cast<size_t>(image->width) * static_cast<size_t>(image->height));
  return 0;
}
