/*
 * Plain arithmetic that turns poll counts and microsecond deadlines into whole-millisecond waits,
 * with no state kept.
 */
#include "platform/present/wait_planning.hpp"

#include <algorithm>

namespace maskedit {
namespace {

// Rounds up: 1000 us gives 1 ms, 1001 us gives 2.
uint64_t WholeMsAfter(uint64_t us) {
  return (us + 999) / 1000;
}

}  // namespace

uint32_t IdleWaitMs(uint32_t idle_polls, uint32_t longest_ms) {
  return idle_polls < 2 ? 0 : longest_ms;
}

uint32_t ShortenedWaitMs(uint32_t wanted_ms, std::optional<uint64_t> until_frame_us,
                         std::optional<uint64_t> until_button_change_us) {
  uint64_t limit_ms = wanted_ms;
  for (const std::optional<uint64_t> until_us : {until_frame_us, until_button_change_us}) {
    if (until_us) limit_ms = std::min(limit_ms, WholeMsAfter(*until_us));
  }
  // The limit never exceeds wanted_ms, so the narrowing loses nothing.
  return static_cast<uint32_t>(limit_ms);
}

}  // namespace maskedit
