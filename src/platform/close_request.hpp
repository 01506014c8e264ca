#pragma once

#include "platform/host.hpp"

namespace maskedit {

// Thrown by whatever polls the host (the mouse reading, the key test, a delay) at the first poll
// after the user asked to close the window, in whichever window, list, wait or delay the program
// is. Caught where the editor runs, which then shuts it down as the main loop's close does; so
// the close button works in every state, and nothing between two polls is left half done.
struct CloseRequest {};

inline void LeaveOnCloseRequest(const Host& host) {
  if (host.CloseRequested()) throw CloseRequest{};
}

}  // namespace maskedit
