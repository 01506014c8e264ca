#pragma once

#include <SDL_video.h>

#include <cstdint>

namespace maskedit {

// Waits for the window system's next event on the X connection itself. SDL's own wait looks at
// the connection before and after it sleeps, and each event that arrives while it sleeps makes it
// send itself a wake-up message over a second connection, which comes back as one more event to
// wake for: several rounds of socket reads for every pointer move. This wait only sleeps until
// the connection has something to read; the pump after it takes the events in once.
class X11EventWait {
 public:
  // Waits on the window's X connection; a window that is not an X11 one cannot be waited on.
  void Watch(SDL_Window* window);
  void Forget() { display_ = nullptr; }
  bool Available() const { return display_ != nullptr; }
  // Sleeps until the connection has something to read or wait_ms milliseconds have passed. Does
  // not sleep while events already read from the connection wait to be taken in.
  void Wait(uint32_t wait_ms) const;
  // Whether the connection has something to read, or events read from it wait to be taken in.
  bool Pending() const;

 private:
  // Xlib's Display, kept opaque here so that the host's other files need no Xlib header.
  void* display_ = nullptr;
};

}  // namespace maskedit
