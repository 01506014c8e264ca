// The floor of the processor-time measurement (bench/idle_cpu.sh): a window of the editor's
// title, size and SDL settings that only waits for events. Whatever the editor takes beyond it is
// its own work.

#include "platform/sdl/idle_window.hpp"

#include <string>

#include "commands/program_title.hpp"

int main() {
  return maskedit::RunIdleWindow(std::string(maskedit::kProgramTitle));
}
