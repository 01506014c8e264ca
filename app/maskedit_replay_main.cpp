// maskedit-replay SCRIPT: runs the editor headless, driven by the script, in the current directory.
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "core/command_line.hpp"
#include "core/editor.hpp"
#include "core/state_dump.hpp"
#include "platform/machine.hpp"
#include "platform/replay/replay_host.hpp"
#include "platform/replay/replay_script.hpp"

namespace {

constexpr int kBadScriptExitCode = 2;

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const maskedit::CommandLine line = maskedit::ParseReplayCommandLine(args);
  if (const std::optional<int> exit_code = maskedit::AnswerCommandLine(
          line, "maskedit-replay", maskedit::ReplayUsage(), std::cout, std::cerr)) {
    return *exit_code;
  }
  std::ifstream file(line.script_file, std::ios::binary);
  if (!file) {
    std::cerr << "maskedit-replay: cannot read " << line.script_file << '\n';
    return kBadScriptExitCode;
  }
  std::ostringstream text;
  text << file.rdbuf();
  maskedit::ReplayScript script;
  try {
    script = maskedit::ParseReplayScript(text.str());
  } catch (const maskedit::ReplayScriptError& error) {
    std::cerr << "maskedit-replay: line " << error.Line() << ": " << error.what() << '\n';
    return kBadScriptExitCode;
  }
  maskedit::Devices devices;
  maskedit::ReplayHost host(devices, std::move(script));
  maskedit::Machine machine(host, devices, std::cout);
  maskedit::RecoveryOptions recovery;
  recovery.dir = line.recovery_dir;
  recovery.recover = line.recover;
  recovery.program = "maskedit-replay";
  recovery.recover_command = "maskedit-replay --recovery-dir " + line.recovery_dir + " --recover";
  maskedit::Editor editor(machine, line.mask_file, std::move(recovery));
  host.SetDumper([&editor](std::ostream& out) { maskedit::WriteStateDump(editor.Context(), out); });
  return editor.Run();
}
