#pragma once

#include <SDL_events.h>
#include <SDL_video.h>

namespace maskedit {

// Under X11 the window can vanish under the editor: another program may destroy it at any moment,
// and a request to it that is under way then fails. SDL hands every X error to the handler that
// was in place before its video started, by default Xlib's, which ends the process on the spot.
// The same error comes at every end now and then: SDL wakes its own event wait by a message to
// the window sent over a second connection, which the server may take after the window was
// destroyed over the first. The watch turns both into what they mean: the window is gone, a close
// request while the editor runs and nothing once it has closed the window itself. Every other X
// error goes on to the handler before it.
class X11WindowWatch {
 public:
  // Installs the error handler; SDL's video must not have started yet, so that SDL's handler
  // passes errors on to this one.
  X11WindowWatch();
  ~X11WindowWatch();
  X11WindowWatch(const X11WindowWatch&) = delete;
  X11WindowWatch& operator=(const X11WindowWatch&) = delete;

  // Watches the window, and asks SDL for the X events that tell when it is destroyed. A window
  // that is not an X11 one is not watched.
  void Watch(SDL_Window* window);
  // Whether the event tells that another program destroyed the watched window.
  bool Destroyed(const SDL_Event& event) const;
  // Whether a request failed because the watched window no longer exists.
  bool Lost() const;
};

}  // namespace maskedit
