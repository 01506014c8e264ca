// maskedit-replay SCRIPT: runs the editor headless, driven by the script, in the current directory.
#include <fstream>
#include <iostream>
#include <sstream>

#include "core/editor.hpp"
#include "core/state_dump.hpp"
#include "platform/machine.hpp"
#include "platform/replay/replay_host.hpp"
#include "platform/replay/replay_script.hpp"

namespace {

constexpr int kBadScriptExitCode = 2;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: maskedit-replay SCRIPT\n";
    return kBadScriptExitCode;
  }
  std::ifstream file(argv[1], std::ios::binary);
  if (!file) {
    std::cerr << "maskedit-replay: cannot read " << argv[1] << '\n';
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
  maskedit::Editor editor(machine);
  host.SetDumper([&editor](std::ostream& out) { maskedit::WriteStateDump(editor.Context(), out); });
  return editor.Run();
}
