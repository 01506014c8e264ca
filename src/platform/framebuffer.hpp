#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace maskedit {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

// A rectangle of pixels, both corners included.
struct PixelRect {
  int x1 = 0;
  int y1 = 0;
  int x2 = -1;
  int y2 = -1;

  bool Empty() const { return x2 < x1 || y2 < y1; }
  // Grows this rectangle to cover `other` as well.
  void Unite(const PixelRect& other);
  // This rectangle cut to the screen.
  PixelRect ClippedToScreen() const;
};

// The 640 by 480 screen as one byte a pixel, each byte a colour index 0..15. It remembers the
// bounding box of everything written since the host last took it, so that a host presents only
// what changed.
class Framebuffer {
 public:
  Framebuffer() { pixels_.fill(0); }

  uint8_t At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * kScreenWidth + x)]; }
  // Direct writes must stay on the screen and be followed by MarkDirty.
  uint8_t* MutableRow(int y) { return &pixels_[static_cast<std::size_t>(y * kScreenWidth)]; }
  const uint8_t* Row(int y) const { return &pixels_[static_cast<std::size_t>(y * kScreenWidth)]; }
  const std::array<uint8_t, kScreenWidth * kScreenHeight>& Pixels() const { return pixels_; }

  // Sets the pixel when it lies on the screen; anything else is dropped.
  void Plot(int x, int y, uint8_t colour) {
    if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return;
    pixels_[static_cast<std::size_t>(y * kScreenWidth + x)] = colour;
    MarkDirty({x, y, x, y});
  }
  // Sets pixels x1..x2 of row y (both included), cut to the screen.
  void FillSpan(int y, int x1, int x2, uint8_t colour);
  // Sets x1..x2 by y1..y2 (both included), cut to the screen.
  void FillRect(int x1, int y1, int x2, int y2, uint8_t colour);
  void Fill(uint8_t colour);

  // The changed area since the last call, and forgets it.
  PixelRect TakeDirty();
  bool HasDirty() const { return !dirty_.Empty(); }
  void MarkDirty(const PixelRect& rect) {
    dirty_.Unite(rect);
    ++writes_;
  }
  // Changes with every write, so that a drawer can tell that nothing else drew since it last did.
  uint64_t Writes() const { return writes_; }

 private:
  std::array<uint8_t, kScreenWidth * kScreenHeight> pixels_{};
  PixelRect dirty_;
  uint64_t writes_ = 0;
};

}  // namespace maskedit
