#include "control/main_loop.hpp"

#include <algorithm>

#include "commands/file_commands.hpp"
#include "commands/shut_down.hpp"
#include "commands/undo_redo.hpp"
#include "control/menu_panel.hpp"
#include "editor/editor_context.hpp"
#include "editor/grid_view.hpp"
#include "editor/mouse_editing.hpp"
#include "editor/take_over.hpp"
#include "platform/key_codes.hpp"
#include "platform/program_exit.hpp"

namespace maskedit {

namespace {

enum class PassEnd { kNextPass, kRestart };

// F2 (an extended key) or Ctrl+S, the shortcuts the menu's Save item shows.
bool SaveShortcutWaiting(const KeyQueue& keys) {
  if (keys.Peek(0) == kCtrlSKey) return true;
  return keys.Size() >= 2 && keys.Peek(0) == 0 && keys.Peek(1) == kF2Scan;
}

// The shortcuts save as the menu's Save item does, and the screen is redrawn as after that item;
// Ctrl+Z and Ctrl+Y undo and redo; Ctrl+R asks the host for the reference picture's next look,
// which the screen does not hold; any other key ends the editor. True when the grid was redrawn.
// A close request needs no test here: the poll that finds it leaves for the shut-down from
// wherever the program is.
bool KeyTest(EditorContext& ctx) {
  if (!ctx.console.KeyPressed()) return false;
  const uint8_t first = ctx.console.WaitingKeys().Peek(0);
  if (first == kCtrlZKey || first == kCtrlYKey) {
    ctx.console.ReadKey();
    return first == kCtrlZKey ? UndoChange(ctx) : RedoChange(ctx);
  }
  if (first == kCtrlRKey) {
    ctx.console.ReadKey();
    ctx.machine.host.CycleReference();
    return false;
  }
  if (!SaveShortcutWaiting(ctx.console.WaitingKeys())) ShutDown(ctx);
  if (ctx.console.ReadKey() == 0) ctx.console.ReadKey();
  SaveToDestination(ctx);
  ctx.mouse.HideMouse();
  DrawGrid(ctx, 1);
  ctx.mouse.ShowMouse();
  TakeOver(ctx);
  return true;
}

PassEnd RunPass(EditorContext& ctx) {
  ctx.mouse.ShowMouse();
  ctx.mouse.ReadMouse(ctx.MouseButtons, ctx.MouseX, ctx.MouseY);
  ctx.MouseX = std::min<uint16_t>(ctx.MouseX / CellWidth(ctx.Geometry), ColumnCount(ctx.Geometry));
  ctx.MouseY = std::min<uint16_t>(ctx.MouseY / CellHeight(ctx.Geometry), RowCount(ctx.Geometry));

  if (ctx.MouseButtons == 0) {
    if (ctx.PressInProgress && ReleaseStep(ctx)) TakeOver(ctx);
    ctx.PressInProgress = false;
  }
  if (ctx.MouseButtons == kLeftButton) {
    DragStep(ctx);
    ctx.PressInProgress = true;
  }
  ctx.PointerCol = ctx.MouseX;
  ctx.PointerRow = ctx.MouseY;
  if (ctx.MouseButtons == kRightButton) {
    const CommandEnd end = RunMenuPanel(ctx);
    TakeOver(ctx);
    if (end == CommandEnd::kRestartMainLoop) return PassEnd::kRestart;
  }
  // A save or an undo redraws the grid, which takes the rubber band of a block or a press with
  // it.
  if (KeyTest(ctx)) return PassEnd::kRestart;
  return PassEnd::kNextPass;
}

}  // namespace

void StartUp(EditorContext& ctx) {
  if (ctx.mouse.ResetMouse() == 0) {
    ctx.console.WriteLine("Mouse Not Installed, Please Install Mouse Driver");
    throw ProgramExit{1};
  }
  if (!ctx.machine.host.OpenGraphics()) {
    ctx.console.WriteLine("Graph Error - Not Found Graph Driver");
    throw ProgramExit{1};
  }
  ctx.mouse.SetMousePointerShape();
  ctx.Geometry = MaskGeometry{630, 460, 10, 10};
  DrawGrid(ctx, 1);
  ctx.mouse.ShowMouse();
  ctx.mouse.SetMouseRange(0, 0, 630, 460);
  ctx.NextObjectNumber = 1;
  ctx.ObjectNames = std::make_unique<ObjectNameTable>();
}

void MainLoop(EditorContext& ctx) {
  for (;;) {
    // The restart point: commands that redraw the screen themselves come back here.
    ctx.PressInProgress = false;
    ctx.PartSelected = false;
    while (RunPass(ctx) == PassEnd::kNextPass) {
    }
  }
}

}  // namespace maskedit
