#pragma once

#include <cstdint>
#include <optional>

namespace maskedit {

// The entry last clicked in a selection list and the row it was on, so that the list opens there
// again when it is asked to start from that entry. Nothing is remembered at start-up.
struct ListMemory {
  std::optional<uint8_t> RememberedEntry;
  uint8_t RememberedRow = 0;
};

}  // namespace maskedit
