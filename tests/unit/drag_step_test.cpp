#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "editor/editor_context.hpp"
#include "editor/grid_view.hpp"
#include "editor/mouse_editing.hpp"
#include "platform/palette.hpp"
#include "support/screen.hpp"
#include "support/screen_compare.hpp"
#include "support/scripted_editor.hpp"

namespace maskedit {
namespace {

test::Screen Shown(const Framebuffer& screen) {
  test::Screen shown;
  std::copy(screen.Pixels().begin(), screen.Pixels().end(), shown.Data());
  return shown;
}

// One pass of the main loop with the left button held over the cell (column, row).
void Step(EditorContext& ctx, uint16_t column, uint16_t row) {
  ctx.MouseX = column;
  ctx.MouseY = row;
  DragStep(ctx);
  ctx.PressInProgress = true;
  ctx.PointerCol = column;
  ctx.PointerRow = row;
}

struct Move {
  uint16_t column;
  uint16_t row;
  // A pixel drawn on the bottom line's left end before the step, as if something else drew there:
  // no band of these moves comes near it.
  bool stray = false;
  // The button let go and pressed again before the step: in Write mode the band stays until the
  // pointer moves, and the step anchors a new block.
  bool pressed_anew = false;
};

// However the pointer wanders (away from the anchor and back across it, into the extra row and
// column, along the anchor's row, resting on a cell), each step shows the plain lines, the used
// cell and the band from the anchor to the pointer's cell, and nothing of earlier bands; so does a
// step after something else drew over a line.
TEST(DragStep, ShowsOnlyTheBandFromTheAnchorToThePointer) {
  const MaskGeometry geometries[] = {
      {630, 460, 10, 10},  // start-up
      {600, 400, 2, 2},    // the densest grid
      {640, 480, 7, 7},    // narrower than the view
      {10, 10, 1, 1},      // large cells
  };
  for (const MaskGeometry& g : geometries) {
    SCOPED_TRACE(testing::Message()
                 << g.MaskSizeX << 'x' << g.MaskSizeY << '/' << g.RasterX << 'x' << g.RasterY);
    auto editor = std::make_unique<test::ScriptedEditor>("wait 60000\n");
    EditorContext& ctx = editor->ctx;
    ctx.Geometry = g;
    const auto columns = ColumnCount(g);
    const auto rows = RowCount(g);
    const int width = CellWidth(g);
    const int height = CellHeight(g);
    ctx.MaskGrid.At(1, 1) = 1;
    DrawGrid(ctx, 1);
    const std::vector<Move> moves = {
        {3, 2}, {8, 7}, {8, 7, true},        {9, 9}, {columns, rows}, {1, 1},
        {3, 5}, {0, 0}, {6, 4, true},        {6, 4}, {7, 4, true},    {columns, 0},
        {2, 1}, {5, 6}, {5, 6, false, true}, {5, 6}, {2, 3},          {9, 8}};
    ctx.PointerCol = moves.front().column;
    ctx.PointerRow = moves.front().row;
    uint16_t anchor_x = moves.front().column;
    uint16_t anchor_y = moves.front().row;
    // The band left on the screen by the last press, until the pointer moves.
    PixelRect left_band;
    bool stray_shown = false;
    for (const Move& move : moves) {
      SCOPED_TRACE(testing::Message() << "to " << move.column << ',' << move.row);
      const bool moved = move.column != ctx.PointerCol || move.row != ctx.PointerRow;
      if (move.pressed_anew) {
        ReleaseStep(ctx);
        ctx.PressInProgress = false;
        left_band = {width * std::min(anchor_x, ctx.PointerCol),
                     height * std::min(anchor_y, ctx.PointerRow),
                     width * std::max(anchor_x, ctx.PointerCol),
                     height * std::max(anchor_y, ctx.PointerRow)};
        anchor_x = move.column;
        anchor_y = move.row;
      }
      if (moved) left_band = {};
      if (move.stray) {
        ctx.painter.SetColor(kLightRed);
        ctx.painter.Line(0, height * rows, 0, height * rows);
        ctx.painter.SetColor(kDarkGrey);
      }
      stray_shown = (stray_shown || move.stray) && !moved;
      Step(ctx, move.column, move.row);

      test::Screen expected = test::Screen().GridLines(columns, rows, width, height);
      expected.Fill(width + 1, height + 1, 2 * width - 1, 2 * height - 1, kBlue);
      const auto outline = [&](const PixelRect& band) {
        const int x2 = std::min(band.x2, kScreenWidth - 1);
        const int y2 = std::min(band.y2, kScreenHeight - 1);
        expected.Fill(band.x1, band.y1, x2, band.y1, kLightCyan);
        expected.Fill(band.x1, y2, x2, y2, kLightCyan);
        expected.Fill(band.x1, band.y1, band.x1, y2, kLightCyan);
        expected.Fill(x2, band.y1, x2, y2, kLightCyan);
      };
      if (!left_band.Empty()) outline(left_band);
      if (move.column != anchor_x && move.row != anchor_y) {
        outline({width * std::min(anchor_x, move.column), height * std::min(anchor_y, move.row),
                 width * std::max(anchor_x, move.column), height * std::max(anchor_y, move.row)});
      }
      if (stray_shown) expected.Fill(0, height * rows, 0, height * rows, kLightRed);
      test::ExpectScreensEqual(Shown(editor->devices.screen), expected, "drag");
    }
  }
}

}  // namespace
}  // namespace maskedit
