#include "platform/sdl/reference_overlay.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/present/mark_packing.hpp"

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
  const auto row = [this](int y) { return &marks_[static_cast<size_t>(y) * kMarkWordsPerRow]; };
  if (everything) {
    PackMarks(screen.Marks().data(), marks_.size(), marks_.data());
  } else {
    std::array<uint64_t, kMarkWordsPerRow> now{};
    if (!dirty.Empty()) {
      // Only the words that hold the dirty columns: the marks change nowhere else.
      const int first_word = dirty.x1 / kMarkWordBits;
      const int words = dirty.x2 / kMarkWordBits - first_word + 1;
      for (int y = dirty.y1; y <= dirty.y2; ++y) {
        PackMarks(screen.MarkRow(y) + first_word * kMarkWordBits, static_cast<size_t>(words),
                  now.data() + first_word);
        if (SameMarkBits(row(y), now.data(), dirty.x1, dirty.x2)) continue;
        rects.push_back(PixelRect{dirty.x1, y, dirty.x2, y});
        std::copy_n(now.data() + first_word, words, row(y) + first_word);
      }
    }
    // Where the pointer was, the marks show again.
    if (!pointer_.Empty()) {
      for (int y = pointer_.y1; y <= pointer_.y2; ++y) {
        PackMarks(screen.MarkRow(y), kMarkWordsPerRow, row(y));
      }
    }
  }
  ClearPointerMarks(mouse, marks_);
  pointer_ = mouse.PointerShown() ? PointerRect(mouse) : PixelRect{};
}

WindowRect ReferenceOverlay::Convert(const uint8_t* indices, const PixelRect& rect,
                                     const ColourTable& colours, const ViewTransform& view,
                                     const PixelTarget& target) const {
  const PictureOverlay overlay{marks_.data(), layer_.data()};
  return ConvertRect(indices, rect, colours, view, target, FastestConversionPath(), &overlay);
}

}  // namespace maskedit
