#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "platform/framebuffer.hpp"
#include "platform/packed_marks.hpp"
#include "platform/present/mark_packing.hpp"
#include "platform/present/surface_conversion.hpp"
#include "platform/reference_marks.hpp"

namespace maskedit {
namespace {

constexpr uint8_t kFill = 0xEE;

// Where a conversion writes: the target's size and the bytes its rows run past their pixels, the
// view, and the screen rectangle converted.
struct Placement {
  int width_px;
  int height_px;
  int pitch_slack_bytes;
  ViewTransform view;
  PixelRect rect;
};

// A picture over the screen: its marks (kNoMark where the screen's colour shows) and values.
struct Overlay {
  std::vector<uint8_t> marks;
  std::vector<uint32_t> values;
};

// Converts into a target filled with kFill and compares every byte with a plain per-pixel
// reference: each window pixel shows the screen pixel it lies over, by floor division (the
// overlay's value where the overlay marks that pixel), if that one is in the rectangle and on the
// screen, and keeps the fill otherwise; nothing is written past the last row's last pixel.
// Returns the window pixels the reference wrote, as their bounding box (all 0 when none were),
// after checking that ConvertRect reports the same.
WindowRect ExpectMatchesReference(ConversionPath path, int bytes,
                                  const std::vector<uint8_t>& indices, const ColourTable& colours,
                                  const Placement& place, const Overlay* overlay) {
  const int pitch = place.width_px * bytes + place.pitch_slack_bytes;
  std::vector<uint8_t> pixels(static_cast<size_t>(pitch * place.height_px) + 4, kFill);
  const PixelTarget target{pixels.data(), pitch, place.width_px, place.height_px, bytes};
  const ViewTransform& view = place.view;
  const PixelRect& rect = place.rect;
  // The conversion reads the marks packed, as the window host keeps them, by the same path.
  PackedMarks packed{};
  if (overlay != nullptr) PackMarks(overlay->marks.data(), packed.size(), packed.data(), path);
  const PictureOverlay picture =
      overlay != nullptr ? PictureOverlay{packed.data(), overlay->values.data()} : PictureOverlay{};
  const WindowRect written = ConvertRect(indices.data(), rect, colours, view, target, path,
                                         overlay != nullptr ? &picture : nullptr);

  const uint32_t value_mask = bytes == 4 ? 0xFFFFFFFFu : (1u << (8 * bytes)) - 1;
  int x_first = place.width_px;
  int y_first = place.height_px;
  int x_last = -1;
  int y_last = -1;
  for (int y = 0; y < place.height_px; ++y) {
    for (int x = 0; x < place.width_px; ++x) {
      const int sx = (x - view.offset_x) >= 0 ? (x - view.offset_x) / view.scale : -1;
      const int sy = (y - view.offset_y) >= 0 ? (y - view.offset_y) / view.scale : -1;
      const bool inside = sx >= rect.x1 && sx <= rect.x2 && sy >= rect.y1 && sy <= rect.y2 &&
                          sx < kScreenWidth && sy < kScreenHeight;
      uint32_t got = 0;
      std::memcpy(&got, &pixels[static_cast<size_t>(y * pitch + x * bytes)],
                  static_cast<size_t>(bytes));
      const auto at = static_cast<size_t>(sy * kScreenWidth + sx);
      const bool marked = inside && overlay != nullptr && overlay->marks[at] != kNoMark;
      const uint32_t shown = marked ? overlay->values[at] : colours[inside ? indices[at] & 15 : 0];
      const uint32_t want = inside ? shown & value_mask : (0xEEEEEEEEu & value_mask);
      EXPECT_EQ(got, want) << "window pixel " << x << "," << y;
      if (got != want) return written;
      if (!inside) continue;
      x_first = std::min(x_first, x);
      y_first = std::min(y_first, y);
      x_last = std::max(x_last, x);
      y_last = std::max(y_last, y);
    }
  }
  for (size_t i = static_cast<size_t>((place.height_px - 1) * pitch + place.width_px * bytes);
       i < pixels.size(); ++i) {
    EXPECT_EQ(pixels[i], kFill) << "byte " << i;
    if (pixels[i] != kFill) return written;
  }
  const WindowRect reference =
      x_last < 0 ? WindowRect{}
                 : WindowRect{x_first, y_first, x_last - x_first + 1, y_last - y_first + 1};
  EXPECT_EQ(std::tie(written.x, written.y, written.w, written.h),
            std::tie(reference.x, reference.y, reference.w, reference.h));
  return reference;
}

// Placements whose outcome is known by hand, each converted at its scale and pixel size by every
// path; `written` is the window rectangle it must report.
struct KnownPlacement {
  const char* what;
  int bytes;
  Placement place;
  WindowRect written;
};

constexpr KnownPlacement kKnownPlacements[] = {
    {"the whole screen at scale 1",
     4,
     {640, 480, 12, {1, 0, 0}, {0, 0, 639, 479}},
     {0, 0, 640, 480}},
    {"a scaled rectangle lands in its squares and nowhere else",
     4,
     {1300, 1000, 12, {2, 10, 20}, {5, 7, 9, 8}},
     {20, 34, 10, 4}},
    {"scale 3 repeats each pixel into the window's last corner",
     4,
     {1920, 1440, 12, {3, 0, 0}, {636, 476, 639, 479}},
     {1908, 1428, 12, 12}},
    {"a small window cuts the picture on both sides",
     4,
     {600, 400, 12, {1, -20, -40}, {0, 0, 639, 479}},
     {0, 0, 600, 400}},
    // Screen pixel 0 covers window pixels -1..1 across and -2..0 down.
    {"a cut part-way through a scaled pixel",
     4,
     {100, 100, 12, {3, -1, -2}, {0, 0, 1, 1}},
     {0, 0, 5, 4}},
    {"a rectangle outside the window writes nothing",
     4,
     {600, 400, 12, {1, -20, -40}, {620, 0, 639, 10}},
     {0, 0, 0, 0}},
    // The window is larger than the screen, so that only the cut keeps the rectangle on it.
    {"a rectangle is cut to the screen",
     4,
     {720, 520, 12, {1, 0, 0}, {630, 470, 700, 500}},
     {630, 470, 10, 10}},
    {"16-bit pixels, rows without slack", 2, {12, 4, 0, {2, 2, 0}, {1, 0, 4, 1}}, {4, 0, 8, 4}},
    {"24-bit pixels keep their neighbours' bytes",
     3,
     {4, 1, 0, {1, 0, 0}, {1, 0, 2, 0}},
     {1, 0, 2, 1}},
};

// Every path, scale and pixel size against the per-pixel reference, on random screens (index
// bytes beyond 15 included), without and with a picture over it (marks of every kind, mostly in
// runs as over empty cells, some alone): the known placements of that scale and pixel size, then
// random rectangles and window placements, cut edges among them.
class ConvertRectPathTest
    : public ::testing::TestWithParam<std::tuple<ConversionPath, int, int, bool>> {};

TEST_P(ConvertRectPathTest, MatchesAPlainPerPixelReference) {
  const auto [path, scale, bytes, with_overlay] = GetParam();
  if (!ProcessorRuns(path)) GTEST_SKIP() << "this processor lacks the path";
  std::mt19937 random(static_cast<unsigned>(scale * 10 + bytes));
  std::vector<uint8_t> indices(kScreenWidth * kScreenHeight);
  for (uint8_t& index : indices) index = static_cast<uint8_t>(random());
  ColourTable colours{};
  for (uint32_t& colour : colours) colour = static_cast<uint32_t>(random());
  Overlay picture{std::vector<uint8_t>(indices.size()), std::vector<uint32_t>(indices.size())};
  for (size_t i = 0; i < indices.size(); ++i) {
    const unsigned roll = random() % 16;
    const bool in_run = (i / 9) % 2 == 0;
    picture.marks[i] = roll == 0                          ? kTrueMark
                       : (in_run ? roll < 14 : roll == 1) ? kGridMark
                                                          : kNoMark;
    picture.values[i] = static_cast<uint32_t>(random());
  }
  const Overlay* overlay = with_overlay ? &picture : nullptr;

  for (const KnownPlacement& known : kKnownPlacements) {
    if (known.bytes != bytes || known.place.view.scale != scale) continue;
    SCOPED_TRACE(known.what);
    const WindowRect reference =
        ExpectMatchesReference(path, bytes, indices, colours, known.place, overlay);
    EXPECT_EQ(std::tie(reference.x, reference.y, reference.w, reference.h),
              std::tie(known.written.x, known.written.y, known.written.w, known.written.h));
  }

  // Spans from every bit of a word of marks on, at the screen's left edge and past a word of
  // marks, ending at every bit too: the vector lookups take their marks at any bit offset.
  for (int bit = 0; bit < kMarkWordBits; ++bit) {
    SCOPED_TRACE(::testing::Message() << "span from bit " << bit);
    for (const int word : {0, 3}) {
      const int x1 = word * kMarkWordBits + bit;
      const int y = 2 * bit + word;
      const PixelRect rect{x1, y, x1 + 64 + (bit * 5) % 64, y};
      // The window holds the span's row and a few pixels after it.
      const ViewTransform view{scale, -x1 * scale, -y * scale};
      ExpectMatchesReference(path, bytes, indices, colours,
                             {(rect.x2 - x1 + 1) * scale + 3, scale, 0, view, rect}, overlay);
    }
    if (HasFailure()) return;
  }

  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    // Mostly a window too small or too large for the picture, offset either way.
    const int width = 40 + static_cast<int>(random() % 700);
    const int height = 20 + static_cast<int>(random() % 100);
    const int slack = static_cast<int>(random() % 8);
    const ViewTransform view{scale, static_cast<int>(random() % 200) - 150 * scale,
                             static_cast<int>(random() % 60) - 30 * scale};
    const int x1 = static_cast<int>(random() % 300);
    const int y1 = static_cast<int>(random() % 40);
    const PixelRect rect{x1, y1, x1 + static_cast<int>(random() % 340),
                         y1 + static_cast<int>(random() % 30)};
    ExpectMatchesReference(path, bytes, indices, colours, {width, height, slack, view, rect},
                           overlay);
    if (HasFailure()) return;
  }
}

std::string PathName(ConversionPath path) {
  switch (path) {
    case ConversionPath::kPortable:
      return "Portable";
    case ConversionPath::kSsse3:
      return "Ssse3";
    case ConversionPath::kAvx2:
      return "Avx2";
  }
  return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(
    PathsScalesAndPixelSizes, ConvertRectPathTest,
    ::testing::Combine(::testing::Values(ConversionPath::kPortable, ConversionPath::kSsse3,
                                         ConversionPath::kAvx2),
                       ::testing::Values(1, 2, 3, 4, 5, 9), ::testing::Values(1, 2, 3, 4),
                       ::testing::Bool()),
    [](const ::testing::TestParamInfo<ConvertRectPathTest::ParamType>& case_info) {
      return PathName(std::get<0>(case_info.param)) + "Scale" +
             std::to_string(std::get<1>(case_info.param)) + "Bytes" +
             std::to_string(std::get<2>(case_info.param)) +
             (std::get<3>(case_info.param) ? "WithPicture" : "");
    });

}  // namespace
}  // namespace maskedit
