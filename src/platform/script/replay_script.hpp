#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/script/recorded_mask.hpp"

namespace maskedit {

enum class ReplayAction : uint8_t {
  kMove,        // pointer to (x, y), kept inside the driver's range
  kButtonDown,  // button bits set
  kButtonUp,    // button bits cleared
  kKeys,        // codes pushed into the key queue
  kShot,        // the screen as shown, written as a PNG to file
  kDump,        // the editor's state written as text to file
  kClose,       // the user asks to close the window
};

// One step of a script, applied when the virtual clock reaches at_us.
struct ReplayCommand {
  uint64_t at_us = 0;
  ReplayAction action = ReplayAction::kMove;
  int x = 0;
  int y = 0;
  uint16_t button = 0;
  std::vector<uint8_t> codes;
  std::string file;

  static ReplayCommand Move(int x, int y) {
    ReplayCommand command;
    command.x = x;
    command.y = y;
    return command;
  }
  static ReplayCommand Button(ReplayAction down_or_up, uint16_t button) {
    ReplayCommand command;
    command.action = down_or_up;
    command.button = button;
    return command;
  }
  static ReplayCommand Keys(std::vector<uint8_t> codes) {
    ReplayCommand command;
    command.action = ReplayAction::kKeys;
    command.codes = std::move(codes);
    return command;
  }
  static ReplayCommand Close() {
    ReplayCommand command;
    command.action = ReplayAction::kClose;
    return command;
  }
  static ReplayCommand File(ReplayAction shot_or_dump, std::string file) {
    ReplayCommand command;
    command.action = shot_or_dump;
    command.file = std::move(file);
    return command;
  }

  bool operator==(const ReplayCommand&) const = default;
};

// A whole script, read before anything runs. A click is stored as its move, press, release and
// the waits between them, so the host only knows the primitive steps.
struct ReplayScript {
  std::vector<ReplayCommand> commands;
  // The sum of every wait: the run is stopped when the clock gets here.
  uint64_t end_us = 0;
  bool no_mouse = false;
  bool no_graphics = false;
  // The input was recorded in a window: a person's presses, read as the window host reads them.
  bool recorded = false;
  // The mask the recorded editor opened at start-up.
  std::optional<RecordedMask> mask;
};

// A line of the script that cannot be understood; Line() counts from 1.
class ReplayScriptError : public std::runtime_error {
 public:
  ReplayScriptError(int line, const std::string& what) : std::runtime_error(what), line_(line) {}
  int Line() const { return line_; }

 private:
  int line_;
};

// Parses the script text; throws ReplayScriptError at the first bad line.
ReplayScript ParseReplayScript(std::string_view text);

}  // namespace maskedit
