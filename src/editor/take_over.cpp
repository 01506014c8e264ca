#include "editor/take_over.hpp"

#include "editor/editor_context.hpp"

namespace maskedit {

void TakeOver(EditorContext& ctx) {
  ctx.mouse.RestoreMouseRange();
  ctx.mouse.SpendHeldButtons();
  ctx.console.DropWaitingKeys();
}

}  // namespace maskedit
