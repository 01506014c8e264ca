#include "core/object_commands.hpp"

#include "core/block_fill.hpp"
#include "core/editor_context.hpp"
#include "core/grid_view.hpp"
#include "platform/key_codes.hpp"
#include "ui/input_number_box.hpp"
#include "ui/message_box.hpp"

namespace maskedit {

CommandEnd NumberSelectedBlock(EditorContext& ctx) {
  ctx.MouseButtons = 0;
  ctx.console.Delay(30);
  ctx.mouse.ReadMouse(ctx.MouseButtons, ctx.MouseX, ctx.MouseY);
  if (ctx.EditMode != WriteMode || ctx.MouseButtons != kLeftButton) return CommandEnd::kEndPass;

  // A press still held when the menu opened has no second corner yet: the corners would mix
  // its anchor with an older block's far corner.
  if (!ctx.PartSelected || ctx.PressInProgress) {
    MessageBox(ctx.ui, 250, 200, "Error: Part not Selected");
  } else {
    const auto x0 = static_cast<uint16_t>(5 * ctx.MenuCol);
    const auto y0 = static_cast<uint16_t>(5 * ctx.MenuRow);
    ctx.ui.LastKey = 0;
    // The counter is offered as the default; a cancelled box leaves it as it was.
    uint16_t number = ctx.NextObjectNumber;
    InputNumberBox(ctx.ui, static_cast<uint16_t>(x0 + 5), static_cast<uint16_t>(y0 + 20), 15,
                   "Set Object`s Number", number, number);
    const bool confirmed = ctx.ui.LastKey == kEnterKey;
    ctx.ui.LastKey = 0;
    if (confirmed) {
      ctx.NextObjectNumber = number;
      FillBlock(ctx, static_cast<uint8_t>(ctx.NextObjectNumber & 0xFF));
      // The sum is compared before it is stored, so 65535 + 1 also starts again at 1.
      const int sum = ctx.NextObjectNumber + 1;
      ctx.NextObjectNumber = static_cast<uint16_t>(sum > 255 ? 1 : sum);
    }
  }
  DrawGrid(ctx, 1);
  ctx.PartSelected = false;
  return CommandEnd::kRestartMainLoop;
}

}  // namespace maskedit
