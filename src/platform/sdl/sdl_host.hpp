#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/devices.hpp"
#include "platform/host.hpp"
#include "platform/picture/reference_view.hpp"
#include "platform/present/frame_pacer.hpp"
#include "platform/present/screen_composer.hpp"
#include "platform/present/surface_conversion.hpp"
#include "platform/present/window_scaling.hpp"
#include "platform/sdl/close_signals.hpp"
#include "platform/sdl/reference_overlay.hpp"
#include "platform/sdl/square_wave_audio.hpp"
#include "platform/sdl/x11_event_wait.hpp"
#include "platform/sdl/x11_window_watch.hpp"

namespace maskedit {

class ReplayRecorder;

// The program in a real window: shows the screen scaled to the desktop, feeds the mouse driver
// and the key queue from the window's events, follows real time and beeps through the sound
// device. Between polls that find nothing new it sleeps a little, so that an idle program costs
// next to no processor time.
class SdlHost final : public Host {
 public:
  SdlHost(Devices& devices, std::string title);
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  bool MouseInstalled() override;
  bool OpenGraphics() override;
  void CloseGraphics() override;
  void Poll() override;
  void Delay(uint32_t delay_ms) override;
  void Sound(uint16_t frequency_hz) override;
  void NoSound() override;
  uint64_t ElapsedMs() const override;
  bool CloseRequested() const override { return close_requested_; }
  void CycleReference() override;
  // The picture shown under the screen's marked pixels; none shows without one.
  void SetReference(std::unique_ptr<ReferenceView> reference);
  // From now on every input taken from the window is also written to the recorder, which must
  // outlive the host.
  void SetRecorder(ReplayRecorder* recorder) { recorder_ = recorder; }

 private:
  // One attempt at a window; on failure `reason` says why.
  bool TryOpenGraphics(std::string& reason);
  // Handles the waiting events, first waiting up to wait_ms for one; true when any came. A
  // terminating signal or the window's loss is taken here too, as a close request.
  bool TakeEvents(uint32_t wait_ms);
  void HandleEvent(const SDL_Event& event);
  void MovePointer(int window_x_pt, int window_y_pt, uint64_t at_ms);
  void RequestClose(uint64_t at_ms);
  void PushKeys(const std::vector<uint8_t>& codes, uint64_t at_ms);
  void UpdateView();
  // Brings the driver's buttons up to now; true when they changed.
  bool UpdateButtons();
  bool PresentPending() const;
  // Presents when something changed and a frame is due.
  void PresentIfDue();
  void Present();
  bool FetchSurface();
  // Whether the reference picture shows now.
  bool ReferenceShown() const { return reference_ != nullptr && reference_->Shown(); }
  // Brings the picture's layers up to the screen's layout and the surface's format; true when
  // every marked pixel must be shown again.
  bool PrepareReference();
  // How long the next wait for events may last, in milliseconds, with a present pending or not.
  uint32_t WaitLimitMs(uint32_t wanted_ms) const;

  Devices& devices_;
  std::string title_;
  // Both before SDL starts, and both outlast it.
  CloseSignals close_signals_;
  X11WindowWatch x11_watch_;
  X11EventWait event_wait_;
  bool events_started_ = false;
  SDL_Window* window_ = nullptr;
  // The window's surface, fetched again after every resize.
  SDL_Surface* surface_ = nullptr;
  ColourTable colours_{};
  ViewTransform view_;
  // Window points per window pixel differ on high-density displays.
  int window_width_pt_ = kScreenWidth;
  int window_width_px_ = kScreenWidth;
  int window_height_pt_ = kScreenHeight;
  int window_height_px_ = kScreenHeight;
  bool redraw_all_ = true;
  ScreenComposer composer_;
  FramePacer pacer_;
  SquareWaveAudio audio_;
  // Consecutive polls that found nothing new.
  uint32_t idle_polls_ = 0;
  bool close_requested_ = false;
  ReplayRecorder* recorder_ = nullptr;
  std::unique_ptr<ReferenceView> reference_;
  ReferenceOverlay overlay_;
  // The overlay's colours no longer match the surface's format.
  bool reference_stale_ = true;
};

}  // namespace maskedit
