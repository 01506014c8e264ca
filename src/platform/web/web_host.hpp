#pragma once

#include <cstdint>
#include <vector>

#include "platform/devices.hpp"
#include "platform/host.hpp"
#include "platform/present/frame_pacer.hpp"
#include "platform/present/screen_composer.hpp"
#include "platform/present/surface_conversion.hpp"
#include "platform/present/window_scaling.hpp"
#include "platform/web/page_bridge.hpp"

namespace maskedit {

// The program in a browser tab: shows the screen on the page's canvas at the page's scale, feeds
// the mouse driver and the key queue from the page's events, follows the page's clock and beeps
// through the page's audio. Every wait hands the browser its turn (the program's loops are
// suspended meanwhile), so that the page stays responsive and an idle program costs next to no
// processor time.
class WebHost final : public Host {
 public:
  explicit WebHost(Devices& devices);

  bool MouseInstalled() override { return true; }
  bool OpenGraphics() override;
  void CloseGraphics() override { graphics_open_ = false; }
  void Poll() override;
  void Delay(uint32_t delay_ms) override;
  void Sound(uint16_t frequency_hz) override { page::StartTone(frequency_hz); }
  void NoSound() override { page::StopTone(); }
  uint64_t ElapsedMs() const override { return static_cast<uint64_t>(PageNowUs() / 1000); }
  // A tab being closed gives the program no turn to shut down in.
  bool CloseRequested() const override { return false; }
  // No reference picture shows in the page.
  void CycleReference() override {}

 private:
  // Microseconds since the host started, on the page's clock.
  uint64_t PageNowUs() const;
  uint64_t PageUs(double at_ms) const;
  // Handles the queued events, first waiting up to wait_ms for one; true when any came.
  bool TakeEvents(uint32_t wait_ms);
  void HandleEvent(const page::Event& event);
  void MovePointer(int canvas_x_px, int canvas_y_px);
  bool UpdateButtons();
  // Follows the page's scale: a new one needs a canvas-sized buffer and everything shown again.
  void UpdateView();
  bool PresentPending() const;
  void PresentIfDue();
  void Present();
  uint32_t WaitLimitMs(uint32_t wanted_ms) const;

  Devices& devices_;
  double start_ms_;
  bool graphics_open_ = false;
  ColourTable colours_{};
  ViewTransform view_;
  // The canvas's pixels as last converted, four bytes each, red first.
  std::vector<uint8_t> canvas_pixels_;
  bool redraw_all_ = true;
  ScreenComposer composer_;
  FramePacer pacer_;
  // Consecutive polls that found nothing new.
  uint32_t idle_polls_ = 0;
};

}  // namespace maskedit
