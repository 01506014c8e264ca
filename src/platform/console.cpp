#include "platform/console.hpp"

#include <unistd.h>

namespace maskedit {

bool Console::KeyPressed() {
  host_.Poll();
  return !keys_.Empty();
}

uint8_t Console::ReadKey() {
  while (keys_.Empty()) host_.Poll();
  return keys_.Pop();
}

void Console::ClrScr() {
  if (isatty(STDOUT_FILENO) == 0) return;
  out_ << "\x1b[2J\x1b[H" << std::flush;
}

void Console::WriteLine(std::string_view text) {
  out_ << text << '\n' << std::flush;
}

}  // namespace maskedit
