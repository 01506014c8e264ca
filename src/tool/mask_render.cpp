#include "tool/mask_render.hpp"

#include <memory>
#include <sstream>

#include "editor/editor_context.hpp"
#include "editor/grid_view.hpp"
#include "editor/true_view.hpp"
#include "platform/idle_host.hpp"
#include "platform/png/png_shot.hpp"

namespace maskedit::tool {
namespace {

// An editor of its own for each picture, so that pictures can be drawn on many threads.
struct DrawingEditor {
  IdleHost host;
  Devices devices;
  // The editor writes to its console only at shut-down, which never comes here.
  std::ostringstream console;
  Machine machine{host, devices, console};
  EditorContext ctx{machine};
};

}  // namespace

std::vector<uint8_t> RenderMask(const CellGrid& grid, const MaskGeometry& geometry, bool true_size,
                                uint32_t scale) {
  const auto editor = std::make_unique<DrawingEditor>();
  EditorContext& ctx = editor->ctx;
  ctx.Geometry = geometry;
  ctx.MaskGrid = grid;
  if (true_size) {
    // The notice before the view is cleared away again; the idle host lets its delays pass at
    // once.
    DrawTrueView(ctx);
  } else {
    DrawGrid(ctx, 1);
  }
  return PngShotBytes(editor->devices.screen.Pixels().data(), scale);
}

}  // namespace maskedit::tool
