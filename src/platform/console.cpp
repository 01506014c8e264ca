#include "platform/console.hpp"

#include <unistd.h>

#include <iostream>

#include "platform/close_request.hpp"

namespace maskedit {
namespace {

// Only the standard streams can be terminals; any other stream is a file or a buffer.
bool IsTerminal(const std::ostream& out) {
  if (out.rdbuf() == std::cout.rdbuf()) return isatty(STDOUT_FILENO) != 0;
  if (out.rdbuf() == std::cerr.rdbuf()) return isatty(STDERR_FILENO) != 0;
  return false;
}

}  // namespace

bool Console::KeyPressed() {
  host_.Poll();
  LeaveOnCloseRequest(host_);
  return !keys_.Empty();
}

uint8_t Console::ReadKey() {
  while (keys_.Empty()) {
    host_.Poll();
    LeaveOnCloseRequest(host_);
  }
  return keys_.Pop();
}

void Console::Delay(uint32_t delay_ms) {
  host_.Delay(delay_ms);
  LeaveOnCloseRequest(host_);
}

void Console::ClrScr() {
  if (!IsTerminal(out_)) return;
  out_ << "\x1b[2J\x1b[H" << std::flush;
}

void Console::WriteLine(std::string_view text) {
  out_ << text << '\n' << std::flush;
}

}  // namespace maskedit
