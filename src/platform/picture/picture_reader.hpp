#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/picture/picture.hpp"

namespace maskedit {

// The largest picture read, in pixels each way: a header that claims more is refused before any
// memory is taken for it.
inline constexpr int kLargestPictureSide = 8192;

// Reads a PNG or JPEG picture (told apart by its first bytes) as 8-bit true colour; an alpha
// channel is dropped. On failure gives nothing and says why in `error`, in a few words.
std::optional<Picture> DecodePicture(std::span<const uint8_t> bytes, std::string& error);
// The same from a file.
std::optional<Picture> ReadPicture(const std::string& path, std::string& error);

}  // namespace maskedit
