/*
 * Prints the editor's state in a fixed order of keyword lines, so that two dumps can be compared
 * as text. It only reads the context.
 */
#include "cli/state_dump.hpp"

#include "editor/editor_context.hpp"
#include "model/escaped_text.hpp"

namespace maskedit {

void WriteStateDump(const EditorContext& ctx, std::ostream& out) {
  const MaskGeometry& g = ctx.Geometry;
  out << "geometry " << g.MaskSizeX << ' ' << g.MaskSizeY << ' ' << g.RasterX << ' ' << g.RasterY
      << '\n';
  out << "mode " << static_cast<int>(ctx.EditMode) << '\n';
  out << "next " << ctx.NextObjectNumber << '\n';
  out << "block " << ctx.BlockX1 << ' ' << ctx.BlockY1 << ' ' << ctx.BlockX2 << ' ' << ctx.BlockY2
      << '\n';
  out << "selected " << (ctx.PartSelected ? 1 : 0) << '\n';
  out << "dest " << static_cast<int>(ctx.DestStructure) << '\n';
  out << "destfile " << EscapedText(ctx.DestFileName) << '\n';
  out << "destmask " << EscapedText(ctx.DestMaskName) << '\n';
  // The table may be absent, in which case no name lines are written.
  if (ctx.ObjectNames) {
    for (size_t entry = 0; entry < ctx.ObjectNames->size(); ++entry) {
      const std::string& name = (*ctx.ObjectNames)[entry];
      // Entries are numbered from 1: the name at index 0 is written as "name 1". Unused entries
      // are left out, so the numbers can have gaps.
      if (!name.empty()) out << "name " << entry + 1 << ' ' << EscapedText(name) << '\n';
    }
  }
  for (uint16_t row = 0; row < kGridRows; ++row) {
    out << "row " << row;
    for (uint16_t column = 0; column < kGridColumns; ++column) {
      // Cells are bytes, which a stream would print as characters without the cast.
      out << ' ' << static_cast<int>(ctx.MaskGrid.At(row, column));
    }
    out << '\n';
  }
}

}  // namespace maskedit
