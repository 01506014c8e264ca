#include "cli/state_dump.hpp"

#include <cstdio>

#include "editor/editor_context.hpp"

namespace maskedit {
namespace {

// Text as printable ASCII: a backslash is doubled and any other byte outside 32..126 is written
// as \xHH, so that a name of code 255 or a control character reads plainly in the file.
std::string Escaped(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (c == '\\') {
      escaped += "\\\\";
    } else if (code < 32 || code > 126) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", code);
      escaped += hex;
    } else {
      escaped += c;
    }
  }
  return escaped;
}

}  // namespace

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
  out << "destfile " << Escaped(ctx.DestFileName) << '\n';
  out << "destmask " << Escaped(ctx.DestMaskName) << '\n';
  if (ctx.ObjectNames) {
    for (size_t entry = 0; entry < ctx.ObjectNames->size(); ++entry) {
      const std::string& name = (*ctx.ObjectNames)[entry];
      if (!name.empty()) out << "name " << entry + 1 << ' ' << Escaped(name) << '\n';
    }
  }
  for (uint16_t row = 0; row < kGridRows; ++row) {
    out << "row " << row;
    for (uint16_t column = 0; column < kGridColumns; ++column) {
      out << ' ' << static_cast<int>(ctx.MaskGrid.At(row, column));
    }
    out << '\n';
  }
}

}  // namespace maskedit
