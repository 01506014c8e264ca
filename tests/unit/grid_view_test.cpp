#include "editor/grid_view.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>

#include "editor/editor_context.hpp"
#include "platform/idle_host.hpp"
#include "platform/palette.hpp"
#include "support/screen.hpp"
#include "support/screen_compare.hpp"

namespace maskedit {
namespace {

struct Rig {
  explicit Rig(MaskGeometry geometry) { ctx.Geometry = geometry; }

  IdleHost host;
  Devices devices;
  std::ostringstream console_out;
  Machine machine{host, devices, console_out};
  EditorContext ctx{machine};

  test::Screen Shown() const {
    test::Screen screen;
    std::copy(devices.screen.Pixels().begin(), devices.screen.Pixels().end(), screen.Data());
    return screen;
  }
};

// The interior of cell (column, row), cut to the screen, painted into an expected picture.
void ExpectCell(test::Screen& screen, int width, int height, int column, int row, uint8_t colour) {
  const int x1 = width * column + 1;
  const int y1 = height * row + 1;
  const int x2 = std::min(width * column + width - 1, kScreenWidth - 1);
  const int y2 = std::min(height * row + height - 1, kScreenHeight - 1);
  if (x1 <= x2 && y1 <= y2) screen.Fill(x1, y1, x2, y2, colour);
}

TEST(DrawGrid, FullRedrawShowsLinesAndEveryUsedCellOfTheAddressedArea) {
  const MaskGeometry geometries[] = {
      {630, 460, 10, 10},  // start-up
      {600, 400, 2, 2},    // the densest grid
      {10, 10, 10, 10},    // one cell of 630 by 470 pixels
      {640, 480, 7, 7},    // 91 by 68 cells of 6 pixels, narrower than the view
      {300, 480, 100, 2},  // wide flat cells
  };
  for (const MaskGeometry& g : geometries) {
    SCOPED_TRACE(testing::Message()
                 << g.MaskSizeX << 'x' << g.MaskSizeY << '/' << g.RasterX << 'x' << g.RasterY);
    auto rig = std::make_unique<Rig>(g);
    const int columns = ColumnCount(g);
    const int rows = RowCount(g);
    const int width = CellWidth(g);
    const int height = CellHeight(g);
    // Junk on the screen that the redraw must clear.
    rig->devices.screen.Fill(kMagenta);
    test::Screen expected = test::Screen().GridLines(columns, rows, width, height);
    // A scattering of used cells, the extra column and row beyond the frame among them; cells
    // beyond the addressed area must not show.
    for (int row = 0; row < kGridRows; ++row) {
      for (int column = 0; column < kGridColumns; ++column) {
        if ((row * 7 + column * 3) % 5 != 0 && row != rows && column != columns) continue;
        rig->ctx.MaskGrid.At(static_cast<uint16_t>(row), static_cast<uint16_t>(column)) = 9;
        if (row <= rows && column <= columns) {
          ExpectCell(expected, width, height, column, row, kBlue);
        }
      }
    }
    DrawGrid(rig->ctx, 1);
    test::ExpectScreensEqual(rig->Shown(), expected, "full");
    EXPECT_EQ(rig->ctx.painter.Color(), kDarkGrey);
    EXPECT_EQ(rig->ctx.painter.FillColor(), kBlue);
    EXPECT_EQ(rig->devices.mouse.visibility, -1);  // hidden and shown again
  }
}

TEST(DrawGrid, LinesOnlyRepaintsTheLinesOverWhateverIsThere) {
  Rig rig(MaskGeometry{630, 460, 10, 10});
  rig.ctx.MaskGrid.At(2, 3) = 1;
  DrawGrid(rig.ctx, 1);
  HighlightObject(rig.ctx, 1);
  // A rubber band along grid lines, and a stray pixel inside a cell.
  rig.ctx.painter.SetColor(kLightCyan);
  rig.ctx.painter.Rectangle(10, 10, 50, 40);
  rig.devices.screen.Plot(55, 55, kWhite);
  DrawGrid(rig.ctx, 0);
  test::Screen expected = test::Screen().GridLines(63, 46, 10, 10).Fill(31, 21, 39, 29, kYellow);
  expected.Fill(55, 55, 55, 55, kWhite);
  test::ExpectScreensEqual(rig.Shown(), expected, "lines");
}

// Over junk on every pixel, at cell widths on both sides of the painter's switch from single
// columns to whole marked rows, the lines are exactly those of the grid and nothing else changes.
TEST(DrawGrid, LinesOnlyAtEveryDensityDrawsExactlyTheGridLines) {
  const MaskGeometry geometries[] = {
      {600, 400, 2, 2},    // 301 vertical lines
      {10, 10, 1, 1},      // 11 lines 63 pixels apart
      {640, 480, 16, 16},  // 41 lines 15 pixels apart: just too many to set one by one
      {624, 480, 16, 16},  // 40 lines 16 pixels apart: the most set one by one
      {640, 480, 7, 7},    // narrower than the view
      {300, 480, 100, 2},  // wide flat cells
  };
  for (const MaskGeometry& g : geometries) {
    SCOPED_TRACE(testing::Message()
                 << g.MaskSizeX << 'x' << g.MaskSizeY << '/' << g.RasterX << 'x' << g.RasterY);
    auto rig = std::make_unique<Rig>(g);
    rig->devices.screen.Fill(kMagenta);
    rig->devices.screen.TakeDirty();
    DrawGrid(rig->ctx, 0);
    test::Screen expected =
        test::Screen().Fill(0, 0, kScreenWidth - 1, kScreenHeight - 1, kMagenta);
    expected.GridLines(ColumnCount(g), RowCount(g), CellWidth(g), CellHeight(g));
    test::ExpectScreensEqual(rig->Shown(), expected, "lines");
    const PixelRect dirty = rig->devices.screen.TakeDirty();
    EXPECT_EQ(dirty.x1, 0);
    EXPECT_EQ(dirty.y1, 0);
    EXPECT_EQ(dirty.x2, ColumnCount(g) * CellWidth(g));
    EXPECT_EQ(dirty.y2, RowCount(g) * CellHeight(g));
  }
}

TEST(HighlightObject, FillsOnlyTheCellsOfThatNumber) {
  Rig rig(MaskGeometry{630, 460, 10, 10});
  rig.ctx.MaskGrid.At(0, 0) = 4;
  rig.ctx.MaskGrid.At(5, 63) = 4;   // the extra column
  rig.ctx.MaskGrid.At(46, 10) = 4;  // the extra row
  rig.ctx.MaskGrid.At(46, 63) = 4;  // both
  rig.ctx.MaskGrid.At(1, 1) = 5;
  DrawGrid(rig.ctx, 1);
  HighlightObject(rig.ctx, 7);
  test::Screen expected = test::Screen().GridLines(63, 46, 10, 10);
  ExpectCell(expected, 10, 10, 1, 1, kBlue);
  ExpectCell(expected, 10, 10, 0, 0, kBlue);
  ExpectCell(expected, 10, 10, 63, 5, kBlue);
  ExpectCell(expected, 10, 10, 10, 46, kBlue);
  ExpectCell(expected, 10, 10, 63, 46, kBlue);
  test::ExpectScreensEqual(rig.Shown(), expected, "absent");
  HighlightObject(rig.ctx, 4);
  ExpectCell(expected, 10, 10, 0, 0, kYellow);
  ExpectCell(expected, 10, 10, 63, 5, kYellow);
  ExpectCell(expected, 10, 10, 10, 46, kYellow);
  ExpectCell(expected, 10, 10, 63, 46, kYellow);
  test::ExpectScreensEqual(rig.Shown(), expected, "highlighted");
}

TEST(DrawCellBlock, RestoresBlueAndBlackCellsAndLeavesTheLines) {
  Rig rig(MaskGeometry{630, 460, 10, 10});
  rig.ctx.MaskGrid.At(3, 2) = 1;
  DrawGrid(rig.ctx, 1);
  rig.ctx.painter.SetFillPattern(SolidPattern, kLightGreen);
  rig.ctx.painter.Bar(0, 0, 100, 100);  // green over cells and lines alike
  DrawCellBlock(rig.ctx, 1, 1, 4, 5);
  test::Screen expected =
      test::Screen().GridLines(63, 46, 10, 10).Fill(0, 0, 100, 100, kLightGreen);
  for (int row = 1; row <= 5; ++row) {
    for (int column = 1; column <= 4; ++column) {
      ExpectCell(expected, 10, 10, column, row, row == 3 && column == 2 ? kBlue : kBlack);
    }
  }
  test::ExpectScreensEqual(rig.Shown(), expected, "block");
  // A reversed block paints nothing.
  DrawCellBlock(rig.ctx, 4, 5, 1, 1);
  test::ExpectScreensEqual(rig.Shown(), expected, "reversed");
}

}  // namespace
}  // namespace maskedit
