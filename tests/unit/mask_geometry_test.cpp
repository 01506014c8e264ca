#include <gtest/gtest.h>

#include "editor/cell_interior.hpp"
#include "model/mask_model.hpp"

namespace maskedit {
namespace {

struct GeometryCase {
  MaskGeometry geometry;
  uint16_t columns;
  uint16_t rows;
  uint16_t cell_width;
  uint16_t cell_height;
};

TEST(MaskGeometry, DerivedValuesTruncateInOrder) {
  const GeometryCase cases[] = {
      {{630, 460, 10, 10}, 63, 46, 10, 10},  // start-up: 470 div 46 is 10
      {{600, 400, 2, 2}, 300, 200, 2, 2},    // the largest grid
      {{10, 10, 10, 10}, 1, 1, 630, 470},    // one cell
      {{640, 480, 7, 7}, 91, 68, 6, 6},      // framed grid narrower than the view
      {{635, 470, 10, 10}, 63, 47, 10, 10},  // a size that is no multiple of its raster
  };
  for (const GeometryCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.geometry.MaskSizeX << 'x' << c.geometry.MaskSizeY << '/'
                                    << c.geometry.RasterX);
    EXPECT_EQ(ColumnCount(c.geometry), c.columns);
    EXPECT_EQ(RowCount(c.geometry), c.rows);
    EXPECT_EQ(CellWidth(c.geometry), c.cell_width);
    EXPECT_EQ(CellHeight(c.geometry), c.cell_height);
  }
}

TEST(MaskGeometry, CellInteriorStaysInsideTheGridLines) {
  const MaskGeometry startup{630, 460, 10, 10};
  const PixelRect cell = CellInterior(startup, 3, 2);
  EXPECT_EQ(cell.x1, 31);
  EXPECT_EQ(cell.y1, 21);
  EXPECT_EQ(cell.x2, 39);
  EXPECT_EQ(cell.y2, 29);
  // The column beyond the frame lies right of its last line.
  const PixelRect outside = CellInterior(startup, 63, 0);
  EXPECT_EQ(outside.x1, 631);
  EXPECT_EQ(outside.x2, 639);
  // Cells of 2 pixels have a single pixel inside.
  const PixelRect tiny = CellInterior(MaskGeometry{600, 400, 2, 2}, 299, 199);
  EXPECT_EQ(tiny.x1, 599);
  EXPECT_EQ(tiny.x2, 599);
  EXPECT_EQ(tiny.y1, 399);
  EXPECT_EQ(tiny.y2, 399);
}

}  // namespace
}  // namespace maskedit
