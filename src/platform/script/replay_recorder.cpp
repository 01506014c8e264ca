#include "platform/script/replay_recorder.hpp"

#include <algorithm>
#include <cstdint>
#include <fstream>

#include "platform/script/replay_vocabulary.hpp"

namespace maskedit {
namespace {

// The first line of every recording, by which a later --record knows it may replace the file.
constexpr std::string_view kHeaderLine = "# maskedit recording: play it with maskedit-replay";

const ReplayKeyName* FindKey(uint8_t code, bool extended) {
  for (const ReplayKeyName& key : kReplayKeys) {
    if (key.code == code && key.extended == extended) return &key;
  }
  return nullptr;
}

}  // namespace

ReplayRecorder::ReplayRecorder(std::ostream& out, const std::optional<RecordedMask>& mask)
    : out_(out) {
  Line(std::string(kHeaderLine));
  Line("version " + std::to_string(kReplayScriptVersion));
  if (mask) {
    Line("# the editor opened this mask at start-up: keep the file beside this script");
    Line("mask " + mask->name + ' ' + ChecksumText(mask->checksum));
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

bool RecordingMayReplace(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return true;
  if (std::filesystem::is_regular_file(file, error) && std::filesystem::file_size(file, error) == 0)
    return true;
  std::ifstream in(file, std::ios::binary);
  std::string first_line;
  return std::getline(in, first_line) && first_line == kHeaderLine;
}

}  // namespace maskedit
