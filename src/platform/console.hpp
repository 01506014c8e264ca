#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

#include "platform/host.hpp"
#include "platform/key_queue.hpp"

namespace maskedit {

// Keyboard, delays, the speaker and the text console.
class Console {
 public:
  Console(Host& host, KeyQueue& keys, std::ostream& out) : host_(host), keys_(keys), out_(out) {}

  // The three that poll the host leave through CloseRequest once the user asks to close.
  // True when a keystroke is waiting; does not take it.
  bool KeyPressed();
  // The next code, waiting for one if need be; an extended key gives 0 and then its scan code.
  uint8_t ReadKey();
  void Delay(uint32_t delay_ms);
  // The waiting keystrokes, for looking at them without taking them.
  const KeyQueue& WaitingKeys() const { return keys_; }
  // Forgets every waiting keystroke.
  void DropWaitingKeys() { keys_.Clear(); }
  void Sound(uint16_t frequency_hz) { host_.Sound(frequency_hz); }
  void NoSound() { host_.NoSound(); }
  // Clears the terminal, but only when the console stream is one: a file or pipe keeps every line.
  void ClrScr();
  void WriteLine(std::string_view text);

 private:
  Host& host_;
  KeyQueue& keys_;
  std::ostream& out_;
};

}  // namespace maskedit
