#include "platform/sdl/sdl_host.hpp"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/palette.hpp"
#include "platform/present/wait_planning.hpp"
#include "platform/script/replay_recorder.hpp"
#include "platform/sdl/key_translation.hpp"
#include "platform/sdl/quiet_standard_error.hpp"

namespace maskedit {
namespace {

// The longest wait for events between two polls; each wake costs a look at the window system.
constexpr uint32_t kMaxIdleWaitMs = 20;

uint64_t NowUs() {
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
}

uint16_t ButtonBit(uint8_t sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT:
      return 1;
    case SDL_BUTTON_RIGHT:
      return 2;
    case SDL_BUTTON_MIDDLE:
      return 4;
    default:
      return 0;
  }
}

// Invisible stand-ins that SDL falls back to without a display: for the program no display at all.
bool IsHeadlessDriver(const char* driver) {
  return driver == nullptr || std::strcmp(driver, "offscreen") == 0 ||
         std::strcmp(driver, "dummy") == 0;
}

// How long a display that refused the connection is given before the one more try.
constexpr uint32_t kDisplayRetryDelayMs = 500;

bool DisplayNamed() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

std::string SdlError() {
  const char* error = SDL_GetError();
  return error != nullptr && *error != '\0' ? error : "SDL gave no reason";
}

}  // namespace

SdlHost::SdlHost(Devices& devices, std::string title)
    : devices_(devices), title_(std::move(title)) {
  // Read once, when the first window surface is made: without it the surface is quietly backed
  // by a software-rendered OpenGL context that costs a large share of a core.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // SDL would take SIGINT and SIGTERM as a quit event itself, but not SIGHUP; the host takes all
  // three alike.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The window's presses are a person's, whose double-clicks a fixed sampling would miss.
  devices_.mouse.reshape_double_clicks = true;
}

SdlHost::~SdlHost() {
  if (recorder_ != nullptr) recorder_->Finish(SDL_GetTicks64());
  audio_.Close();
  CloseGraphics();
  if (events_started_) SDL_Quit();
}

bool SdlHost::MouseInstalled() {
  if (!events_started_) events_started_ = SDL_Init(SDL_INIT_EVENTS) == 0;
  return events_started_;
}

bool SdlHost::OpenGraphics() {
  if (window_ != nullptr) return true;
  std::string reason;
  if (TryOpenGraphics(reason)) return true;
  // SDL reports a display that refused the connection for a moment (as a loaded server may) just
  // as it reports none at all; only the environment tells them apart. Where a display is named,
  // one more try is worth a short wait.
  if (DisplayNamed()) {
    std::cerr << "maskedit: cannot open a window (" << reason << "); trying once more\n";
    SDL_Delay(kDisplayRetryDelayMs);
    if (TryOpenGraphics(reason)) return true;
  }
  std::cerr << "maskedit: cannot open a window: " << reason << '\n';
  return false;
}

bool SdlHost::TryOpenGraphics(std::string& reason) {
  bool started = false;
  {
    // The display libraries SDL tries first report their own failures there.
    const QuietStandardError quiet;
    started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  }
  if (!started) {
    reason = SdlError();
    return false;
  }
  if (const char* driver = SDL_GetCurrentVideoDriver(); IsHeadlessDriver(driver)) {
    // SDL falls back to these without saying why the real drivers failed.
    const char* display = std::getenv("DISPLAY");
    reason = std::string("no display reached (DISPLAY=") + (display != nullptr ? display : "") +
             "), only SDL's invisible \"" + (driver != nullptr ? driver : "") + "\" video driver";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  SDL_DisplayMode desktop{};
  const int scale =
      SDL_GetDesktopDisplayMode(0, &desktop) == 0 ? DesktopScale(desktop.w, desktop.h) : 1;
  window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             kScreenWidth * scale, kScreenHeight * scale, SDL_WINDOW_RESIZABLE);
  if (window_ == nullptr) {
    reason = SdlError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  SDL_SetWindowMinimumSize(window_, kScreenWidth, kScreenHeight);
  x11_watch_.Watch(window_);
  event_wait_.Watch(window_);
  // The program draws its own pointer.
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  UpdateView();
  redraw_all_ = true;
  return true;
}

void SdlHost::CloseGraphics() {
  if (window_ == nullptr) return;
  SDL_StopTextInput();
  event_wait_.Forget();
  SDL_DestroyWindow(window_);
  window_ = nullptr;
  surface_ = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlHost::Poll() {
  if (window_ == nullptr) return;
  // Sleep only after polls that found nothing; an event ends the sleep at once (within a frame of
  // the last present, at that frame), so input is never held back by it for long.
  const uint32_t wait_ms = WaitLimitMs(IdleWaitMs(idle_polls_, kMaxIdleWaitMs));
  bool news = TakeEvents(wait_ms);
  news = UpdateButtons() || news;
  // A present is the host's own doing: the program has nothing new to react to.
  PresentIfDue();
  idle_polls_ = news ? 0 : idle_polls_ + 1;
}

void SdlHost::Delay(uint32_t delay_ms) {
  if (window_ == nullptr) {
    SDL_Delay(delay_ms);
    return;
  }
  // Sleeps in short slices, so that input is still folded in and a drawing still shows.
  const uint64_t end_us = NowUs() + uint64_t{delay_ms} * 1000;
  const bool close_requested_before = close_requested_;
  uint32_t wait_ms = 0;
  for (;;) {
    TakeEvents(wait_ms);
    UpdateButtons();
    PresentIfDue();
    const uint64_t now_us = NowUs();
    if (now_us >= end_us || close_requested_ != close_requested_before) break;
    if (window_ == nullptr) {
      SDL_Delay(static_cast<uint32_t>((end_us - now_us) / 1000));
      break;
    }
    const auto left_ms = static_cast<uint32_t>((end_us - now_us + 999) / 1000);
    wait_ms = WaitLimitMs(std::min(left_ms, kMaxIdleWaitMs));
  }
  idle_polls_ = 0;
}

void SdlHost::Sound(uint16_t frequency_hz) {
  audio_.Start(frequency_hz);
}

void SdlHost::NoSound() {
  audio_.Stop();
}

uint64_t SdlHost::ElapsedMs() const {
  return SDL_GetTicks64();
}

bool SdlHost::TakeEvents(uint32_t wait_ms) {
  SDL_Event event;
  bool any = false;
  // At most one look at the window system a call, each look costing a round of socket reads:
  // what it queued is then handed out without asking again, and what arrives meanwhile is taken
  // in by the next call. A call that does not wait looks only when the connection has news; one
  // that waits always looks, since the window system's own bookkeeping (a change of focus, say)
  // also moves on there.
  if (event_wait_.Available()) {
    if (wait_ms > 0) {
      // Within a frame of the last present, what arrives could not show before the next frame
      // anyway: the wait sleeps until then and takes it all in at once, one wake a frame instead
      // of one an event. Each event keeps its own time, so a click is timed as it was made.
      const uint64_t until_frame_us = pacer_.TimeUntilDueUs(NowUs());
      if (until_frame_us > 0) {
        SDL_Delay(
            static_cast<uint32_t>(std::min<uint64_t>(wait_ms, (until_frame_us + 999) / 1000)));
      } else {
        event_wait_.Wait(wait_ms);
      }
      SDL_PumpEvents();
    } else if (event_wait_.Pending()) {
      SDL_PumpEvents();
    }
  } else if (wait_ms == 0) {
    SDL_PumpEvents();
  } else if (SDL_WaitEventTimeout(&event, static_cast<int>(wait_ms)) != 0) {
    HandleEvent(event);
    any = true;
  }
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    HandleEvent(event);
    any = true;
  }
  if (close_signals_.Received() || x11_watch_.Lost()) RequestClose(SDL_GetTicks64());
  return any;
}

void SdlHost::HandleEvent(const SDL_Event& event) {
  // Event times are SDL's ticks, which start with the program like the replay's clock.
  const uint64_t at_ms = event.common.timestamp;
  switch (event.type) {
    case SDL_QUIT:
      RequestClose(at_ms);
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          RequestClose(at_ms);
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // The old surface is gone with the old size.
          surface_ = nullptr;
          UpdateView();
          redraw_all_ = true;
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          redraw_all_ = true;
          break;
        default:
          break;
      }
      break;
    case SDL_SYSWMEVENT:
      if (x11_watch_.Destroyed(event)) RequestClose(at_ms);
      break;
    case SDL_MOUSEMOTION:
      MovePointer(event.motion.x, event.motion.y, at_ms);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      MovePointer(event.button.x, event.button.y, at_ms);
      const uint16_t bit = ButtonBit(event.button.button);
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        devices_.mouse.OnButtonPressed(bit, at_ms * 1000);
        if (recorder_ != nullptr) recorder_->ButtonDown(at_ms, bit);
      } else {
        devices_.mouse.OnButtonReleased(bit, at_ms * 1000);
        if (recorder_ != nullptr) recorder_->ButtonUp(at_ms, bit);
      }
      break;
    }
    case SDL_KEYDOWN:
      PushKeys(TranslateKeyDown(event.key.keysym.sym, event.key.keysym.mod), at_ms);
      break;
    case SDL_TEXTINPUT:
      PushKeys(TranslateTextInput(event.text.text), at_ms);
      break;
    default:
      break;
  }
}

void SdlHost::MovePointer(int window_x_pt, int window_y_pt, uint64_t at_ms) {
  const ScreenPoint point =
      WindowToScreen(view_, window_x_pt * window_width_px_ / std::max(1, window_width_pt_),
                     window_y_pt * window_height_px_ / std::max(1, window_height_pt_));
  MouseDriver& mouse = devices_.mouse;
  const uint16_t old_x = mouse.x;
  const uint16_t old_y = mouse.y;
  mouse.MoveTo(point.x, point.y);
  // A move that leaves the pointer where it was changes nothing, in a replay either.
  if (recorder_ != nullptr && (mouse.x != old_x || mouse.y != old_y)) {
    recorder_->Move(at_ms, point.x, point.y);
  }
}

void SdlHost::RequestClose(uint64_t at_ms) {
  if (recorder_ != nullptr && !close_requested_) recorder_->Close(at_ms);
  close_requested_ = true;
}

void SdlHost::PushKeys(const std::vector<uint8_t>& codes, uint64_t at_ms) {
  for (const uint8_t code : codes) devices_.keys.Push(code);
  if (recorder_ != nullptr) recorder_->Keys(at_ms, codes);
}

void SdlHost::UpdateView() {
  SDL_GetWindowSize(window_, &window_width_pt_, &window_height_pt_);
  SDL_GetWindowSizeInPixels(window_, &window_width_px_, &window_height_px_);
  view_ = FitWindow(window_width_px_, window_height_px_);
}

bool SdlHost::UpdateButtons() {
  return devices_.mouse.Update(SDL_GetTicks64() * 1000);
}

bool SdlHost::PresentPending() const {
  return redraw_all_ || composer_.NeedsUpdate(devices_.screen, devices_.mouse);
}

void SdlHost::PresentIfDue() {
  const uint64_t now_us = NowUs();
  if (!PresentPending() || !pacer_.Due(now_us)) return;
  // Counted as a frame even when it fails, so that a missing surface is retried at frame pace.
  pacer_.Presented(now_us);
  Present();
}

bool SdlHost::FetchSurface() {
  surface_ = SDL_GetWindowSurface(window_);
  if (surface_ == nullptr) return false;
  for (size_t i = 0; i < kPalette.size(); ++i) {
    colours_[i] = SDL_MapRGB(surface_->format, kPalette[i].r, kPalette[i].g, kPalette[i].b);
  }
  redraw_all_ = true;
  reference_stale_ = true;
  return true;
}

void SdlHost::SetReference(std::unique_ptr<ReferenceView> reference) {
  reference_ = std::move(reference);
  reference_stale_ = true;
  redraw_all_ = true;
}

void SdlHost::CycleReference() {
  if (reference_ == nullptr) return;
  reference_->Cycle();
  redraw_all_ = true;
}

bool SdlHost::PrepareReference() {
  if (!reference_->Prepare(devices_.screen.Layout()) && !reference_stale_) return false;
  reference_stale_ = false;
  const SDL_PixelFormat* format = surface_->format;
  overlay_.MapLayers(*reference_, devices_.screen.Layout(), [format](Rgb colour) {
    return SDL_MapRGB(format, colour.r, colour.g, colour.b);
  });
  return true;
}

void SdlHost::Present() {
  if (surface_ == nullptr && !FetchSurface()) return;
  const bool reference = ReferenceShown();
  if (reference && PrepareReference()) redraw_all_ = true;
  const bool everything = redraw_all_;
  redraw_all_ = false;
  if (SDL_MUSTLOCK(surface_) && SDL_LockSurface(surface_) != 0) {
    redraw_all_ = true;
    return;
  }
  // The border around the picture is black.
  if (everything) SDL_FillRect(surface_, nullptr, colours_[kBlack]);
  const PixelTarget target{static_cast<uint8_t*>(surface_->pixels), surface_->pitch, surface_->w,
                           surface_->h, surface_->format->BytesPerPixel};
  std::vector<SDL_Rect> window_rects;
  const PixelRect dirty = devices_.screen.Dirty();
  std::vector<PixelRect> rects = composer_.Update(devices_.screen, devices_.mouse, everything);
  if (reference) overlay_.TakeMarks(devices_.screen, devices_.mouse, dirty, everything, rects);
  for (const PixelRect& rect : rects) {
    const WindowRect written =
        reference ? overlay_.Convert(composer_.Pixels(), rect, colours_, view_, target)
                  : ConvertRect(composer_.Pixels(), rect, colours_, view_, target);
    if (written.w > 0 && written.h > 0) {
      window_rects.push_back(SDL_Rect{written.x, written.y, written.w, written.h});
    }
  }
  if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
  const int result = everything
                         ? SDL_UpdateWindowSurface(window_)
                         : SDL_UpdateWindowSurfaceRects(window_, window_rects.data(),
                                                        static_cast<int>(window_rects.size()));
  if (result != 0) {
    // The surface went stale under us: fetch it again and redraw it whole next time.
    surface_ = nullptr;
    redraw_all_ = true;
  }
}

uint32_t SdlHost::WaitLimitMs(uint32_t wanted_ms) const {
  if (wanted_ms == 0) return 0;
  std::optional<uint64_t> until_frame_us;
  if (PresentPending()) until_frame_us = pacer_.TimeUntilDueUs(NowUs());
  const uint64_t mouse_now_us = SDL_GetTicks64() * 1000;
  std::optional<uint64_t> until_button_change_us = devices_.mouse.NextChangeUs(mouse_now_us);
  if (until_button_change_us) *until_button_change_us -= mouse_now_us;
  return ShortenedWaitMs(wanted_ms, until_frame_us, until_button_change_us);
}

}  // namespace maskedit
