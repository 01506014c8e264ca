#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/command_line.hpp"
#include "core/editor.hpp"
#include "core/program_title.hpp"
#include "core/recovery_directory.hpp"
#include "platform/devices.hpp"
#include "platform/machine.hpp"
#include "platform/replay/replay_recorder.hpp"
#include "platform/sdl/sdl_host.hpp"

// The editor in a real window.
int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const maskedit::CommandLine line = maskedit::ParseEditorCommandLine(args);
  if (const std::optional<int> exit_code = maskedit::AnswerCommandLine(
          line, "maskedit", maskedit::EditorUsage(), std::cout, std::cerr)) {
    return *exit_code;
  }
  std::ofstream record_out;
  std::optional<maskedit::ReplayRecorder> recorder;
  if (!line.record_file.empty()) {
    record_out.open(line.record_file, std::ios::binary | std::ios::trunc);
    if (!record_out) {
      std::cerr << "maskedit: cannot write " << line.record_file << '\n';
      return maskedit::kUsageExitCode;
    }
    recorder.emplace(record_out, line.mask_file);
  }
  maskedit::Devices devices;
  maskedit::SdlHost host(devices, std::string(maskedit::kProgramTitle));
  if (recorder) host.SetRecorder(&*recorder);
  maskedit::Machine machine(host, devices, std::cout);
  maskedit::RecoveryOptions recovery;
  recovery.dir = maskedit::RecoveryDirectory(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
  recovery.no_place_reason = "neither XDG_STATE_HOME nor HOME names a directory";
  recovery.recover = line.recover;
  maskedit::Editor editor(machine, line.mask_file, std::move(recovery));
  return editor.Run();
}
