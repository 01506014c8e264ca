#pragma once

#include <optional>

#include "platform/picture/picture.hpp"
#include "platform/reference_marks.hpp"

namespace maskedit {

// A point of the mask at its true size, in size units from its top-left corner.
struct MaskPoint {
  int x = 0;
  int y = 0;
};

// The point of the mask a marked screen pixel shows; nothing for an unmarked one. In the true-size
// view a pixel is its own point. In the grid view a cell stands for raster_x by raster_y units
// and its inside spreads them over its pixels, nearest unit first: inside pixel i (from 0) of a
// cell of w pixels, lines included, shows unit floor((2 i + 1) raster / (2 (w - 1))) of the cell.
std::optional<MaskPoint> MaskPointAt(const ReferenceLayout& layout, uint8_t mark, int x, int y);

// The picture's pixel that stands for a point of the mask: the picture is scaled to the mask's
// size by its nearest pixel, unit u of a size of s showing pixel floor((2 u + 1) width / (2 s)).
MaskPoint PicturePixelAt(const Picture& picture, const ReferenceLayout& layout, MaskPoint point);

}  // namespace maskedit
