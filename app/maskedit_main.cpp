#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.hpp"
#include "cli/recovery_directory.hpp"
#include "commands/program_title.hpp"
#include "control/editor.hpp"
#include "platform/devices.hpp"
#include "platform/machine.hpp"
#include "platform/picture/reference_opening.hpp"
#include "platform/script/recorded_mask.hpp"
#include "platform/script/replay_recorder.hpp"
#include "platform/sdl/sdl_host.hpp"

namespace {

// The editor while it runs, for KeepWorkAtExit; the one state of the program outside it, since
// the library that ends the process calls nobody back.
maskedit::Editor* running_editor = nullptr;

// A lost display connection ends the process in the window library with exit(): the work is kept
// on the way out.
void KeepWorkAtExit() {
  if (running_editor != nullptr) running_editor->KeepUnsavedWork();
}

// A mask that cannot be read is not named: the editor then shows that it cannot open it.
std::optional<maskedit::RecordedMask> RecordedStartUpMask(const std::string& mask_file) {
  if (mask_file.empty()) return std::nullopt;
  const std::optional<uint32_t> checksum = maskedit::FileChecksum(mask_file);
  if (!checksum) return std::nullopt;
  return maskedit::RecordedMask{std::filesystem::path(mask_file).filename().string(), *checksum};
}

}  // namespace

// The editor in a real window.
int main(int argc, char** argv) {
  // A file-size limit then fails a save's write, which the editor reports, instead of ending it.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const maskedit::CommandLine line = maskedit::ParseEditorCommandLine(args);
  if (const std::optional<int> exit_code = maskedit::AnswerCommandLine(
          line, "maskedit", maskedit::EditorUsage(), std::cout, std::cerr)) {
    return *exit_code;
  }
  std::ofstream record_out;
  std::optional<maskedit::ReplayRecorder> recorder;
  if (!line.record_file.empty()) {
    if (!line.force && !maskedit::RecordingMayReplace(line.record_file)) {
      std::cerr << "maskedit: " << line.record_file
                << " is not a recording; give --force to replace it\n";
      return maskedit::kUsageExitCode;
    }
    record_out.open(line.record_file, std::ios::binary | std::ios::trunc);
    if (!record_out) {
      std::cerr << "maskedit: cannot write " << line.record_file << '\n';
      return maskedit::kUsageExitCode;
    }
    recorder.emplace(record_out, RecordedStartUpMask(line.mask_file));
  }
  maskedit::Devices devices;
  maskedit::SdlHost host(devices, std::string(maskedit::kProgramTitle));
  if (recorder) host.SetRecorder(&*recorder);
  if (!line.reference_file.empty()) {
    host.SetReference(maskedit::OpenReference(line.reference_file, line.reference_dim_percent,
                                              "maskedit", std::cerr));
  }
  maskedit::Machine machine(host, devices, std::cout);
  maskedit::RecoveryOptions recovery;
  recovery.dir = maskedit::RecoveryDirectory(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
  recovery.no_place_reason = "neither XDG_STATE_HOME nor HOME names a directory";
  recovery.recover = line.recover;
  maskedit::Editor editor(machine, line.mask_file, std::move(recovery));
  running_editor = &editor;
  std::atexit(KeepWorkAtExit);
  const int exit_code = editor.Run();
  running_editor = nullptr;
  return exit_code;
}
