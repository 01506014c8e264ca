#pragma once

#include <string>

namespace maskedit {

// Opens a window of the editor's size and SDL settings under `title`, shows it once in black and
// then only waits for events until a q key or a close: the floor that the editor's processor time
// in its window is measured against (bench/idle_cpu.sh). Returns the exit status, 1 when no
// window could be opened.
int RunIdleWindow(const std::string& title);

}  // namespace maskedit
