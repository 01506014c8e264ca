// The window host's composed present: each window pixel shows its screen pixel's colour, or the
// picture's where the pixel is marked and the pointer leaves it uncovered, at every scale and
// offset, on 4- and 3-byte surfaces.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/framebuffer.hpp"
#include "platform/mouse_driver.hpp"
#include "platform/picture/reference_view.hpp"
#include "platform/sdl/reference_overlay.hpp"
#include "support/param_name.hpp"
#include "ui/mouse.hpp"

namespace maskedit {
namespace {

uint32_t Packed(Rgb c) {
  return 0xA0000000u | uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
}

ColourTable TestColours() {
  ColourTable colours{};
  for (size_t i = 0; i < colours.size(); ++i) colours[i] = 0xB0000000u + static_cast<uint32_t>(i);
  return colours;
}

MouseDriver ShownArrowAt(int x, int y) {
  MouseDriver mouse;
  mouse.shape = ArrowPointerShape;
  mouse.visibility = 0;
  mouse.MoveTo(x, y);
  return mouse;
}

Picture TestPicture() {
  Picture picture{64, 48, std::vector<uint8_t>(64 * 48 * 3)};
  for (size_t i = 0; i < picture.rgb.size(); ++i) picture.rgb[i] = static_cast<uint8_t>(i * 7);
  return picture;
}

// The test picture prepared for `layout`, and an overlay holding its colours.
struct MappedPicture {
  explicit MappedPicture(const ReferenceLayout& layout) : view(TestPicture(), 30) {
    view.Prepare(layout);
    overlay.MapLayers(view, layout, Packed);
  }

  ReferenceView view;
  ReferenceOverlay overlay;
};

struct OverlayCase {
  const char* name;
  int scale;
  int offset_x, offset_y;
  int window_width, window_height;
  int bytes_per_pixel;
  PixelRect converted;
  // Bytes after each row's pixels.
  int pitch_padding = 8;
};

class ReferenceOverlayTest : public ::testing::TestWithParam<OverlayCase> {};

TEST_P(ReferenceOverlayTest, MarkedPixelsShowThePictureAndNothingElseDoes) {
  const OverlayCase& c = GetParam();
  Framebuffer screen;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x)
      screen.Plot(x, y, static_cast<uint8_t>((x + 3 * y) % 16));
  }
  ReferenceLayout layout{630, 460, 10, 10, 10, 10, 0, 0};
  screen.SetReferenceLayout(layout);
  // Marked: the insides of the cells of a block, and a stretch at the screen's right edge.
  for (int row = 2; row < 40; ++row) {
    for (int column = 1; column < 60; ++column) {
      if ((row + column) % 3 != 0) {
        screen.MarkRect(column * 10 + 1, row * 10 + 1, column * 10 + 9, row * 10 + 9, kGridMark);
      }
    }
  }
  screen.MarkRect(600, 400, 639, 479, kGridMark);
  MouseDriver mouse = ShownArrowAt(55, 45);

  MappedPicture picture(layout);
  const ReferenceView& view = picture.view;
  ReferenceOverlay& overlay = picture.overlay;
  std::vector<PixelRect> rects;
  overlay.TakeMarks(screen, mouse, screen.Dirty(), true, rects);
  std::vector<uint8_t> indices(screen.Pixels().begin(), screen.Pixels().end());
  ComposePointer(mouse, indices.data());

  const int pitch = c.window_width * c.bytes_per_pixel + c.pitch_padding;
  std::vector<uint8_t> surface(static_cast<size_t>(pitch * c.window_height), 0xEE);
  const PixelTarget target{surface.data(), pitch, c.window_width, c.window_height,
                           c.bytes_per_pixel};
  const ViewTransform transform{c.scale, c.offset_x, c.offset_y};
  overlay.Convert(indices.data(), c.converted, TestColours(), transform, target);

  // The pointer's own pixels: those it changes over a screen of one colour.
  std::vector<uint8_t> plain(size_t{kScreenWidth} * kScreenHeight, 3);
  ComposePointer(mouse, plain.data());
  int wrong = 0;
  for (int wy = 0; wy < c.window_height; ++wy) {
    for (int wx = 0; wx < c.window_width; ++wx) {
      uint32_t value = 0;
      std::memcpy(&value, &surface[static_cast<size_t>(wy * pitch + wx * c.bytes_per_pixel)],
                  static_cast<size_t>(c.bytes_per_pixel));
      const int x = (wx - c.offset_x) >= 0 ? (wx - c.offset_x) / c.scale : -1;
      const int y = (wy - c.offset_y) >= 0 ? (wy - c.offset_y) / c.scale : -1;
      const bool inside = x >= c.converted.x1 && x <= c.converted.x2 && y >= c.converted.y1 &&
                          y <= c.converted.y2 && x < kScreenWidth && y < kScreenHeight;
      uint32_t expected = 0xEEEEEEEEu;
      if (inside) {
        const auto at = static_cast<size_t>(y * kScreenWidth + x);
        const bool pointer = plain[at] != 3;
        expected = screen.MarkAt(x, y) != kNoMark && !pointer ? Packed(view.At(kGridMark, at))
                                                              : TestColours()[indices[at]];
      }
      if (c.bytes_per_pixel < 4) expected &= (1u << (8 * c.bytes_per_pixel)) - 1;
      if (value != expected && ++wrong <= 3) {
        ADD_FAILURE() << "window pixel (" << wx << ", " << wy << ") is " << std::hex << value
                      << ", not " << expected;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Views, ReferenceOverlayTest,
    ::testing::Values(OverlayCase{"WholeScreenScale1", 1, 0, 0, 640, 480, 4, {0, 0, 639, 479}},
                      OverlayCase{"WholeScreenScale2", 2, 0, 0, 1280, 960, 4, {0, 0, 639, 479}},
                      OverlayCase{"Scale3Centred", 3, 7, 5, 1934, 1450, 4, {0, 0, 639, 479}},
                      OverlayCase{
                          "Scale3CutByTheWindow", 3, -4, -2, 1500, 1000, 4, {0, 0, 639, 479}},
                      OverlayCase{"PartScale2", 2, 1, 0, 1290, 962, 4, {37, 25, 211, 133}},
                      OverlayCase{"ThreeBytePixels", 2, 3, 1, 1286, 962, 3, {30, 20, 120, 70}, 5},
                      OverlayCase{"UnalignedRows", 2, 0, 0, 1280, 960, 4, {10, 10, 300, 200}, 5}),
    test::ParamName<OverlayCase>);

// A present after a first one converts only the rectangles it is given and those TakeMarks adds:
// a mark that comes or goes where the colour stays, alone at either edge column of the dirty area,
// shows, and where the pointer was the picture shows again.
TEST(ReferenceOverlayMarksTest, ALaterPresentShowsMarksThatCameOrWentAndThePointersOldPlace) {
  Framebuffer screen;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) screen.Plot(x, y, static_cast<uint8_t>((x + y) % 16));
  }
  const ReferenceLayout layout{630, 460, 10, 10, 10, 10, 0, 0};
  screen.SetReferenceLayout(layout);
  screen.MarkRect(30, 10, 300, 200, kGridMark);
  // Over the marks, in rows the later drawing leaves alone.
  MouseDriver mouse = ShownArrowAt(250, 50);
  MappedPicture picture(layout);
  const ReferenceView& view = picture.view;
  ReferenceOverlay& overlay = picture.overlay;
  const int pitch = kScreenWidth * 4;
  std::vector<uint8_t> surface(static_cast<size_t>(pitch * kScreenHeight), 0xEE);
  const PixelTarget target{surface.data(), pitch, kScreenWidth, kScreenHeight, 4};
  const auto present = [&](bool everything, std::vector<PixelRect> rects) {
    const PixelRect dirty = screen.TakeDirty();
    overlay.TakeMarks(screen, mouse, everything ? PixelRect{0, 0, 639, 479} : dirty, everything,
                      rects);
    std::vector<uint8_t> indices(screen.Pixels().begin(), screen.Pixels().end());
    ComposePointer(mouse, indices.data());
    for (const PixelRect& rect : rects) {
      overlay.Convert(indices.data(), rect, TestColours(), {1, 0, 0}, target);
    }
    return indices;
  };
  present(true, {PixelRect{0, 0, 639, 479}});

  // The pointer moves off the marks; a mark comes at the dirty area's first column and one goes
  // at its last, the colours staying. The pointer's two places are shown as the composer has them.
  const PixelRect old_pointer = PointerRect(mouse);
  mouse.MoveTo(500, 400);
  screen.MarkRect(64, 220, 64, 220, kGridMark);
  screen.ClearMarks(120, 191, 191);
  screen.MarkDirty({191, 120, 191, 120});
  const std::vector<uint8_t> indices = present(false, {old_pointer, PointerRect(mouse)});

  std::vector<uint8_t> plain(size_t{kScreenWidth} * kScreenHeight, 3);
  ComposePointer(mouse, plain.data());
  int wrong = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const auto at = static_cast<size_t>(y * kScreenWidth + x);
      uint32_t value = 0;
      std::memcpy(&value, &surface[at * 4], 4);
      const bool shows_picture = screen.MarkAt(x, y) != kNoMark && plain[at] == 3;
      const uint32_t expected =
          shows_picture ? Packed(view.At(kGridMark, at)) : TestColours()[indices[at]];
      if (value != expected && ++wrong <= 3) {
        ADD_FAILURE() << "window pixel (" << x << ", " << y << ") is " << std::hex << value
                      << ", not " << expected;
      }
    }
  }
}

}  // namespace
}  // namespace maskedit
