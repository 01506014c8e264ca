#pragma once

#include <cstdint>
#include <optional>

namespace maskedit {

// How long a host's poll waits for events. The first two polls after news do not wait: the main
// loop reads the mouse and then the keys, and a program handling news may poll again on its way.
// From the third on a poll waits for up to longest_ms. Any event ends a wait at once, so the
// longest wait only bounds how seldom an idle program is woken.
uint32_t IdleWaitMs(uint32_t idle_polls, uint32_t longest_ms);

// Shortens a wait for events so that it ends in time for what no event announces: the frame a
// pending drawing is due in (waking before it would spin) and the end of a short click's hold.
// Each is given as the microseconds until it, or nothing.
uint32_t ShortenedWaitMs(uint32_t wanted_ms, std::optional<uint64_t> until_frame_us,
                         std::optional<uint64_t> until_button_change_us);

}  // namespace maskedit
