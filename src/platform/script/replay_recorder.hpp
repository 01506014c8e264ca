#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "platform/script/recorded_mask.hpp"

namespace maskedit {

// Writes what a person does in the window as a replay script: pointer moves in screen pixels,
// button presses and releases, keys as the codes they put into the key queue, and a wait for the
// time between them. Each line is flushed as it is written, so a killed editor still leaves a
// script that plays up to its last input. Times are milliseconds on the host's clock, which
// starts with the program, as the replay's virtual clock does.
class ReplayRecorder {
 public:
  // mask: the one the editor opens at start-up, named with its checksum in a line the replay
  // reads.
  explicit ReplayRecorder(std::ostream& out, const std::optional<RecordedMask>& mask = {});

  // The pointer was placed at (x, y), before the driver keeps it inside its range.
  void Move(uint64_t at_ms, int x, int y);
  void ButtonDown(uint64_t at_ms, uint16_t button_bit);
  void ButtonUp(uint64_t at_ms, uint16_t button_bit);
  // The codes one keystroke or one piece of text put into the key queue.
  void Keys(uint64_t at_ms, std::span<const uint8_t> codes);
  // The user asked to close the window.
  void Close(uint64_t at_ms);
  // The program has ended: the last wait lets a replay run through to the same end.
  void Finish(uint64_t at_ms);

 private:
  void WaitUntil(uint64_t at_ms);
  void Button(uint64_t at_ms, std::string_view command, uint16_t button_bit);
  void Line(const std::string& line);

  std::ostream& out_;
  uint64_t written_ms_ = 0;
};

// Whether --record may write over this file without being forced: it does not exist, is empty,
// or is an earlier recording. Anything else (a mask, say) is work the user would lose.
bool RecordingMayReplace(const std::filesystem::path& file);

}  // namespace maskedit
