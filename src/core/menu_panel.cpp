/*
 * Shows a pop-up menu at the pointer and runs commands from it until a left click or a command
 * ends it. RunMenuPanel opens the panel and repeats RunMenuPass, which finds the item under the
 * pointer, highlights it, waits, and hands its action to RunCommand. The mode, exit and pending
 * commands read the mouse again after that wait, and the buttons they leave in the context also
 * tell RunMenuPanel whether to close. MenuCol and MenuRow serve both drawing and hit testing, so
 * they have to stay fixed while the panel is open.
 */
#include "core/menu_panel.hpp"

#include <array>
#include <string_view>

#include "core/editor_context.hpp"
#include "core/grid_view.hpp"
#include "core/new_mask_command.hpp"
#include "core/object_commands.hpp"
#include "core/shut_down.hpp"
#include "platform/palette.hpp"
#include "ui/panels.hpp"

namespace maskedit {
namespace {

constexpr uint8_t HighlightColour = kLightRed;

enum class MenuAction {
  kWriteMode,
  kEraseMode,
  kUnfixMode,
  kObjectName,
  kObjectNumber,
  kShowObject,
  kNoAction,
  kTrueView,
  kSave,
  kSaveAs,
  kLoad,
  kEditNewMask,
  kExitProgram,
};

// Rows are offsets from the panel's top; bands and hold rows are inclusive.
struct MenuItem {
  std::string_view text;
  uint16_t text_row;
  uint16_t band_first;
  uint16_t band_last;
  // The rows the pointer may stay in before the command runs, which can be wider than the band:
  // Object Name is picked from row 98 to 109 but held from 96 to 109.
  uint16_t hold_first;
  uint16_t hold_last;
  MenuAction action;
};

// Tested in this order; the first band that holds the pointer wins.
constexpr std::array<MenuItem, 13> kMenuItems{{
    {"Write Mode", 40, 38, 49, 38, 49, MenuAction::kWriteMode},
    {"Erase Mode", 50, 49, 59, 49, 60, MenuAction::kEraseMode},
    {"Unfix Mode", 60, 60, 73, 59, 73, MenuAction::kUnfixMode},
    {"Object Name    >", 100, 98, 109, 96, 109, MenuAction::kObjectName},
    {"Object Number  >", 110, 110, 121, 110, 121, MenuAction::kObjectNumber},
    {"Object         >", 150, 147, 158, 147, 158, MenuAction::kShowObject},
    {"Object Number  >", 160, 159, 170, 159, 170, MenuAction::kNoAction},
    {"True View      >", 170, 171, 182, 171, 182, MenuAction::kTrueView},
    {"Save <F2/Ctrl+S>", 195, 193, 204, 193, 204, MenuAction::kSave},
    {"Save as  ..    >", 205, 205, 216, 205, 216, MenuAction::kSaveAs},
    {"Load ..        > ", 230, 222, 243, 222, 243, MenuAction::kLoad},
    {"Edit New Mask", 250, 244, 263, 244, 263, MenuAction::kEditNewMask},
    {"Exit Program", 275, 270, 288, 270, 288, MenuAction::kExitProgram},
}};

struct MenuHeading {
  std::string_view text;
  uint16_t row;
};

// The group headings, which no band selects.
constexpr std::array<MenuHeading, 3> kMenuHeadings{{
    {"Modes ..", 25},
    {"Assignments ..", 85},
    {"Show ..", 135},
}};
constexpr std::array<uint16_t, 7> kSeparatorRows{18, 75, 125, 185, 220, 240, 265};

// NumberSelectedBlock places its box with the same factor of 5, so a change here alone would part
// the box from the panel.
uint16_t MenuX(const EditorContext& ctx) {
  return static_cast<uint16_t>(5 * ctx.MenuCol);
}
uint16_t MenuY(const EditorContext& ctx) {
  return static_cast<uint16_t>(5 * ctx.MenuRow);
}

// The panel's texts and separators, not the panel itself; leaves the highlight colour current.
void DrawMenu(EditorContext& ctx) {
  const uint16_t x0 = MenuX(ctx);
  const uint16_t y0 = MenuY(ctx);
  Painter& painter = ctx.painter;
  painter.SetTextStyle(0, 0, 0);
  painter.SetTextJustify(0, 2);
  // Black text over a highlighted item covers the same pixels, which is how drawing the menu again
  // removes a highlight without repainting the panel.
  painter.SetColor(kBlack);
  painter.OutTextXY(x0 + 5, y0 + 6, "Menu :");
  for (const uint16_t row : kSeparatorRows) {
    DrawSeparator(ctx.ui, static_cast<uint16_t>(x0 + 2), static_cast<uint16_t>(y0 + row), 146);
  }
  for (const MenuHeading& heading : kMenuHeadings) {
    painter.OutTextXY(x0 + 8, y0 + heading.row, heading.text);
  }
  for (const MenuItem& item : kMenuItems) painter.OutTextXY(x0 + 8, y0 + item.text_row, item.text);
  painter.SetColor(HighlightColour);
}

void OpenMenuPanel(EditorContext& ctx) {
  ctx.painter.SetTextJustify(0, 2);
  ctx.mouse.ReadMouse(ctx.MouseButtons, ctx.MouseX, ctx.MouseY);
  ctx.console.Delay(50);
  // This second reading replaces the first, so the panel opens where the pointer is after the
  // pause.
  ctx.mouse.ReadMouse(ctx.MouseButtons, ctx.MouseX, ctx.MouseY);
  // Clamped so that the panel and its shadow stay on the screen.
  ctx.MenuCol = static_cast<uint16_t>(ctx.MouseX / 5);
  // Column 93 is kept and puts the shadow's right edge at 465 + 154 = 619; column 94 falls back to
  // 90, which puts it at 604.
  if (ctx.MenuCol > 93) ctx.MenuCol = 90;
  ctx.MenuRow = static_cast<uint16_t>(ctx.MouseY / 5);
  if (ctx.MenuRow > 32) ctx.MenuRow = 30;
  const uint16_t x0 = MenuX(ctx);
  const uint16_t y0 = MenuY(ctx);
  ctx.mouse.HideMouse();
  ctx.painter.SetFillPattern(SolidPattern, kBlack);
  // Drawn before the panel, which covers all of it but a strip at the right and bottom: that strip
  // is the shadow.
  ctx.painter.Bar(x0 + 2, y0 + 2, x0 + 154, y0 + 304);
  DrawPanel(ctx.ui, x0, y0, static_cast<uint16_t>(x0 + 150), static_cast<uint16_t>(y0 + 300), 0);
  // A flag still set from an earlier command would close this panel after its first pass.
  ctx.CloseMenu = false;
  DrawMenu(ctx);
  ctx.mouse.ShowMouse();
}

// Commands that are not built yet still read the mouse, so a left click on them closes the panel.
CommandEnd PendingCommand(EditorContext& ctx) {
  ctx.mouse.ReadMouse(ctx.MouseButtons, ctx.MouseX, ctx.MouseY);
  return CommandEnd::kEndPass;
}

CommandEnd SetMode(EditorContext& ctx, EditingMode mode) {
  ctx.mouse.ReadMouse(ctx.MouseButtons, ctx.MouseX, ctx.MouseY);
  // A command also runs when the pointer has only passed over the item, so without this test
  // moving across the menu would change the mode.
  if (ctx.MouseButtons == kLeftButton) {
    ctx.EditMode = mode;
    if (mode == EraseMode) ctx.console.Delay(50);
  }
  return CommandEnd::kEndPass;
}

CommandEnd ExitProgram(EditorContext& ctx) {
  ctx.mouse.ReadMouse(ctx.MouseButtons, ctx.MouseX, ctx.MouseY);
  if (ctx.MouseButtons == kLeftButton) ShutDown(ctx);
  return CommandEnd::kEndPass;
}

CommandEnd RunCommand(EditorContext& ctx, MenuAction action) {
  switch (action) {
    case MenuAction::kWriteMode:
      return SetMode(ctx, WriteMode);
    case MenuAction::kEraseMode:
      return SetMode(ctx, EraseMode);
    case MenuAction::kUnfixMode:
      return SetMode(ctx, UnfixMode);
    case MenuAction::kObjectName:
      return NameObjects(ctx);
    case MenuAction::kObjectNumber:
      return NumberSelectedBlock(ctx);
    case MenuAction::kShowObject:
      return ShowObject(ctx);
    case MenuAction::kTrueView:
      return ShowTrueView(ctx);
    case MenuAction::kNoAction:
      return CommandEnd::kEndPass;
    case MenuAction::kEditNewMask:
      return EditNewMask(ctx);
    case MenuAction::kExitProgram:
      return ExitProgram(ctx);
    case MenuAction::kSave:
    case MenuAction::kSaveAs:
    case MenuAction::kLoad:
      return PendingCommand(ctx);
  }
  return CommandEnd::kEndPass;
}

CommandEnd RunMenuPass(EditorContext& ctx) {
  const uint16_t x0 = MenuX(ctx);
  const uint16_t y0 = MenuY(ctx);
  ctx.mouse.ReadMouse(ctx.MouseButtons, ctx.MouseX, ctx.MouseY);
  // The position of this reading decides the pass, not where the pointer is after the wait.
  const uint16_t x = ctx.MouseX;
  const uint16_t y = ctx.MouseY;
  const bool outside = x > x0 + 140 || x < x0 || y < y0 + 1 || y > y0 + 300;
  if (outside && ctx.ItemHighlighted) {
    ctx.mouse.HideMouse();
    DrawMenu(ctx);
    ctx.mouse.ShowMouse();
  }
  ctx.mouse.WaitMouseEvent(x0, y0, static_cast<uint16_t>(x0 + 150), static_cast<uint16_t>(y0 + 304),
                           WaitEnter);
  ctx.painter.SetColor(HighlightColour);
  // The pass ends here if its reading lay outside, even when the pointer has entered since; the
  // next pass takes a new reading. The border pixels, such as x0 and x0 + 140, count as neither
  // outside nor inside.
  if (!(x0 < x && x < x0 + 140 && y0 + 1 < y && y < y0 + 300)) return CommandEnd::kEndPass;
  if (ctx.ItemHighlighted) {
    ctx.mouse.HideMouse();
    DrawMenu(ctx);
    ctx.mouse.ShowMouse();
    ctx.ItemHighlighted = false;
  }
  // Cannot wrap below zero, since the test above leaves d between 2 and 299.
  const auto d = static_cast<uint16_t>(y - y0);
  // Bands may share a row: 49 belongs to both Write Mode and Erase Mode, and Write Mode gets it. A
  // row in no band, such as 80, ends the pass.
  for (const MenuItem& item : kMenuItems) {
    if (d < item.band_first || d > item.band_last) continue;
    ctx.mouse.HideMouse();
    if (item.action == MenuAction::kWriteMode) DrawMenu(ctx);
    ctx.ItemHighlighted = true;
    // The same text over itself covers exactly its own pixels, so no repaint is needed.
    ctx.painter.OutTextXY(x0 + 8, y0 + item.text_row, item.text);
    ctx.mouse.ShowMouse();
    ctx.mouse.WaitMouseEvent(x0, static_cast<uint16_t>(y0 + item.hold_first),
                             static_cast<uint16_t>(x0 + 140),
                             static_cast<uint16_t>(y0 + item.hold_last), WaitLeave);
    return RunCommand(ctx, item.action);
  }
  return CommandEnd::kEndPass;
}

}  // namespace

CommandEnd RunMenuPanel(EditorContext& ctx) {
  OpenMenuPanel(ctx);
  for (;;) {
    if (RunMenuPass(ctx) == CommandEnd::kRestartMainLoop) return CommandEnd::kRestartMainLoop;
    if (ctx.MouseButtons == kLeftButton || ctx.CloseMenu) break;
  }
  ctx.mouse.HideMouse();
  DrawGrid(ctx, 1);
  ctx.mouse.ShowMouse();
  ctx.console.Delay(50);
  // Leaving the menu this way drops the selection, so a command that needs a block needs a new
  // drag.
  ctx.PartSelected = false;
  return CommandEnd::kEndPass;
}

}  // namespace maskedit
