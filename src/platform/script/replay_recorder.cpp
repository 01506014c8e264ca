#include "platform/script/replay_recorder.hpp"

#include <algorithm>
#include <cstdint>

#include "platform/script/replay_vocabulary.hpp"

namespace maskedit {
namespace {

const ReplayKeyName* FindKey(uint8_t code, bool extended) {
  for (const ReplayKeyName& key : kReplayKeys) {
    if (key.code == code && key.extended == extended) return &key;
  }
  return nullptr;
}

}  // namespace

ReplayRecorder::ReplayRecorder(std::ostream& out, const std::string& start_up_file) : out_(out) {
  Line("# maskedit recording: play it with maskedit-replay");
  if (!start_up_file.empty()) {
    Line("# the editor opened a mask at start-up: maskedit-replay THIS_FILE " + start_up_file);
  }
  Line("recorded");
}

void ReplayRecorder::Move(uint64_t at_ms, int x, int y) {
  WaitUntil(at_ms);
  Line("move " + std::to_string(x) + ' ' + std::to_string(y));
}

void ReplayRecorder::ButtonDown(uint64_t at_ms, uint16_t button_bit) {
  Button(at_ms, "down", button_bit);
}

void ReplayRecorder::ButtonUp(uint64_t at_ms, uint16_t button_bit) {
  Button(at_ms, "up", button_bit);
}

void ReplayRecorder::Button(uint64_t at_ms, std::string_view command, uint16_t button_bit) {
  for (const ReplayButtonName& button : kReplayButtons) {
    if (button.bit != button_bit) continue;
    WaitUntil(at_ms);
    Line(std::string(command) + ' ' + std::string(button.name));
  }
}

void ReplayRecorder::Keys(uint64_t at_ms, std::span<const uint8_t> codes) {
  if (codes.empty()) return;
  WaitUntil(at_ms);
  for (size_t at = 0; at < codes.size(); ++at) {
    const uint8_t code = codes[at];
    // A 0 with a named scan code after it is that extended key; any other byte goes by itself.
    if (code == 0 && at + 1 < codes.size()) {
      if (const ReplayKeyName* key = FindKey(codes[at + 1], true)) {
        Line("key " + std::string(key->name));
        ++at;
        continue;
      }
    }
    if (const ReplayKeyName* key = FindKey(code, false)) {
      Line("key " + std::string(key->name));
    } else if (IsReplayKeyCharacter(code)) {
      Line(std::string("key ") + static_cast<char>(code));
    } else {
      Line("key #" + std::to_string(code));
    }
  }
}

void ReplayRecorder::Close(uint64_t at_ms) {
  WaitUntil(at_ms);
  Line("close");
}

void ReplayRecorder::Finish(uint64_t at_ms) {
  // The clock is read in whole milliseconds: one more covers what the rounding cut off.
  WaitUntil(at_ms + 1);
}

void ReplayRecorder::WaitUntil(uint64_t at_ms) {
  // Events of one pump may carry times a little out of order; they then go at once. A wait
  // longer than a script's wait can be is written as several.
  while (at_ms > written_ms_) {
    const uint64_t wait_ms = std::min<uint64_t>(at_ms - written_ms_, UINT32_MAX);
    Line("wait " + std::to_string(wait_ms));
    written_ms_ += wait_ms;
  }
}

void ReplayRecorder::Line(const std::string& line) {
  out_ << line << '\n' << std::flush;
}

}  // namespace maskedit
