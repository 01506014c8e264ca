/*
 * Asks for raster and size in four boxes, then replaces the mask with an empty one of that
 * geometry or shows why the entry is refused. The entries stay in a local NewGeometry until all
 * four are confirmed, so leaving a box early changes nothing in the work.
 */
#include "commands/new_mask_command.hpp"

#include <array>
#include <string_view>

#include "editor/editor_context.hpp"
#include "editor/grid_view.hpp"
#include "editor/left_click.hpp"
#include "editor/menu_origin.hpp"
#include "editor/work_changes.hpp"
#include "model/new_mask_checks.hpp"
#include "platform/key_codes.hpp"
#include "ui/input_number_box.hpp"
#include "ui/message_box.hpp"

namespace maskedit {

CommandEnd EditNewMask(EditorContext& ctx) {
  if (!ReadLeftClick(ctx)) return CommandEnd::kEndPass;

  const uint16_t x0 = MenuOriginX(ctx);
  const uint16_t y0 = MenuOriginY(ctx);
  NewGeometry entered;
  struct Box {
    uint16_t dx;
    uint16_t dy;
    uint16_t width;
    std::string_view prompt;
    uint16_t init;
    // A reference into `entered`, so each box writes its answer straight to the field that
    // RefusalOf reads later.
    uint16_t& result;
  };
  const std::array<Box, 4> boxes{{
      {5, 5, 13, "Set X Raster :", ctx.Geometry.RasterX, entered.NewRasterX},
      {10, 55, 13, "Set Y Raster :", ctx.Geometry.RasterY, entered.NewRasterY},
      {20, 105, 18, "Set X Size :", 630, entered.NewSizeX},
      {25, 155, 18, "Set Y Size :", 470, entered.NewSizeY},
  }};
  for (const Box& box : boxes) {
    // Cleared before each box, so that the Enter that closed the last one cannot pass for an
    // answer to this one.
    ctx.ui.LastKey = 0;
    InputNumberBox(ctx.ui, static_cast<uint16_t>(x0 + box.dx), static_cast<uint16_t>(y0 + box.dy),
                   box.width, std::string(box.prompt), box.init, box.result);
    if (ctx.ui.LastKey != kEnterKey) {
      ctx.ui.LastKey = 0;
      return CommandEnd::kEndPass;
    }
  }

  // A refused entry is a change too: it empties the names.
  BeginChange(ctx);
  if (const auto refusal = RefusalOf(entered)) {
    MessageBox(ctx.ui, 200, 250, std::string(*refusal));
  } else {
    ctx.Geometry =
        MaskGeometry{entered.NewSizeX, entered.NewSizeY, entered.NewRasterX, entered.NewRasterY};
    const MaskGeometry& g = ctx.Geometry;
    // Uses the geometry set just above; the range spans whole cells, columns times cell width and
    // rows times cell height.
    ctx.mouse.SetMouseRange(0, 0, static_cast<uint16_t>(CellWidth(g) * ColumnCount(g)),
                            static_cast<uint16_t>(CellHeight(g) * RowCount(g)));
    ctx.MaskGrid.Clear();
  }
  // Also after a refused entry: the names go and the next save asks for its destination again.
  for (size_t entry = 0; entry < 255; ++entry) (*ctx.ObjectNames)[entry].clear();
  // Comes after both the grid and the names are cleared, so that one undo step covers them
  // together.
  EndChange(ctx);
  DrawGrid(ctx, 1);
  ctx.PartSelected = false;
  // With no structure remembered, SaveToDestination asks again even though DestFileName keeps its
  // old text.
  ctx.DestStructure = StructureNone;
  return CommandEnd::kRestartMainLoop;
}

}  // namespace maskedit
