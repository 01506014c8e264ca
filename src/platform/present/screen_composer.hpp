#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/framebuffer.hpp"
#include "platform/mouse_driver.hpp"
#include "platform/present/row_difference.hpp"

namespace maskedit {

// Keeps the picture as last shown: the screen with the pointer drawn over it, like a hardware
// sprite, so that the framebuffer itself never holds the pointer. It works out what has to be
// shown again since the last time: the drawing that changed and the pointer's old and new place.
class ScreenComposer {
 public:
  ScreenComposer() { composed_.fill(0); }

  // Whether anything differs from what was last composed.
  bool NeedsUpdate(const Framebuffer& screen, const MouseDriver& mouse) const;
  // Brings the composed picture up to date and returns the screen rectangles that changed (they
  // may overlap; drawing that left pixels as they were is not among them). Takes the screen's dirty
  // area. With `everything` the whole screen is composed again and returned as one rectangle.
  std::vector<PixelRect> Update(Framebuffer& screen, const MouseDriver& mouse, bool everything);
  const uint8_t* Pixels() const { return composed_.data(); }

 private:
  struct PointerState {
    bool shown = false;
    PixelRect rect;
    PointerShape shape;
  };
  static PointerState PointerOf(const MouseDriver& mouse);
  static bool Same(const PointerState& a, const PointerState& b);
  // Whether the pointer shown last covers row y.
  bool PointerRow(int y) const;
  // The pixels of row y that decide its changed runs: those of `in_dirty` that differ from the
  // composed picture, and in the rows the pointer covers (whose columns are the bits of
  // `under_pointer`) not those under it, though they are added back when any other differs, so
  // that they never part two runs. All 0 when no pixel differs.
  RowBits DecidingPixels(const Framebuffer& screen, int y, const RowBits& in_dirty,
                         const RowBits& under_pointer) const;
  // The changed runs of row y from its deciding pixels, as first and last x; none lies wholly
  // under the pointer.
  void RunsOf(int y, const RowBits& pixels, std::vector<std::pair<int, int>>& runs) const;
  // Appends the rectangles of the dirty area whose pixels differ from the composed picture.
  void AddChanges(const Framebuffer& screen, const PixelRect& dirty,
                  std::vector<PixelRect>& changed) const;

  std::array<uint8_t, kScreenWidth * kScreenHeight> composed_{};
  PointerState shown_pointer_;
};

}  // namespace maskedit
