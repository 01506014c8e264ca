#include "commands/object_commands.hpp"

#include "editor/block_fill.hpp"
#include "editor/editor_context.hpp"
#include "editor/grid_view.hpp"
#include "editor/left_click.hpp"
#include "editor/menu_origin.hpp"
#include "editor/true_view.hpp"
#include "editor/work_changes.hpp"
#include "platform/key_codes.hpp"
#include "ui/input_number_box.hpp"
#include "ui/input_text_box.hpp"
#include "ui/message_box.hpp"
#include "ui/selection_list.hpp"

namespace maskedit {

void FillEmptyNames(EditorContext& ctx) {
  ObjectNameTable& names = *ctx.ObjectNames;
  for (uint16_t row = 0; row < kGridRows; ++row) {
    for (uint16_t column = 0; column < kGridColumns; ++column) {
      const uint8_t cell = ctx.MaskGrid.At(row, column);
      if (cell != 0 && names[cell - 1u].empty()) names[cell - 1u] = kEmptySlotName;
    }
  }
}

CommandEnd NameObjects(EditorContext& ctx) {
  // These run also when the pointer merely leaves the item.
  ctx.ListIndex = 1;
  const bool clicked = ReadLeftClick(ctx);
  FillEmptyNames(ctx);
  if (!clicked) return CommandEnd::kEndPass;

  ObjectNameTable& names = *ctx.ObjectNames;
  do {
    SelectFromList(ctx.ui, 100, 10, names, ctx.ListIndex, ctx.ListIndex,
                   "Assign Object Number To Obj. Name", ctx.ListOutcome);
    if (ctx.ListOutcome == ListEntryChosen) {
      std::string new_label;
      ctx.ui.LastKey = 0;
      InputTextBox(ctx.ui, 200, 50, 30, "Assign New Label", names[ctx.ListIndex], new_label,
                   kObjectNameCapacity);
      // Each label is a change of its own, so that an undo takes back the last one typed.
      if (ctx.ui.LastKey == kEnterKey) {
        BeginChange(ctx);
        names[ctx.ListIndex] = new_label.empty() ? std::string(EmptyLabel) : new_label;
        EndChange(ctx);
      }
      ctx.ui.LastKey = 0;
    }
    ctx.CloseMenu = true;
  } while (ctx.ListOutcome != ListOkClicked);
  return CommandEnd::kEndPass;
}

CommandEnd NumberSelectedBlock(EditorContext& ctx) {
  ctx.MouseButtons = 0;
  ctx.console.Delay(30);
  if (!ReadLeftClick(ctx) || ctx.EditMode != WriteMode) return CommandEnd::kEndPass;

  // A press still held when the menu opened has no second corner yet: the corners would mix
  // its anchor with an older block's far corner.
  if (!ctx.PartSelected || ctx.PressInProgress) {
    MessageBox(ctx.ui, 250, 200, "Error: Part not Selected");
  } else {
    const uint16_t x0 = MenuOriginX(ctx);
    const uint16_t y0 = MenuOriginY(ctx);
    ctx.ui.LastKey = 0;
    // The counter is offered as the default; a cancelled box leaves it as it was.
    uint16_t number = ctx.NextObjectNumber;
    InputNumberBox(ctx.ui, static_cast<uint16_t>(x0 + 5), static_cast<uint16_t>(y0 + 20), 15,
                   "Set Object`s Number", number, number);
    const bool confirmed = ctx.ui.LastKey == kEnterKey;
    ctx.ui.LastKey = 0;
    if (confirmed) {
      BeginChange(ctx);
      ctx.NextObjectNumber = number;
      FillBlock(ctx, static_cast<uint8_t>(ctx.NextObjectNumber & 0xFF));
      // The sum is compared before it is stored, so 65535 + 1 also starts again at 1.
      const int sum = ctx.NextObjectNumber + 1;
      ctx.NextObjectNumber = static_cast<uint16_t>(sum > 255 ? 1 : sum);
      EndChange(ctx);
    }
  }
  DrawGrid(ctx, 1);
  ctx.PartSelected = false;
  return CommandEnd::kRestartMainLoop;
}

CommandEnd ShowObject(EditorContext& ctx) {
  // The placeholders are filled also when the pointer merely passes over the item.
  FillEmptyNames(ctx);
  ctx.MouseButtons = 0;
  ctx.console.Delay(30);
  if (!ReadLeftClick(ctx)) return CommandEnd::kEndPass;

  SelectFromList(ctx.ui, 100, 100, *ctx.ObjectNames, ctx.ListIndex, ctx.ListIndex,
                 "Choose Object Num. & Name For Show", ctx.ListOutcome);
  if (ctx.ListOutcome == ListEntryChosen) {
    DrawGrid(ctx, 1);
    HighlightObject(ctx, static_cast<uint8_t>(ctx.ListIndex + 1));
    ctx.console.Delay(60);
    // The click that chose the object does not end its highlight.
    ctx.mouse.SpendHeldButtons();
    do {
      ctx.mouse.ReadMouse(ctx.MouseButtons, ctx.MouseX, ctx.MouseY);
    } while (ctx.MouseButtons != kLeftButton && ctx.MouseButtons != kRightButton);
  }
  ctx.CloseMenu = true;
  return CommandEnd::kEndPass;
}

CommandEnd ShowTrueView(EditorContext& ctx) {
  if (!ReadLeftClick(ctx)) return CommandEnd::kEndPass;

  DrawTrueView(ctx);
  ctx.mouse.SpendHeldButtons();
  for (;;) {
    if (ctx.console.KeyPressed()) {
      // Taken whole, so that it never reaches the main loop's key test.
      if (ctx.console.ReadKey() == 0) ctx.console.ReadKey();
      break;
    }
    ctx.mouse.ReadMouse(ctx.MouseButtons, ctx.MouseX, ctx.MouseY);
    if (ctx.MouseButtons != 0) break;
  }
  ctx.PartSelected = false;
  DrawGrid(ctx, 1);
  return CommandEnd::kRestartMainLoop;
}

}  // namespace maskedit
