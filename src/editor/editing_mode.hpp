#pragma once

#include <cstdint>

namespace maskedit {

// What the release of a drag does: select the block, offer to empty it, or lift it.
enum EditingMode : uint8_t { WriteMode = 0, EraseMode = 1, UnfixMode = 2 };

}  // namespace maskedit
