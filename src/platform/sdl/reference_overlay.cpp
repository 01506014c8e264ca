#include "platform/sdl/reference_overlay.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

namespace maskedit {
namespace {

void StoreValue(uint8_t* destination, uint32_t value, int bytes) {
  const int skip = std::endian::native == std::endian::little ? 0 : 4 - bytes;
  std::memcpy(destination, reinterpret_cast<const uint8_t*>(&value) + skip,
              static_cast<size_t>(bytes));
}

}  // namespace

void OverlayMarked(const uint8_t* marks, const ReferenceSurfaceLayers& layers,
                   const PixelRect& rect, const ViewTransform& view, const PixelTarget& target) {
  const PixelRect clipped = rect.ClippedToScreen();
  if (clipped.Empty()) return;
  const int scale = view.scale;
  const int bytes = target.bytes_per_pixel;
  for (int y = clipped.y1; y <= clipped.y2; ++y) {
    const uint8_t* mark_row = marks + static_cast<size_t>(y) * kScreenWidth;
    // Rows without a mark in the rectangle are passed at the speed of a search.
    const uint8_t* first = std::find_if(mark_row + clipped.x1, mark_row + clipped.x2 + 1,
                                        [](uint8_t mark) { return mark != kNoMark; });
    if (first == mark_row + clipped.x2 + 1) continue;
    const int window_y1 = std::max(0, view.offset_y + y * scale);
    const int window_y2 = std::min(target.height_px - 1, view.offset_y + (y + 1) * scale - 1);
    if (window_y2 < window_y1) continue;
    uint8_t* row = target.pixels + static_cast<ptrdiff_t>(window_y1) * target.pitch_bytes;
    int written_x1 = target.width_px;
    int written_x2 = -1;
    for (int x = static_cast<int>(first - mark_row); x <= clipped.x2; ++x) {
      const uint8_t mark = mark_row[x];
      if (mark == kNoMark) continue;
      const size_t at = static_cast<size_t>(y) * kScreenWidth + static_cast<size_t>(x);
      const uint32_t value = mark == kTrueMark ? layers.true_size[at] : layers.grid[at];
      const int window_x1 = std::max(0, view.offset_x + x * scale);
      const int window_x2 = std::min(target.width_px - 1, view.offset_x + (x + 1) * scale - 1);
      if (bytes == 4) {
        auto* out = reinterpret_cast<uint32_t*>(row) + window_x1;
        for (int wx = window_x1; wx <= window_x2; ++wx) *out++ = value;
      } else {
        for (int wx = window_x1; wx <= window_x2; ++wx) StoreValue(row + wx * bytes, value, bytes);
      }
      written_x1 = std::min(written_x1, window_x1);
      written_x2 = std::max(written_x2, window_x2);
    }
    // The other window rows of this screen row are copies of its first.
    if (written_x2 < written_x1) continue;
    const auto span_bytes = static_cast<size_t>((written_x2 - written_x1 + 1) * bytes);
    for (int wy = window_y1 + 1; wy <= window_y2; ++wy) {
      std::memcpy(
          target.pixels + static_cast<ptrdiff_t>(wy) * target.pitch_bytes + written_x1 * bytes,
          row + written_x1 * bytes, span_bytes);
    }
  }
}

}  // namespace maskedit
