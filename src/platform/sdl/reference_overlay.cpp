#include "platform/sdl/reference_overlay.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace maskedit {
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
  const PictureOverlay overlay{marks_.data(), layer_.data()};
  return ConvertRect(indices, rect, colours, view, target, FastestConversionPath(), &overlay);
}

}  // namespace maskedit
