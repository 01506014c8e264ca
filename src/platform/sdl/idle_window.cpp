/*
 * Opens a black window and then blocks in SDL_WaitEvent, so the loop wakes only for events and
 * repaints only when the window is reported exposed.
 */
#include "platform/sdl/idle_window.hpp"

#include <SDL.h>

#include "platform/framebuffer.hpp"
#include "platform/present/window_scaling.hpp"

namespace maskedit {

// The settings are those the window host opens its window with.
int RunIdleWindow(const std::string& title) {
  // Set before the window surface is first requested, since SDL chooses the surface's backing at
  // that point.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_VIDEO) != 0) return 1;
  SDL_DisplayMode desktop{};
  const int scale =
      SDL_GetDesktopDisplayMode(0, &desktop) == 0 ? DesktopScale(desktop.w, desktop.h) : 1;
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       kScreenWidth * scale, kScreenHeight * scale, SDL_WINDOW_RESIZABLE);
  if (window == nullptr) return 1;
  SDL_SetWindowMinimumSize(window, kScreenWidth, kScreenHeight);
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  const auto show = [window] {
    // The surface is fetched again on every paint, because a resize invalidates the previous one.
    if (SDL_Surface* surface = SDL_GetWindowSurface(window)) {
      SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
      SDL_UpdateWindowSurface(window);
    }
  };
  show();
  // SDL_WaitEvent returns 0 on an error, which ends the loop as a quit does and still gives status
  // 0.
  for (SDL_Event event; SDL_WaitEvent(&event) != 0;) {
    if (event.type == SDL_QUIT) break;
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_q) break;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) show();
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

}  // namespace maskedit
