#include "platform/sdl/reference_overlay.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/vector_clones.hpp"

namespace maskedit {
namespace {

void StoreValue(uint8_t* destination, uint32_t value, int bytes) {
  const int skip = std::endian::native == std::endian::little ? 0 : 4 - bytes;
  std::memcpy(destination, reinterpret_cast<const uint8_t*>(&value) + skip,
              static_cast<size_t>(bytes));
}

// Sets out[i] to layer[i] wherever marks[i] is set.
MASKEDIT_VECTOR_CLONES uint8_t BlendRow(uint32_t* __restrict out, const uint32_t* __restrict layer,
                                        const uint8_t* __restrict marks, size_t count) {
  uint8_t any = 0;
  for (size_t i = 0; i < count; ++i) {
    const uint32_t keep = marks[i] == kNoMark ? ~0u : 0u;
    out[i] = (out[i] & keep) | (layer[i] & ~keep);
    any |= marks[i];
  }
  return any;
}

// The same with each screen pixel `scale` window pixels wide.
MASKEDIT_VECTOR_CLONES uint8_t BlendRowScaled(uint32_t* __restrict out,
                                              const uint32_t* __restrict layer,
                                              const uint8_t* __restrict marks, size_t count,
                                              int scale) {
  uint8_t any = 0;
  if (scale == 2) {
    for (size_t i = 0; i < count; ++i) {
      const uint32_t keep = marks[i] == kNoMark ? ~0u : 0u;
      out[2 * i] = (out[2 * i] & keep) | (layer[i] & ~keep);
      out[2 * i + 1] = (out[2 * i + 1] & keep) | (layer[i] & ~keep);
      any |= marks[i];
    }
    return any;
  }
  const auto step = static_cast<size_t>(scale);
  for (size_t i = 0; i < count; ++i) {
    if (marks[i] == kNoMark) continue;
    std::fill_n(out + i * step, step, layer[i]);
    any = 1;
  }
  return any;
}

}  // namespace

ReferenceOverlay::ReferenceOverlay() : layer_(size_t{kScreenWidth} * kScreenHeight) {}

void ReferenceOverlay::MapLayers(const ReferenceView& view, const ReferenceLayout& layout,
                                 const MapColour& map) {
  // The true-size view leaves no cell measures; the marks on screen are all of the view that
  // left the layout, since a view clears the screen before it marks.
  const ReferenceView::Layer& layer =
      view.LayerOf(layout.cell_width_px == 0 ? kTrueMark : kGridMark);
  std::transform(layer.begin(), layer.end(), layer_.begin(), map);
}

void ReferenceOverlay::TakeMarks(const Framebuffer& screen, const MouseDriver& mouse,
                                 const PixelRect& dirty, bool everything,
                                 std::vector<PixelRect>& rects) {
  const auto take_row = [&](int y) {
    const size_t at = static_cast<size_t>(y) * kScreenWidth;
    std::memcpy(&marks_[at], screen.MarkRow(y), kScreenWidth);
  };
  if (everything) {
    marks_ = screen.Marks();
  } else {
    if (!dirty.Empty()) {
      const auto width = static_cast<size_t>(dirty.x2 - dirty.x1 + 1);
      for (int y = dirty.y1; y <= dirty.y2; ++y) {
        const size_t at = static_cast<size_t>(y) * kScreenWidth + static_cast<size_t>(dirty.x1);
        if (std::memcmp(&marks_[at], screen.MarkRow(y) + dirty.x1, width) == 0) continue;
        rects.push_back(PixelRect{dirty.x1, y, dirty.x2, y});
        take_row(y);
      }
    }
    // Where the pointer was, the marks show again.
    if (!pointer_.Empty()) {
      for (int y = pointer_.y1; y <= pointer_.y2; ++y) take_row(y);
    }
  }
  ClearPointerMarks(mouse, marks_.data());
  pointer_ = mouse.PointerShown() ? PointerRect(mouse) : PixelRect{};
}

WindowRect ReferenceOverlay::Convert(const uint8_t* indices, const PixelRect& rect,
                                     const ColourTable& colours, const ViewTransform& view,
                                     const PixelTarget& target) const {
  const PixelRect clipped = rect.ClippedToScreen();
  WindowRect written;
  for (int y = clipped.y1; y <= clipped.y2; ++y) {
    const WindowRect row =
        ConvertRect(indices, PixelRect{clipped.x1, y, clipped.x2, y}, colours, view, target);
    if (row.w == 0 || row.h == 0) continue;
    OverlayRow(y, clipped, view, target);
    if (written.w == 0) written = row;
    written.h = row.y + row.h - written.y;
  }
  return written;
}

void ReferenceOverlay::OverlayRow(int y, const PixelRect& rect, const ViewTransform& view,
                                  const PixelTarget& target) const {
  const int scale = view.scale;
  const int bytes = target.bytes_per_pixel;
  const int window_x1 = std::max(0, view.offset_x + rect.x1 * scale);
  const int window_x2 = std::min(target.width_px - 1, view.offset_x + (rect.x2 + 1) * scale - 1);
  const int window_y1 = std::max(0, view.offset_y + y * scale);
  const int window_y2 = std::min(target.height_px - 1, view.offset_y + (y + 1) * scale - 1);
  if (window_x2 < window_x1 || window_y2 < window_y1) return;
  const size_t row_at = static_cast<size_t>(y) * kScreenWidth;
  const uint8_t* mark_row = marks_.data() + row_at;
  const uint32_t* layer = layer_.data() + row_at;
  uint8_t* row = target.pixels + static_cast<ptrdiff_t>(window_y1) * target.pitch_bytes;
  // Whole screen pixels on a 4-byte surface go the fast way; a pixel cut by the window's edge
  // and other surfaces go pixel by pixel.
  const int first_x = (window_x1 - view.offset_x + scale - 1) / scale;
  const int last_x = (window_x2 + 1 - view.offset_x) / scale - 1;
  // Rows of 32-bit pixels lie aligned on every real surface; any other row takes the plain way.
  const bool fast =
      bytes == 4 && first_x <= last_x && reinterpret_cast<uintptr_t>(row) % alignof(uint32_t) == 0;
  uint8_t any = 0;
  if (fast) {
    auto* out = reinterpret_cast<uint32_t*>(row) + view.offset_x + first_x * scale;
    const auto count = static_cast<size_t>(last_x - first_x + 1);
    any = scale == 1 ? BlendRow(out, layer + first_x, mark_row + first_x, count)
                     : BlendRowScaled(out, layer + first_x, mark_row + first_x, count, scale);
  }
  for (int window_x = window_x1; window_x <= window_x2; ++window_x) {
    const int x = (window_x - view.offset_x) / scale;
    if (fast && x >= first_x && x <= last_x) {
      window_x = view.offset_x + (last_x + 1) * scale - 1;
      continue;
    }
    if (mark_row[x] == kNoMark) continue;
    StoreValue(row + window_x * bytes, layer[x], bytes);
    any = 1;
  }
  // The other window rows of this screen row are copies of its first.
  if (any == 0) return;
  const auto span_bytes = static_cast<size_t>((window_x2 - window_x1 + 1) * bytes);
  for (int wy = window_y1 + 1; wy <= window_y2; ++wy) {
    std::memcpy(target.pixels + static_cast<ptrdiff_t>(wy) * target.pitch_bytes + window_x1 * bytes,
                row + window_x1 * bytes, span_bytes);
  }
}

}  // namespace maskedit
