#pragma once

namespace maskedit {

struct EditorContext;

// Checks for the mouse and the display, sets up the start-up mask and draws it. Ends the program
// with exit code 1 when either is missing.
void StartUp(EditorContext& ctx);
// Polls the mouse and the keyboard until the program ends; never returns.
[[noreturn]] void MainLoop(EditorContext& ctx);

}  // namespace maskedit
