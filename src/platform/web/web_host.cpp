#include "platform/web/web_host.hpp"

#include <algorithm>
#include <optional>

#include "platform/palette.hpp"
#include "platform/present/wait_planning.hpp"
#include "platform/web/dom_keys.hpp"

namespace maskedit {
namespace {

// The longest wait between two polls. Each wake hands the whole call stack to the browser and
// back, so an idle page is woken seldom; a drawing, a click's hold or an event ends a wait sooner.
constexpr uint32_t kMaxIdleWaitMs = 250;
// A delay's slices are as short as the window host's.
constexpr uint32_t kMaxDelaySliceMs = 20;

// A canvas pixel as the page's image data keeps it: red, green, blue, opaque, in memory order.
uint32_t CanvasPixel(const Rgb& colour) {
  return uint32_t{colour.r} | uint32_t{colour.g} << 8 | uint32_t{colour.b} << 16 | 0xFF000000u;
}

}  // namespace

WebHost::WebHost(Devices& devices) : devices_(devices), start_ms_(page::NowMs()) {
  for (size_t i = 0; i < kPalette.size(); ++i) colours_[i] = CanvasPixel(kPalette[i]);
  // The page's presses are a person's, whose double-clicks a fixed sampling would miss.
  devices_.mouse.reshape_double_clicks = true;
}

bool WebHost::OpenGraphics() {
  graphics_open_ = true;
  UpdateView();
  redraw_all_ = true;
  return true;
}

void WebHost::Poll() {
  const uint32_t wait_ms = WaitLimitMs(IdleWaitMs(idle_polls_, kMaxIdleWaitMs));
  bool news = TakeEvents(wait_ms);
  news = UpdateButtons() || news;
  PresentIfDue();
  idle_polls_ = news ? 0 : idle_polls_ + 1;
}

void WebHost::Delay(uint32_t delay_ms) {
  // Waits in short slices, so that input is still folded in and a drawing still shows.
  const uint64_t end_us = PageNowUs() + uint64_t{delay_ms} * 1000;
  uint32_t wait_ms = 0;
  for (;;) {
    TakeEvents(wait_ms);
    UpdateButtons();
    PresentIfDue();
    const uint64_t now_us = PageNowUs();
    if (now_us >= end_us) break;
    const auto left_ms = static_cast<uint32_t>((end_us - now_us + 999) / 1000);
    wait_ms = std::max<uint32_t>(1, WaitLimitMs(std::min(left_ms, kMaxDelaySliceMs)));
  }
  idle_polls_ = 0;
}

uint64_t WebHost::PageNowUs() const {
  return PageUs(page::NowMs());
}

uint64_t WebHost::PageUs(double at_ms) const {
  return at_ms <= start_ms_ ? 0 : static_cast<uint64_t>((at_ms - start_ms_) * 1000);
}

bool WebHost::TakeEvents(uint32_t wait_ms) {
  if (wait_ms > 0) page::WaitForEvent(wait_ms);
  page::Event event;
  bool any = false;
  while (page::TakeEvent(event)) {
    HandleEvent(event);
    any = true;
  }
  return any;
}

void WebHost::HandleEvent(const page::Event& event) {
  const uint64_t at_us = PageUs(event.at_ms);
  switch (event.kind) {
    case page::EventKind::kMove:
      MovePointer(event.x_px, event.y_px);
      break;
    case page::EventKind::kButtonDown:
      MovePointer(event.x_px, event.y_px);
      devices_.mouse.OnButtonPressed(event.button, at_us);
      break;
    case page::EventKind::kButtonUp:
      MovePointer(event.x_px, event.y_px);
      devices_.mouse.OnButtonReleased(event.button, at_us);
      break;
    case page::EventKind::kKey:
      for (const uint8_t code :
           TranslateDomKey(event.key, event.character, {event.ctrl, event.alt, event.shift})) {
        devices_.keys.Push(code);
      }
      break;
    case page::EventKind::kNone:
      break;
  }
}

void WebHost::MovePointer(int canvas_x_px, int canvas_y_px) {
  const ScreenPoint point = WindowToScreen(view_, canvas_x_px, canvas_y_px);
  devices_.mouse.MoveTo(point.x, point.y);
}

bool WebHost::UpdateButtons() {
  return devices_.mouse.Update(PageNowUs());
}

void WebHost::UpdateView() {
  const int scale = std::max(1, page::CanvasScale());
  if (scale == view_.scale && !canvas_pixels_.empty()) return;
  view_ = ViewTransform{scale, 0, 0};
  canvas_pixels_.assign(static_cast<size_t>(kScreenWidth * scale * kScreenHeight * scale * 4), 0);
  redraw_all_ = true;
}

bool WebHost::PresentPending() const {
  return graphics_open_ && (redraw_all_ || composer_.NeedsUpdate(devices_.screen, devices_.mouse));
}

void WebHost::PresentIfDue() {
  if (graphics_open_) UpdateView();
  const uint64_t now_us = PageNowUs();
  if (!PresentPending() || !pacer_.Due(now_us)) return;
  pacer_.Presented(now_us);
  Present();
}

void WebHost::Present() {
  const bool everything = redraw_all_;
  redraw_all_ = false;
  const int width_px = kScreenWidth * view_.scale;
  const int height_px = kScreenHeight * view_.scale;
  const PixelTarget target{canvas_pixels_.data(), width_px * 4, width_px, height_px, 4};
  for (const PixelRect& rect : composer_.Update(devices_.screen, devices_.mouse, everything)) {
    // WebAssembly has no vector lookup of the processor's.
    const WindowRect written =
        ConvertRect(composer_.Pixels(), rect, colours_, view_, target, ConversionPath::kPortable);
    if (written.w > 0 && written.h > 0) {
      page::ShowPixels(canvas_pixels_.data(), width_px, height_px, written);
    }
  }
}

uint32_t WebHost::WaitLimitMs(uint32_t wanted_ms) const {
  if (wanted_ms == 0) return 0;
  const uint64_t now_us = PageNowUs();
  std::optional<uint64_t> until_frame_us;
  if (PresentPending()) until_frame_us = pacer_.TimeUntilDueUs(now_us);
  std::optional<uint64_t> until_button_change_us = devices_.mouse.NextChangeUs(now_us);
  if (until_button_change_us) *until_button_change_us -= now_us;
  return ShortenedWaitMs(wanted_ms, until_frame_us, until_button_change_us);
}

}  // namespace maskedit
