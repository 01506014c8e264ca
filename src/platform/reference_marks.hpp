#pragma once

#include <cstdint>

namespace maskedit {

// What a pixel's mark says: whether the host may show a reference picture there instead of the
// pixel's colour, and by which view's measures. Any drawing over a pixel clears its mark, so a
// picture can never show through a window, the menu or the rubber band.
enum ReferenceMark : uint8_t {
  kNoMark = 0,
  // The inside of an empty cell of the grid view.
  kGridMark = 1,
  // An empty pixel of the true-size view.
  kTrueMark = 2,
};

// The measures by which a marked pixel finds its point of the mask, as the view that set the
// mark last left them.
struct ReferenceLayout {
  uint16_t mask_size_x = 0;
  uint16_t mask_size_y = 0;
  uint16_t raster_x = 0;
  uint16_t raster_y = 0;
  // The grid view's cell, lines included.
  uint16_t cell_width_px = 0;
  uint16_t cell_height_px = 0;
  // Where the true-size view put the mask's top-left corner.
  int true_left_px = 0;
  int true_top_px = 0;

  bool operator==(const ReferenceLayout&) const = default;
};

}  // namespace maskedit
