#pragma once

#include <cstdint>
#include <filesystem>

#include "support/screen.hpp"

namespace maskedit::test {

// Reads a shot back into colour indices. Throws, naming the file and the fault, unless it is a
// 640 by 480 8-bit paletted PNG whose palette is exactly the 16 screen colours. A picture written
// at a scale is 640 by 480 times that scale and every square of scale by scale pixels one colour.
Screen ReadShot(const std::filesystem::path& path, uint32_t scale = 1);

// Writes a screen the way the replay writes its shots; throws when that fails.
void WriteShot(const std::filesystem::path& path, const Screen& screen);

}  // namespace maskedit::test
