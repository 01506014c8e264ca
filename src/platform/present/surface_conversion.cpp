#include "platform/present/surface_conversion.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/present/vector_lookup.hpp"

namespace maskedit {
namespace {

// Screen pixels a row needs for the vector lookup: shorter spans, such as the pointer's, are not
// worth setting its tables up for.
constexpr int kShortestVectorSpan = 64;

// Stores the low kBytes bytes of a pixel value the way the surface keeps them.
template <int kBytes>
void StorePixel(uint8_t* destination, uint32_t value) {
  constexpr int kSkip = std::endian::native == std::endian::little ? 0 : 4 - kBytes;
  std::memcpy(destination, reinterpret_cast<const uint8_t*>(&value) + kSkip, kBytes);
}

uint32_t ValueOf(const uint8_t* source, int screen_x, const ColourTable& colours,
                 PictureOverlay overlay) {
  if (overlay.Shown() && overlay.Marked(static_cast<size_t>(screen_x))) {
    return overlay.values[screen_x];
  }
  return colours[source[screen_x] & 15];
}

// Writes window pixels x_first..x_last (both included) of one row from the screen row `source`.
// The overlay is taken by value, so that the stores into the row cannot be taken to change it.
template <int kBytes>
void ConvertSpan(const uint8_t* source, const ColourTable& colours, PictureOverlay overlay,
                 const ViewTransform& view, int x_first, int x_last, uint8_t* row) {
  uint8_t* out = row + x_first * kBytes;
  if (view.scale == 1) {
    for (int x = x_first; x <= x_last; ++x, out += kBytes) {
      StorePixel<kBytes>(out, ValueOf(source, x - view.offset_x, colours, overlay));
    }
    return;
  }
  // Block by block: each screen pixel fills up to `scale` window pixels, fewer at a cut edge.
  int screen_x = (x_first - view.offset_x) / view.scale;
  for (int x = x_first; x <= x_last; ++screen_x) {
    const int block_last = std::min(x_last, view.offset_x + (screen_x + 1) * view.scale - 1);
    const uint32_t value = ValueOf(source, screen_x, colours, overlay);
    for (; x <= block_last; ++x, out += kBytes) StorePixel<kBytes>(out, value);
  }
}

// One row of 32-bit pixels with the processor's vector lookup: the whole scaled pixels in the
// middle, and whatever it leaves (a cut scaled pixel at either end, a short tail) plainly.
void ConvertSpanVector(ConversionPath path, const uint8_t* source, const ColourTable& colours,
                       const ColourPlanes& planes, const PictureOverlay& overlay,
                       const ViewTransform& view, int x_first, int x_last, uint8_t* row) {
  const int scale = view.scale;
  const int cut = (x_first - view.offset_x) % scale;
  const int whole_x = cut == 0 ? x_first : x_first + scale - cut;
  const int blocks = (x_last + 1 - whole_x) / scale;
  const int first_screen_x = (whole_x - view.offset_x) / scale;
  const PictureOverlay from_overlay = overlay.From(static_cast<size_t>(first_screen_x));
  uint8_t* to = row + static_cast<ptrdiff_t>(whole_x) * 4;
  int done = 0;
  if (blocks >= kShortestVectorSpan) {
    const uint8_t* from = source + first_screen_x;
    done = path == ConversionPath::kAvx2
               ? LookupRowAvx2(from, blocks, scale, planes, from_overlay, to)
               : LookupRowSsse3(from, blocks, scale, planes, from_overlay, to);
  }
  if (done == 0) {
    ConvertSpan<4>(source, colours, overlay, view, x_first, x_last, row);
    return;
  }
  if (whole_x > x_first) ConvertSpan<4>(source, colours, overlay, view, x_first, whole_x - 1, row);
  const int after = whole_x + done * scale;
  if (after <= x_last) ConvertSpan<4>(source, colours, overlay, view, after, x_last, row);
}

template <int kBytes>
WindowRect ConvertRectAs(const uint8_t* indices, const PixelRect& rect, const ColourTable& colours,
                         const ViewTransform& view, const PixelTarget& target, ConversionPath path,
                         const PictureOverlay* overlay) {
  const int x_first = std::max(0, view.offset_x + rect.x1 * view.scale);
  const int x_last = std::min(target.width_px - 1, view.offset_x + (rect.x2 + 1) * view.scale - 1);
  const int y_first = std::max(0, view.offset_y + rect.y1 * view.scale);
  const int y_last = std::min(target.height_px - 1, view.offset_y + (rect.y2 + 1) * view.scale - 1);
  if (x_last < x_first || y_last < y_first) return WindowRect{};
  const auto span_bytes = static_cast<size_t>((x_last - x_first + 1) * kBytes);
  const bool vector = kBytes == 4 && path != ConversionPath::kPortable &&
                      rect.x2 - rect.x1 + 1 >= kShortestVectorSpan;
  const ColourPlanes planes = vector ? ColourPlanesOf(colours) : ColourPlanes{};
  const uint8_t* previous_row = nullptr;
  for (int y = y_first; y <= y_last; ++y) {
    uint8_t* row = target.pixels + static_cast<ptrdiff_t>(y) * target.pitch_bytes;
    // The other rows of a scaled screen row are copies of its first.
    if (previous_row != nullptr && (y - view.offset_y) % view.scale != 0) {
      std::memcpy(row + x_first * kBytes, previous_row + x_first * kBytes, span_bytes);
    } else {
      const auto row_at = static_cast<size_t>((y - view.offset_y) / view.scale * kScreenWidth);
      const uint8_t* source = indices + row_at;
      const PictureOverlay overlay_row =
          overlay != nullptr ? overlay->From(row_at) : PictureOverlay{};
      if (vector) {
        ConvertSpanVector(path, source, colours, planes, overlay_row, view, x_first, x_last, row);
      } else {
        ConvertSpan<kBytes>(source, colours, overlay_row, view, x_first, x_last, row);
      }
    }
    previous_row = row;
  }
  return WindowRect{x_first, y_first, x_last - x_first + 1, y_last - y_first + 1};
}

}  // namespace

bool ProcessorRuns(ConversionPath path) {
  switch (path) {
    case ConversionPath::kPortable:
      return true;
    case ConversionPath::kSsse3:
      return ProcessorHasSsse3();
    case ConversionPath::kAvx2:
      return ProcessorHasAvx2();
  }
  return false;
}

ConversionPath FastestConversionPath() {
  static const ConversionPath fastest = ProcessorRuns(ConversionPath::kAvx2) ? ConversionPath::kAvx2
                                        : ProcessorRuns(ConversionPath::kSsse3)
                                            ? ConversionPath::kSsse3
                                            : ConversionPath::kPortable;
  return fastest;
}

WindowRect ConvertRect(const uint8_t* indices, const PixelRect& rect, const ColourTable& colours,
                       const ViewTransform& view, const PixelTarget& target, ConversionPath path,
                       const PictureOverlay* overlay) {
  const PixelRect clipped = rect.ClippedToScreen();
  if (clipped.Empty()) return WindowRect{};
  // A path the processor lacks would stop the program on an illegal instruction.
  if (!ProcessorRuns(path)) path = ConversionPath::kPortable;
  switch (target.bytes_per_pixel) {
    case 1:
      return ConvertRectAs<1>(indices, clipped, colours, view, target, path, overlay);
    case 2:
      return ConvertRectAs<2>(indices, clipped, colours, view, target, path, overlay);
    case 3:
      return ConvertRectAs<3>(indices, clipped, colours, view, target, path, overlay);
    case 4:
      return ConvertRectAs<4>(indices, clipped, colours, view, target, path, overlay);
    default:
      return WindowRect{};
  }
}

}  // namespace maskedit
