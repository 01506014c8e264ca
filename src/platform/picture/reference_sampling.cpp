#include "platform/picture/reference_sampling.hpp"

#include <algorithm>
#include <cstdint>

namespace maskedit {
namespace {

// The part `part` (from 0) of `parts` equal parts of `whole` units that holds the middle of it.
int NearestUnit(int part, int parts, int whole) {
  return static_cast<int>((int64_t{2} * part + 1) * whole / (int64_t{2} * parts));
}

}  // namespace

std::optional<MaskPoint> MaskPointAt(const ReferenceLayout& layout, uint8_t mark, int x, int y) {
  if (mark == kTrueMark) return MaskPoint{x - layout.true_left_px, y - layout.true_top_px};
  if (mark != kGridMark || layout.cell_width_px < 2 || layout.cell_height_px < 2) {
    return std::nullopt;
  }
  const int width = layout.cell_width_px;
  const int height = layout.cell_height_px;
  const int inside_x = x % width - 1;
  const int inside_y = y % height - 1;
  // A line pixel is never marked; one that is has nothing to show.
  if (inside_x < 0 || inside_y < 0) return std::nullopt;
  return MaskPoint{
      (x / width) * layout.raster_x + NearestUnit(inside_x, width - 1, layout.raster_x),
      (y / height) * layout.raster_y + NearestUnit(inside_y, height - 1, layout.raster_y)};
}

MaskPoint PicturePixelAt(const Picture& picture, const ReferenceLayout& layout, MaskPoint point) {
  const int size_x = std::max<int>(layout.mask_size_x, 1);
  const int size_y = std::max<int>(layout.mask_size_y, 1);
  const int x = NearestUnit(std::clamp(point.x, 0, size_x - 1), size_x, picture.width);
  const int y = NearestUnit(std::clamp(point.y, 0, size_y - 1), size_y, picture.height);
  return MaskPoint{x, y};
}

}  // namespace maskedit
