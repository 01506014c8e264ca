#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "platform/reference_marks.hpp"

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
  bool operator==(const PixelRect&) const = default;
  // Grows this rectangle to cover `other` as well.
  void Unite(const PixelRect& other) {
    if (other.Empty()) return;
    if (Empty()) {
      *this = other;
      return;
    }
    x1 = std::min(x1, other.x1);
    y1 = std::min(y1, other.y1);
    x2 = std::max(x2, other.x2);
    y2 = std::max(y2, other.y2);
  }
  // This rectangle cut to the screen.
  PixelRect ClippedToScreen() const;
};

// The 640 by 480 screen as one byte a pixel, each byte a colour index 0..15. It remembers the
// bounding box of everything written since the host last took it, so that a host presents only
// what changed. Beside the pixels it keeps a mark for each (a ReferenceMark): where a view left
// a mark, a host may show a reference picture; every write of a pixel clears its mark.
class Framebuffer {
 public:
  Framebuffer() {
    pixels_.fill(0);
    marks_.fill(kNoMark);
    marked_rows_.fill(false);
  }

  uint8_t At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * kScreenWidth + x)]; }
  // Direct writes must stay on the screen, clear the marks of what they write (ClearMarks) and be
  // followed by MarkDirty.
  uint8_t* MutableRow(int y) { return &pixels_[static_cast<std::size_t>(y * kScreenWidth)]; }
  const uint8_t* Row(int y) const { return &pixels_[static_cast<std::size_t>(y * kScreenWidth)]; }
  const std::array<uint8_t, kScreenWidth * kScreenHeight>& Pixels() const { return pixels_; }

  // Sets the pixel when it lies on the screen; anything else is dropped.
  void Plot(int x, int y, uint8_t colour) {
    if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return;
    pixels_[static_cast<std::size_t>(y * kScreenWidth + x)] = colour;
    if (marked_rows_[static_cast<std::size_t>(y)]) {
      marks_[static_cast<std::size_t>(y * kScreenWidth + x)] = kNoMark;
    }
    MarkDirty({x, y, x, y});
  }
  // Sets pixels x1..x2 of row y (both included), cut to the screen.
  void FillSpan(int y, int x1, int x2, uint8_t colour);
  // Sets x1..x2 by y1..y2 (both included), cut to the screen.
  void FillRect(int x1, int y1, int x2, int y2, uint8_t colour);
  void Fill(uint8_t colour);

  uint8_t MarkAt(int x, int y) const {
    return marks_[static_cast<std::size_t>(y * kScreenWidth + x)];
  }
  const uint8_t* MarkRow(int y) const {
    return &marks_[static_cast<std::size_t>(y * kScreenWidth)];
  }
  const std::array<uint8_t, kScreenWidth * kScreenHeight>& Marks() const { return marks_; }
  // Clears the marks of pixels x1..x2 of row y (on screen, x1 <= x2); rows never marked cost
  // nothing.
  void ClearMarks(int y, int x1, int x2) {
    if (!marked_rows_[static_cast<std::size_t>(y)]) return;
    std::memset(&marks_[static_cast<std::size_t>(y * kScreenWidth + x1)], kNoMark,
                static_cast<std::size_t>(x2 - x1 + 1));
    if (x1 == 0 && x2 == kScreenWidth - 1) marked_rows_[static_cast<std::size_t>(y)] = false;
  }
  // Sets the pixels of row y from x on to `colour` wherever `where` holds 0xFF (on screen), and
  // clears their marks; the dirty area is the caller's to widen.
  void PaintWhere(int y, int x, std::span<const uint8_t> where, uint8_t colour);
  // The same for the eight pixels x..x+7 of row y (on screen), `where` holding their bytes in
  // memory order: one word a row for the glyphs of text.
  void PaintEightWhere(int y, int x, uint64_t where, uint8_t colour) {
    const auto at = static_cast<std::size_t>(y * kScreenWidth + x);
    uint64_t pixels = 0;
    std::memcpy(&pixels, &pixels_[at], sizeof pixels);
    pixels = (pixels & ~where) | ((colour * uint64_t{0x0101010101010101}) & where);
    std::memcpy(&pixels_[at], &pixels, sizeof pixels);
    if (!marked_rows_[static_cast<std::size_t>(y)]) return;
    uint64_t marks = 0;
    std::memcpy(&marks, &marks_[at], sizeof marks);
    marks &= ~where;
    std::memcpy(&marks_[at], &marks, sizeof marks);
  }
  // Sets the marks of row y from x on to `marks`, cut to the screen; the pixels stay as they are.
  void SetMarks(int x, int y, std::span<const uint8_t> marks);
  // Marks x1..x2 by y1..y2 (both included, cut to the screen) with `mark`.
  void MarkRect(int x1, int y1, int x2, int y2, ReferenceMark mark);
  // The measures the marks were set by; a view that sets marks sets these first.
  void SetReferenceLayout(const ReferenceLayout& layout) { layout_ = layout; }
  const ReferenceLayout& Layout() const { return layout_; }

  // The changed area since the last call, and forgets it.
  PixelRect TakeDirty();
  bool HasDirty() const { return !dirty_.Empty(); }
  // The changed area since the last TakeDirty, kept.
  const PixelRect& Dirty() const { return dirty_; }
  void MarkDirty(const PixelRect& rect) {
    dirty_.Unite(rect);
    ++writes_;
  }
  // Changes with every write, so that a drawer can tell that nothing else drew since it last did.
  uint64_t Writes() const { return writes_; }

 private:
  std::array<uint8_t, kScreenWidth * kScreenHeight> pixels_{};
  std::array<uint8_t, kScreenWidth * kScreenHeight> marks_{};
  // Rows that may hold a mark: drawing elsewhere need not clear any.
  std::array<bool, kScreenHeight> marked_rows_{};
  ReferenceLayout layout_;
  PixelRect dirty_;
  uint64_t writes_ = 0;
};

}  // namespace maskedit
