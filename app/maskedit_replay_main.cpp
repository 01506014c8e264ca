// maskedit-replay SCRIPT: runs the editor headless, driven by the script, in the current directory.
#include <csignal>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

#include "cli/command_line.hpp"
#include "cli/state_dump.hpp"
#include "control/editor.hpp"
#include "platform/machine.hpp"
#include "platform/picture/reference_opening.hpp"
#include "platform/replay/replay_host.hpp"
#include "platform/script/recorded_mask.hpp"
#include "platform/script/replay_script.hpp"
#include "platform/script/replay_script_file.hpp"

namespace {

// Covers both a script that cannot be read and a start-up mask that cannot be settled; either ends
// the run before any device or editor exists.
constexpr int kBadScriptExitCode = 2;

}  // namespace

int main(int argc, char** argv) {
  // A file-size limit then fails a save's write, which the editor reports, instead of ending it.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const maskedit::CommandLine line = maskedit::ParseReplayCommandLine(args);
  // An empty result means the run goes on; any value, 0 included, ends it here.
  if (const std::optional<int> exit_code = maskedit::AnswerCommandLine(
          line, "maskedit-replay", maskedit::ReplayUsage(), std::cout, std::cerr)) {
    return *exit_code;
  }
  std::optional<maskedit::ReplayScript> script =
      maskedit::ReadReplayScriptFile(line.script_file, std::cerr);
  if (!script) return kBadScriptExitCode;
  // This has to come before the script is moved into the host, since it reads the mask recorded in
  // it.
  const maskedit::StartUpMask mask =
      maskedit::FindStartUpMask(script->mask, line.script_file, line.mask_file);
  if (!mask.error.empty()) {
    std::cerr << "maskedit-replay: " << mask.error << '\n';
    return kBadScriptExitCode;
  }
  maskedit::Devices devices;
  // From here on the host owns the script, and `script` must not be read again.
  maskedit::ReplayHost host(devices, std::move(*script));
  if (!line.reference_file.empty()) {
    host.SetReference(maskedit::OpenReference(line.reference_file, line.reference_dim_percent,
                                              "maskedit-replay", std::cerr));
  }
  maskedit::Machine machine(host, devices, std::cout);
  maskedit::RecoveryOptions recovery;
  recovery.dir = line.recovery_dir;
  recovery.recover = line.recover;
  recovery.program = "maskedit-replay";
  // With the directory `rec` this gives `maskedit-replay --recovery-dir rec --recover`.
  recovery.recover_command = "maskedit-replay --recovery-dir " + line.recovery_dir + " --recover";
  maskedit::Editor editor(machine, mask.file, std::move(recovery));
  // The dumper holds the editor by reference, so it is set once the editor exists and before Run
  // plays the script. The host is declared earlier and outlives the editor, so it must not call
  // the dumper while being destroyed.
  host.SetDumper([&editor](std::ostream& out) { maskedit::WriteStateDump(editor.Context(), out); });
  return editor.Run();
}
