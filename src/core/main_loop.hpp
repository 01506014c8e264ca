#pragma once

namespace maskedit {

struct EditorContext;

// Checks for the mouse and the display, sets up the start-up mask and draws it. Ends the program
// with exit code 1 when either is missing.
void StartUp(EditorContext& ctx);
// Control is back in the grid after a window or the menu: the pointer is confined to the grid's
// range again, the press that answered it is spent, and keys typed while it was open are
// forgotten, so neither acts a second time here.
void TakeOver(EditorContext& ctx);
// Polls the mouse and the keyboard until the program ends; never returns.
[[noreturn]] void MainLoop(EditorContext& ctx);

}  // namespace maskedit
