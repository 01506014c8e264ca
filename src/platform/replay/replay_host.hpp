#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/devices.hpp"
#include "platform/host.hpp"
#include "platform/palette.hpp"
#include "platform/picture/reference_view.hpp"
#include "platform/script/replay_script.hpp"

namespace maskedit {

// The exit code of a run that the script stopped because it had nothing more to do.
inline constexpr int kScriptEndedExitCode = 3;

// Where the script's pictures go; each returns false when its picture could not be kept.
struct ReplayPictures {
  // The screen as shown, pointer included: 640 by 480 colour indices, row by row.
  std::function<bool(const std::string& file, const uint8_t* indices)> shot;
  // What the window shows, in true colour, row by row.
  std::function<bool(const std::string& file, const std::vector<Rgb>& colours)> view;
};

// Shots and views written to their files as PNG pictures.
ReplayPictures PngReplayPictures();

// A host without a window: a script plays the mouse and the keyboard on a virtual clock, so that
// every run of a script is identical and costs almost no real time. The clock moves by a small
// step on every poll and by the whole delay on every Delay; each script command is applied as the
// clock passes its time stamp.
class ReplayHost : public Host {
 public:
  // Small enough that no timing of the program notices it, large enough that a busy loop still
  // sees time pass.
  static constexpr uint64_t kPollStepUs = 10;

  // Writes the program's state as text; set by whoever owns the editor.
  using Dumper = std::function<void(std::ostream&)>;

  ReplayHost(Devices& devices, ReplayScript script, ReplayPictures pictures = PngReplayPictures())
      : devices_(devices), script_(std::move(script)), pictures_(std::move(pictures)) {
    // A recording means what it meant in the window, double-clicks included.
    devices_.mouse.reshape_double_clicks = script_.recorded;
  }

  void SetDumper(Dumper dumper) { dumper_ = std::move(dumper); }
  // The picture the script's views show under the marked pixels, as the window would.
  void SetReference(std::unique_ptr<ReferenceView> reference) { reference_ = std::move(reference); }
  uint64_t NowUs() const { return now_us_; }

  bool MouseInstalled() override { return !script_.no_mouse; }
  bool OpenGraphics() override {
    graphics_open_ = !script_.no_graphics;
    return graphics_open_;
  }
  void CloseGraphics() override { graphics_open_ = false; }
  // Both end the program with kScriptEndedExitCode once every command has been applied and the
  // last wait has passed.
  void Poll() override { Advance(kPollStepUs); }
  void Delay(uint32_t delay_ms) override { Advance(uint64_t{delay_ms} * 1000); }
  void Sound(uint16_t /*frequency_hz*/) override {}
  void NoSound() override {}
  uint64_t ElapsedMs() const override { return now_us_ / 1000; }
  // Set by the script's close command, as a window's close button would. While the screen is
  // shown, the poll or the delay that applies it ends at the command's time.
  bool CloseRequested() const override { return close_requested_; }
  void CycleReference() override {
    if (reference_ != nullptr) reference_->Cycle();
  }

 private:
  void Advance(uint64_t step_us);
  void Apply(const ReplayCommand& command);
  void WriteShot(const std::string& file) const;
  void WriteView(const std::string& file) const;
  void WriteDump(const std::string& file) const;

  Devices& devices_;
  ReplayScript script_;
  ReplayPictures pictures_;
  Dumper dumper_;
  std::unique_ptr<ReferenceView> reference_;
  uint64_t now_us_ = 0;
  size_t next_command_ = 0;
  bool graphics_open_ = false;
  bool close_requested_ = false;
};

}  // namespace maskedit
