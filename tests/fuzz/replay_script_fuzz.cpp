// Any text given to the replay script reader: it either refuses it with a line number inside the
// text, or gives commands in time order within the script's end; and the input a script plays
// reads back the same through the recorder's vocabulary.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string_view>
#include <vector>

#include "fuzz_require.hpp"
#include "platform/script/replay_recorder.hpp"
#include "platform/script/replay_script.hpp"

using fuzz::Require;

namespace {

using maskedit::ReplayAction;
using maskedit::ReplayCommand;

// The input a script plays, one key code a command, as the key queue sees it; shots, views and
// dumps are outputs, not input.
std::vector<ReplayCommand> PlayedInput(const maskedit::ReplayScript& script) {
  std::vector<ReplayCommand> input;
  for (const ReplayCommand& command : script.commands) {
    if (command.action == ReplayAction::kShot || command.action == ReplayAction::kView ||
        command.action == ReplayAction::kDump) {
      continue;
    }
    if (command.action != ReplayAction::kKeys) {
      input.push_back(command);
      continue;
    }
    for (const uint8_t code : command.codes) {
      ReplayCommand key = ReplayCommand::Keys({code});
      key.at_us = command.at_us;
      input.push_back(key);
    }
  }
  return input;
}

void Record(maskedit::ReplayRecorder& recorder, const ReplayCommand& command) {
  const uint64_t at_ms = command.at_us / 1000;
  switch (command.action) {
    case ReplayAction::kMove:
      recorder.Move(at_ms, command.x, command.y);
      break;
    case ReplayAction::kButtonDown:
      recorder.ButtonDown(at_ms, command.button);
      break;
    case ReplayAction::kButtonUp:
      recorder.ButtonUp(at_ms, command.button);
      break;
    case ReplayAction::kKeys:
      recorder.Keys(at_ms, command.codes);
      break;
    case ReplayAction::kClose:
      recorder.Close(at_ms);
      break;
    case ReplayAction::kShot:
    case ReplayAction::kView:
    case ReplayAction::kDump:
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  maskedit::ReplayScript script;
  try {
    script = maskedit::ParseReplayScript(text);
  } catch (const maskedit::ReplayScriptError& error) {
    Require(error.Line() >= 1);
    Require(static_cast<size_t>(error.Line()) <= size + 1);
    return 0;
  }
  uint64_t previous_us = 0;
  for (const ReplayCommand& command : script.commands) {
    Require(command.at_us >= previous_us && command.at_us <= script.end_us);
    Require(command.at_us % 1000 == 0);
    previous_us = command.at_us;
  }

  std::ostringstream recording;
  maskedit::ReplayRecorder recorder(recording);
  for (const ReplayCommand& command : script.commands) Record(recorder, command);
  recorder.Finish(script.end_us / 1000);
  const maskedit::ReplayScript played_back = maskedit::ParseReplayScript(recording.str());
  Require(PlayedInput(played_back) == PlayedInput(script));
  Require(played_back.end_us == script.end_us + 1000);
  return 0;
}
