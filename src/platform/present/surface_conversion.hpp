#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/framebuffer.hpp"
#include "platform/packed_marks.hpp"
#include "platform/present/window_scaling.hpp"

namespace maskedit {

// The window's pixel value of each of the 16 colours, in the window surface's own format.
using ColourTable = std::array<uint32_t, 16>;

// A block of pixels the conversion writes into: the window surface, or any buffer laid out alike.
struct PixelTarget {
  uint8_t* pixels;
  int pitch_bytes;
  int width_px;
  int height_px;
  // 1 to 4; the pixel values are stored in the machine's byte order.
  int bytes_per_pixel;
};

// A rectangle of window pixels, as the window system takes it: corner and size.
struct WindowRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

// How rows of 32-bit pixels are converted: by plain code, which every processor runs, or with
// the vector instructions of the processor (each path converts exactly as the plain one does).
enum class ConversionPath { kPortable, kSsse3, kAvx2 };

// The fastest path this processor runs, found once.
ConversionPath FastestConversionPath();
// Whether this processor runs `path`.
bool ProcessorRuns(ConversionPath path);

// A picture shown in place of the screen's colours where the screen is marked: for each pixel
// from the first on, row after row of 640 (the whole screen, as ConvertRect takes it), its mark
// (a set bit of the packed marks where the picture shows, from bit `first_mark` on) and the
// picture's pixel value in the target's format. Both null where no picture is shown.
struct PictureOverlay {
  const uint64_t* marks = nullptr;
  const uint32_t* values = nullptr;
  size_t first_mark = 0;

  bool Shown() const { return marks != nullptr; }
  // The same overlay from `pixels` pixels further on.
  PictureOverlay From(size_t pixels) const {
    return Shown() ? PictureOverlay{marks, values + pixels, first_mark + pixels} : PictureOverlay{};
  }
  // Whether `pixel` is marked.
  bool Marked(size_t pixel) const {
    const size_t at = first_mark + pixel;
    return (marks[at / kMarkWordBits] >> (at % kMarkWordBits) & 1) != 0;
  }
  // The marks of `count` pixels (1 to 32) from `pixel` on, the first in bit 0.
  uint32_t MarksAt(size_t pixel, int count) const {
    return MarkBitsAt(marks, first_mark + pixel, count);
  }
};

// Converts the screen rectangle `rect` of `indices` (640 by 480 colour indices) into the target
// through `view`, each pixel becoming a scale by scale square; whatever falls outside the target
// is cut off. With an overlay, a marked pixel's square shows the overlay's value instead. Returns
// the window pixels written (w or h is 0 when none were). Pixels of fewer than 4 bytes always
// take the plain path.
WindowRect ConvertRect(const uint8_t* indices, const PixelRect& rect, const ColourTable& colours,
                       const ViewTransform& view, const PixelTarget& target,
                       ConversionPath path = FastestConversionPath(),
                       const PictureOverlay* overlay = nullptr);

}  // namespace maskedit
