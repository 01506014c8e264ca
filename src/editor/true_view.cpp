#include "editor/true_view.hpp"

#include <algorithm>

#include "editor/editor_context.hpp"
#include "platform/palette.hpp"

namespace maskedit {
namespace {

constexpr uint32_t kNoticeMs = 2000;

// The view's left or top edge: centred, or at the screen's edge when the mask is larger.
int Centred(int screen_px, uint16_t size) {
  return std::max(0, (screen_px - size) / 2);
}

// The last k, from 0 to `count`, whose line at k * step still lies on the screen from `origin`.
int LastOnScreen(int count, int step, int origin, int screen_px) {
  return std::min(count, (screen_px - 1 - origin) / step);
}

void ShowNotice(EditorContext& ctx) {
  Painter& painter = ctx.painter;
  ctx.mouse.HideMouse();
  painter.ClearDevice();
  ctx.console.Delay(30);
  painter.SetColor(kLightGreen);
  painter.SetTextStyle(kSansSerifFont, 0, 0);
  painter.SetTextJustify(kJustifyLeft, kJustifyTop);
  painter.OutTextXY(10, 180, "Click Or Press Any Key To Continue ...");
  painter.OutTextXY(10, 260, "Wait 2 Seconds For Reading This Text");
  ctx.mouse.ShowMouse();
  ctx.console.Delay(kNoticeMs);
  ctx.mouse.HideMouse();
  painter.ClearDevice();
}

}  // namespace

void DrawTrueView(EditorContext& ctx) {
  Painter& painter = ctx.painter;
  const MaskGeometry& g = ctx.Geometry;
  ctx.mouse.SetMouseRange(0, 0, 640, 480);
  ShowNotice(ctx);

  const int left = Centred(kScreenWidth, g.MaskSizeX);
  const int top = Centred(kScreenHeight, g.MaskSizeY);
  painter.SetViewPort(left, top, left + g.MaskSizeX, top + g.MaskSizeY, 0);
  // Only the lines and cells that land on the screen are walked, and the painter cuts each line to
  // the screen, so a size up to 65535 costs no more than one of 640 by 480.
  painter.SetColor(kGreen);
  const int last_column_line = LastOnScreen(g.MaskSizeX / g.RasterX, g.RasterX, left, kScreenWidth);
  for (int k = 0; k <= last_column_line; ++k) {
    painter.Line(k * g.RasterX, 0, k * g.RasterX, g.MaskSizeY);
  }
  const int last_row_line = LastOnScreen(g.MaskSizeY / g.RasterY, g.RasterY, top, kScreenHeight);
  for (int k = 0; k <= last_row_line; ++k) {
    painter.Line(0, k * g.RasterY, g.MaskSizeX, k * g.RasterY);
  }

  // A raster of 1 leaves no pixel inside a cell's lines, so there is nothing to fill.
  if (g.RasterX > 1 && g.RasterY > 1) {
    painter.SetFillPattern(SolidPattern, kLightBlue);
    const int columns = LastOnScreen(ColumnCount(g), g.RasterX, left, kScreenWidth);
    const int rows = LastOnScreen(RowCount(g), g.RasterY, top, kScreenHeight);
    for (int r = 0; r <= rows; ++r) {
      for (int c = 0; c <= columns; ++c) {
        if (ctx.MaskGrid.At(static_cast<uint16_t>(r), static_cast<uint16_t>(c)) == 0) continue;
        painter.Bar(c * g.RasterX + 1, r * g.RasterY + 1, c * g.RasterX + g.RasterX - 1,
                    r * g.RasterY + g.RasterY - 1);
      }
    }
  }
  ctx.mouse.ShowMouse();
  painter.SetViewPort(0, 0, 630, 470, 0);
  ctx.mouse.SetMouseRange(0, 0, 630, 470);
}

}  // namespace maskedit
