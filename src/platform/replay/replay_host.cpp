#include "platform/replay/replay_host.hpp"

#include <algorithm>
#include <fstream>
#include <iostream>

#include "platform/program_exit.hpp"

namespace maskedit {

void ReplayHost::Advance(uint64_t step_us) {
  uint64_t until_us = now_us_ + step_us;
  const std::vector<ReplayCommand>& commands = script_.commands;
  while (next_command_ < commands.size() && commands[next_command_].at_us <= until_us) {
    const bool was_requested = close_requested_;
    const ReplayCommand& command = commands[next_command_++];
    Apply(command);
    // As in the window, a close request ends the wait it comes in; once the screen is closed
    // there is no window to close.
    if (graphics_open_ && close_requested_ && !was_requested) {
      until_us = std::max(now_us_, command.at_us);
    }
  }
  now_us_ = until_us;
  devices_.mouse.Update(now_us_);
  if (next_command_ == commands.size() && now_us_ >= script_.end_us) {
    throw ProgramExit{kScriptEndedExitCode};
  }
}

void ReplayHost::Apply(const ReplayCommand& command) {
  MouseDriver& mouse = devices_.mouse;
  switch (command.action) {
    case ReplayAction::kMove:
      mouse.MoveTo(command.x, command.y);
      break;
    case ReplayAction::kButtonDown:
      mouse.OnButtonPressed(command.button, command.at_us);
      break;
    case ReplayAction::kButtonUp:
      mouse.OnButtonReleased(command.button, command.at_us);
      break;
    case ReplayAction::kKeys:
      for (const uint8_t code : command.codes) devices_.keys.Push(code);
      break;
    case ReplayAction::kShot:
      WriteShot(command.file);
      break;
    case ReplayAction::kView:
      WriteView(command.file);
      break;
    case ReplayAction::kDump:
      WriteDump(command.file);
      break;
    case ReplayAction::kClose:
      close_requested_ = true;
      break;
  }
}

// The pointer is never in the framebuffer; the shot shows it where a person would see it.
void ReplayHost::WriteShot(const std::string& file) const {
  const auto& pixels = devices_.screen.Pixels();
  std::vector<uint8_t> shown(pixels.begin(), pixels.end());
  ComposePointer(devices_.mouse, shown.data());
  if (!pictures_.shot(file, shown.data())) {
    std::cerr << "maskedit-replay: cannot write " << file << '\n';
  }
}

// What the window shows, pointer included; without a reference picture, the shot in true colour.
void ReplayHost::WriteView(const std::string& file) const {
  if (!pictures_.view(file, ComposeView(devices_.screen, devices_.mouse, reference_.get()))) {
    std::cerr << "maskedit-replay: cannot write " << file << '\n';
  }
}

void ReplayHost::WriteDump(const std::string& file) const {
  std::ofstream out(file);
  if (dumper_) dumper_(out);
  // Closing before the test flushes the buffer, so an error that appears only then is still
  // reported.
  out.close();
  if (!out) std::cerr << "maskedit-replay: cannot write " << file << '\n';
}

}  // namespace maskedit
