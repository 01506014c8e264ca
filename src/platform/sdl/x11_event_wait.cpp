#include "platform/sdl/x11_event_wait.hpp"

#include <SDL_syswm.h>
#include <poll.h>

#include <cerrno>

namespace maskedit {

void X11EventWait::Watch(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  display_ = window != nullptr && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE &&
                     info.subsystem == SDL_SYSWM_X11
                 ? info.info.x11.display
                 : nullptr;
}

void X11EventWait::Wait(uint32_t wait_ms) const {
  auto* display = static_cast<Display*>(display_);
  // Requests still in Xlib's buffer may be what the answer waited for is the reply to.
  XFlush(display);
  // A reply read meanwhile (a present waits for one) may have brought events along.
  if (XEventsQueued(display, QueuedAlready) > 0) return;
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  // A signal ends the wait early; the caller's next look finds what the signal meant.
  while (poll(&connection, 1, static_cast<int>(wait_ms)) < 0 && errno != EINTR) {
  }
}

}  // namespace maskedit
