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

namespace {

// Sleeps at most wait_ms milliseconds for the connection to have something to read; true when it
// has. Requests still in Xlib's buffer go out first: what is waited for may be the answer to one.
bool AwaitConnection(Display* display, uint32_t wait_ms) {
  XFlush(display);
  // A reply read meanwhile (a present waits for one) may have brought events along.
  if (XEventsQueued(display, QueuedAlready) > 0) return true;
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  int ready = 0;
  // A signal ends the wait early; the caller's next look finds what the signal meant.
  while ((ready = poll(&connection, 1, static_cast<int>(wait_ms))) < 0 && errno != EINTR) {
  }
  return ready > 0;
}

}  // namespace

void X11EventWait::Wait(uint32_t wait_ms) const {
  AwaitConnection(static_cast<Display*>(display_), wait_ms);
}

bool X11EventWait::Pending() const {
  return AwaitConnection(static_cast<Display*>(display_), 0);
}

}  // namespace maskedit
