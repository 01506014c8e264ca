#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/framebuffer.hpp"
#include "platform/mouse_driver.hpp"
#include "platform/packed_marks.hpp"
#include "platform/picture/reference_view.hpp"
#include "platform/present/surface_conversion.hpp"
#include "platform/present/window_scaling.hpp"

namespace maskedit {

// The reference picture as the window host lays it over the converted screen: its colours in the
// window surface's format, and the screen's marks as last shown, so that a mark that comes or
// goes where the colour stays (a black panel over an empty cell) is shown too.
class ReferenceOverlay {
 public:
  // A colour in the window surface's own format.
  using MapColour = std::function<uint32_t(Rgb)>;

  ReferenceOverlay();

  // Takes the picture's colours of every screen pixel under the marks of the view that left
  // `layout`.
  void MapLayers(const ReferenceView& view, const ReferenceLayout& layout, const MapColour& map);
  // Takes the screen's marks as they show now (the pointer's pixels never show the picture) and,
  // unless everything is shown again anyway, adds the rows within `dirty` whose marks changed
  // since the last present to `rects`. Only the dirty rows and the pointer's are looked at.
  void TakeMarks(const Framebuffer& screen, const MouseDriver& mouse, const PixelRect& dirty,
                 bool everything, std::vector<PixelRect>& rects);
  // Converts the screen rectangle `rect` of `indices` as ConvertRect does, each marked pixel
  // showing the picture's colour. Returns the window pixels written.
  WindowRect Convert(const uint8_t* indices, const PixelRect& rect, const ColourTable& colours,
                     const ViewTransform& view, const PixelTarget& target) const;

 private:
  std::vector<uint32_t> layer_;
  // The marks as shown, one bit a pixel (the layer says which view's they are), the pointer's
  // pixels cleared, and the pointer's place then.
  PackedMarks marks_{};
  PixelRect pointer_;
};

}  // namespace maskedit
