// The reference picture under the marks: which part of the picture each marked pixel shows, for
// pictures smaller than, as large as and larger than the mask, and the looks Ctrl+R cycles.
#include "platform/picture/reference_view.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/param_name.hpp"

namespace maskedit {
namespace {

struct Geometry {
  int size_x, size_y, raster_x, raster_y;
  int Columns() const { return size_x / raster_x; }
  int Rows() const { return size_y / raster_y; }
  int CellWidth() const { return 630 / Columns(); }
  int CellHeight() const { return 470 / Rows(); }
};

// The layout the grid view leaves for a geometry.
ReferenceLayout GridLayout(const Geometry& g) {
  ReferenceLayout layout;
  layout.mask_size_x = static_cast<uint16_t>(g.size_x);
  layout.mask_size_y = static_cast<uint16_t>(g.size_y);
  layout.raster_x = static_cast<uint16_t>(g.raster_x);
  layout.raster_y = static_cast<uint16_t>(g.raster_y);
  layout.cell_width_px = static_cast<uint16_t>(g.CellWidth());
  layout.cell_height_px = static_cast<uint16_t>(g.CellHeight());
  return layout;
}

Picture MakePicture(int width, int height, Rgb (*colour)(int, int, int, int), int block_x,
                    int block_y) {
  Picture picture{width, height, std::vector<uint8_t>(static_cast<size_t>(width * height) * 3)};
  uint8_t* out = picture.rgb.data();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Rgb rgb = colour(x, y, block_x, block_y);
      *out++ = rgb.r;
      *out++ = rgb.g;
      *out++ = rgb.b;
    }
  }
  return picture;
}

// A colour for each cell's block of the picture, told apart up to 300 by 200 cells.
Rgb BlockColour(int column, int row) {
  return Rgb{static_cast<uint8_t>(column & 0xFF), static_cast<uint8_t>(row & 0xFF),
             static_cast<uint8_t>(((column >> 8) << 4) | (row >> 8))};
}

Rgb BlockPixel(int x, int y, int block_x, int block_y) {
  return BlockColour(x / block_x, y / block_y);
}

Rgb PlainPixel(int x, int y, int, int) {
  return Rgb{static_cast<uint8_t>(x * 5), static_cast<uint8_t>(y * 3), static_cast<uint8_t>(x ^ y)};
}

bool Same(Rgb a, Rgb b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}

// A picture whose size is a whole multiple or fraction of the mask's, drawn in one flat colour
// per cell's part: every pixel inside a cell shows exactly that cell's colour, whatever the rule
// that spreads the part over the cell.
struct BlockCase {
  const char* name;
  Geometry geometry;
  // The picture's size as numerator / denominator of the mask's.
  int numerator, denominator;
};

class ReferenceBlockTest : public ::testing::TestWithParam<BlockCase> {};

TEST_P(ReferenceBlockTest, EachCellShowsItsOwnPartOfThePicture) {
  const BlockCase& block_case = GetParam();
  const Geometry& g = block_case.geometry;
  const int n = block_case.numerator;
  const int d = block_case.denominator;
  ReferenceView view(MakePicture(g.size_x * n / d, g.size_y * n / d, BlockPixel, g.raster_x * n / d,
                                 g.raster_y * n / d),
                     60);
  view.Cycle();
  ASSERT_EQ(view.Mode(), ReferenceMode::kFull);
  view.Prepare(GridLayout(g));
  int wrong = 0;
  for (int row = 0; row < g.Rows(); ++row) {
    for (int column = 0; column < g.Columns(); ++column) {
      for (int y = row * g.CellHeight() + 1; y < (row + 1) * g.CellHeight(); ++y) {
        for (int x = column * g.CellWidth() + 1; x < (column + 1) * g.CellWidth(); ++x) {
          const Rgb shown = view.At(kGridMark, static_cast<size_t>(y * kScreenWidth + x));
          if (!Same(shown, BlockColour(column, row)) && ++wrong <= 3) {
            ADD_FAILURE() << "pixel (" << x << ", " << y << ") of cell " << column << ", " << row
                          << " shows " << int{shown.r} << ',' << int{shown.g} << ','
                          << int{shown.b};
          }
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, ReferenceBlockTest,
                         ::testing::Values(BlockCase{"StartUpGridEqual", {630, 460, 10, 10}, 1, 1},
                                           BlockCase{"StartUpGridHalf", {630, 460, 10, 10}, 1, 2},
                                           BlockCase{"StartUpGridDouble", {630, 460, 10, 10}, 2, 1},
                                           BlockCase{"LargestMaskEqual", {600, 400, 2, 2}, 1, 1},
                                           BlockCase{"LargestMaskTriple", {600, 400, 2, 2}, 3, 1},
                                           BlockCase{"OddRastersEqual", {637, 473, 7, 11}, 1, 1},
                                           BlockCase{"OddRastersDouble", {637, 473, 7, 11}, 2, 1},
                                           BlockCase{"OneCell", {640, 480, 640, 480}, 1, 4}),
                         test::ParamName<BlockCase>);

// Any picture size: the picture spans the mask, and each inside pixel of a cell shows the unit of
// the cell under its middle, each unit the picture pixel under the unit's middle.
struct ScaleCase {
  const char* name;
  Geometry geometry;
  int picture_width, picture_height;
};

class ReferenceScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ReferenceScaleTest, EachInsidePixelShowsThePictureUnderItsMiddle) {
  const ScaleCase& scale_case = GetParam();
  const Geometry& g = scale_case.geometry;
  const int width = scale_case.picture_width;
  const int height = scale_case.picture_height;
  ReferenceView view(MakePicture(width, height, PlainPixel, 1, 1), 60);
  view.Prepare(GridLayout(g));
  int wrong = 0;
  for (int y = 0; y < g.Rows() * g.CellHeight(); ++y) {
    for (int x = 0; x < g.Columns() * g.CellWidth(); ++x) {
      const double inside_x = x % g.CellWidth() - 1;
      const double inside_y = y % g.CellHeight() - 1;
      if (inside_x < 0 || inside_y < 0) continue;
      const double unit_x = (x / g.CellWidth()) * g.raster_x +
                            std::floor((inside_x + 0.5) * g.raster_x / (g.CellWidth() - 1));
      const double unit_y = (y / g.CellHeight()) * g.raster_y +
                            std::floor((inside_y + 0.5) * g.raster_y / (g.CellHeight() - 1));
      const auto picture_x = static_cast<int>(std::floor((unit_x + 0.5) * width / g.size_x));
      const auto picture_y = static_cast<int>(std::floor((unit_y + 0.5) * height / g.size_y));
      const Rgb plain = PlainPixel(picture_x, picture_y, 1, 1);
      // Dimmed by 60 %: two fifths of each channel, rounded down.
      const Rgb expected{static_cast<uint8_t>(plain.r * 40 / 100),
                         static_cast<uint8_t>(plain.g * 40 / 100),
                         static_cast<uint8_t>(plain.b * 40 / 100)};
      const Rgb shown = view.At(kGridMark, static_cast<size_t>(y * kScreenWidth + x));
      if (!Same(shown, expected) && ++wrong <= 3) {
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") should show picture pixel (" << picture_x
                      << ", " << picture_y << ")";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, ReferenceScaleTest,
    ::testing::Values(ScaleCase{"Smaller", {613, 457, 7, 3}, 101, 37},
                      ScaleCase{"Equal", {613, 457, 7, 3}, 613, 457},
                      ScaleCase{"Larger", {613, 457, 7, 3}, 2000, 1500},
                      ScaleCase{"OnePixel", {630, 460, 10, 10}, 1, 1},
                      ScaleCase{"LargestMaskOddPicture", {600, 400, 2, 2}, 1001, 333},
                      ScaleCase{"WideCells", {640, 480, 213, 160}, 17, 1234}),
    test::ParamName<ScaleCase>);

TEST(ReferenceModeTest, CtrlRCyclesDimmedFullHidden) {
  ReferenceView view(MakePicture(2, 2, PlainPixel, 1, 1), 60);
  EXPECT_EQ(view.Mode(), ReferenceMode::kDimmed);
  EXPECT_TRUE(view.Shown());
  view.Cycle();
  EXPECT_EQ(view.Mode(), ReferenceMode::kFull);
  EXPECT_TRUE(view.Shown());
  view.Cycle();
  EXPECT_EQ(view.Mode(), ReferenceMode::kHidden);
  EXPECT_FALSE(view.Shown());
  view.Cycle();
  EXPECT_EQ(view.Mode(), ReferenceMode::kDimmed);
}

}  // namespace
}  // namespace maskedit
