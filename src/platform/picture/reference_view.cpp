/*
 * Precomputes the colours a reference picture gives the screen and lays them over the palette
 * image. ComposeView asks Prepare for current layers, then takes each pixel from a layer or the
 * palette by its mark. Cycle only switches the mode; the next Prepare notices and rebuilds.
 */
#include "platform/picture/reference_view.hpp"

#include "platform/picture/reference_sampling.hpp"

namespace maskedit {

ReferenceMode NextReferenceMode(ReferenceMode mode) {
  switch (mode) {
    case ReferenceMode::kDimmed:
      return ReferenceMode::kFull;
    case ReferenceMode::kFull:
      return ReferenceMode::kHidden;
    case ReferenceMode::kHidden:
      return ReferenceMode::kDimmed;
  }
  return ReferenceMode::kDimmed;
}

ReferenceView::ReferenceView(Picture picture, int dim_percent)
    : picture_(std::move(picture)), dim_percent_(dim_percent) {}

bool ReferenceView::Prepare(const ReferenceLayout& layout) {
  if (prepared_ && layout == layout_ && mode_ == prepared_mode_) return false;
  prepared_ = true;
  layout_ = layout;
  prepared_mode_ = mode_;
  const int kept_percent = mode_ == ReferenceMode::kFull ? 100 : 100 - dim_percent_;
  // Integer division rounds down: with 60 percent dimming 40 is kept, so 200 becomes 80 and 255
  // becomes 102.
  const auto dim = [kept_percent](uint8_t value) {
    return static_cast<uint8_t>(value * kept_percent / 100);
  };
  for (const uint8_t mark : {kGridMark, kTrueMark}) {
    Layer& layer = layers_[mark == kTrueMark ? 1 : 0];
    layer.assign(size_t{kScreenWidth} * kScreenHeight, Rgb{0, 0, 0});
    // An empty picture has no pixel to sample, so its layer stays black.
    if (picture_.width == 0 || picture_.height == 0) continue;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        // Worked out for marked and unmarked positions alike, so marks can change under one layout
        // without a rebuild; PicturePixelAt clamps points outside the mask to its edge.
        const std::optional<MaskPoint> point = MaskPointAt(layout, mark, x, y);
        if (!point) continue;
        const MaskPoint pixel = PicturePixelAt(picture_, layout, *point);
        const uint8_t* rgb =
            &picture_.rgb[(static_cast<size_t>(pixel.y) * static_cast<size_t>(picture_.width) +
                           static_cast<size_t>(pixel.x)) *
                          3];
        layer[static_cast<size_t>(y * kScreenWidth + x)] =
            Rgb{dim(rgb[0]), dim(rgb[1]), dim(rgb[2])};
      }
    }
  }
  return true;
}

std::vector<Rgb> ComposeView(const Framebuffer& screen, const MouseDriver& mouse,
                             ReferenceView* reference) {
  const auto& indices = screen.Pixels();
  std::vector<uint8_t> shown(indices.begin(), indices.end());
  ComposePointer(mouse, shown.data());
  std::vector<uint8_t> marks(screen.Marks().begin(), screen.Marks().end());
  // With the marks under the pointer cleared, those pixels take the palette branch below and the
  // pointer stays on top.
  ClearPointerMarks(mouse, marks.data());
  const bool picture = reference != nullptr && reference->Shown();
  if (picture) reference->Prepare(screen.Layout());
  std::vector<Rgb> view(shown.size());
  for (size_t i = 0; i < shown.size(); ++i) {
    view[i] = picture && marks[i] != kNoMark ? reference->At(marks[i], i) : kPalette[shown[i] & 15];
  }
  return view;
}

}  // namespace maskedit
