#include "platform/sdl/x11_window_watch.hpp"

#include <SDL_syswm.h>

#include <atomic>

namespace maskedit {
namespace {

// Xlib's error handler holds for the whole process, and so does what it reads and sets. Errors
// are handled on whichever thread made the failed request.
std::atomic<Window> watched_window{0};
std::atomic<bool> window_lost{false};
XErrorHandler previous_handler = nullptr;

int OnXError(Display* display, XErrorEvent* error) {
  const Window window = watched_window.load();
  if (window != 0 && error->resourceid == window &&
      (error->error_code == BadWindow || error->error_code == BadDrawable)) {
    window_lost.store(true);
    return 0;
  }
  return previous_handler != nullptr ? previous_handler(display, error) : 0;
}

}  // namespace

X11WindowWatch::X11WindowWatch() {
  window_lost.store(false);
  previous_handler = XSetErrorHandler(&OnXError);
}

X11WindowWatch::~X11WindowWatch() {
  XSetErrorHandler(previous_handler);
  previous_handler = nullptr;
  watched_window.store(0);
}

void X11WindowWatch::Watch(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
      info.subsystem != SDL_SYSWM_X11) {
    return;
  }
  // Kept after the window is closed: a late error about it must not end the process either.
  watched_window.store(info.info.x11.window);
  window_lost.store(false);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool X11WindowWatch::Destroyed(const SDL_Event& event) const {
  if (event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr ||
      event.syswm.msg->subsystem != SDL_SYSWM_X11) {
    return false;
  }
  const XEvent& x_event = event.syswm.msg->msg.x11.event;
  return x_event.type == DestroyNotify && watched_window.load() != 0 &&
         x_event.xdestroywindow.window == watched_window.load();
}

bool X11WindowWatch::Lost() const {
  return window_lost.load();
}

}  // namespace maskedit
