/*
 * Takes a fresh mouse reading and accepts it only if MouseButtons equals kLeftButton.
 */
#include "editor/left_click.hpp"

#include "editor/editor_context.hpp"

namespace maskedit {

bool ReadLeftClick(EditorContext& ctx) {
  ctx.mouse.ReadMouse(ctx.MouseButtons, ctx.MouseX, ctx.MouseY);
  return ctx.MouseButtons == kLeftButton;
}

}  // namespace maskedit
