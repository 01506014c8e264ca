#include "tool/mask_render.hpp"

#include <memory>
#include <sstream>

#include "editor/editor_context.hpp"
#include "editor/grid_view.hpp"
#include "editor/true_view.hpp"
#include "platform/idle_host.hpp"
#include "platform/picture/reference_view.hpp"
#include "platform/png/png_shot.hpp"
#include "platform/png/rgb_png.hpp"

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
                                uint32_t scale, const RenderReference& reference) {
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
  if (reference.picture == nullptr) {
    return PngShotBytes(editor->devices.screen.Pixels().data(), scale);
  }
  // A view of its own: it keeps layers made for one layout, and pictures are drawn on many
  // threads. The pointer is not shown, as in the indexed picture.
  ReferenceView view(*reference.picture, static_cast<int>(reference.dim_percent));
  const MouseDriver no_pointer;
  return RgbPngBytes(ComposeView(editor->devices.screen, no_pointer, &view), kScreenWidth,
                     kScreenHeight, scale);
}

}  // namespace maskedit::tool
