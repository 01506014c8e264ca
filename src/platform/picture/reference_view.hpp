#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/framebuffer.hpp"
#include "platform/mouse_driver.hpp"
#include "platform/palette.hpp"
#include "platform/picture/picture.hpp"

namespace maskedit {

// How the reference picture shows: dimmed, so that the grid lines stay legible, at full
// brightness, or not at all. Each press of its key takes the next.
enum class ReferenceMode : uint8_t { kDimmed, kFull, kHidden };
ReferenceMode NextReferenceMode(ReferenceMode mode);

// How much darker the dimmed picture is unless told otherwise, in percent.
inline constexpr int kDefaultReferenceDimPercent = 60;

// A reference picture as a host shows it under the marked pixels of the screen. For each kind of
// mark it keeps the colour every screen pixel would show, worked out again only when the marks'
// layout or the mode changes.
class ReferenceView {
 public:
  using Layer = std::vector<Rgb>;

  ReferenceView(Picture picture, int dim_percent);

  ReferenceMode Mode() const { return mode_; }
  bool Shown() const { return mode_ != ReferenceMode::kHidden; }
  void Cycle() { mode_ = NextReferenceMode(mode_); }
  // Brings the layers up to the layout; true when they changed.
  bool Prepare(const ReferenceLayout& layout);
  // The colour of screen pixel `index` (y * 640 + x) under `mark` (not kNoMark); Prepare first.
  Rgb At(uint8_t mark, size_t index) const { return layers_[mark == kTrueMark ? 1 : 0][index]; }
  const Layer& LayerOf(uint8_t mark) const { return layers_[mark == kTrueMark ? 1 : 0]; }

 private:
  Picture picture_;
  int dim_percent_;
  ReferenceMode mode_ = ReferenceMode::kDimmed;
  // The layout and mode the layers were made for; none yet at first.
  bool prepared_ = false;
  ReferenceLayout layout_;
  ReferenceMode prepared_mode_ = ReferenceMode::kDimmed;
  std::array<Layer, 2> layers_;
};

// The 640 by 480 screen as it is shown, in true colour, row by row: each pixel's palette colour,
// the reference picture's in the marked pixels while it shows (none without a reference), and
// the pointer, where it shows, over everything.
std::vector<Rgb> ComposeView(const Framebuffer& screen, const MouseDriver& mouse,
                             ReferenceView* reference);

}  // namespace maskedit
