// The editor in a browser tab, in the page's directory of the user's files. Started with
// `--replay SCRIPT` it plays the script on the virtual clock instead and hands its pictures to
// the page.
#include <emscripten.h>

#include <iostream>
#include <optional>
#include <string_view>

#include "cli/state_dump.hpp"
#include "control/editor.hpp"
#include "platform/machine.hpp"
#include "platform/replay/replay_host.hpp"
#include "platform/script/replay_script_file.hpp"
#include "platform/web/page_pictures.hpp"
#include "platform/web/web_host.hpp"

EM_JS(void, maskedit_finished, (int exit_code), { maskeditPage.finished(exit_code); });

namespace {

constexpr int kBadScriptExitCode = 2;
// Where the page keeps recovery copies, beside the user's directory in the browser's storage.
constexpr std::string_view kRecoveryDir = "/state";

int RunEditor() {
  maskedit::Devices devices;
  maskedit::WebHost host(devices);
  maskedit::Machine machine(host, devices, std::cout);
  maskedit::RecoveryOptions recovery;
  recovery.dir = std::string(kRecoveryDir);
  maskedit::Editor editor(machine, {}, std::move(recovery));
  return editor.Run();
}

// A recorded mask is the executable's to check (its checksum needs zlib): such scripts are
// refused here.
int RunReplay(const char* script_file) {
  std::optional<maskedit::ReplayScript> script =
      maskedit::ReadReplayScriptFile(script_file, std::cerr);
  if (!script) return kBadScriptExitCode;
  if (script->mask) {
    std::cerr << "maskedit-replay: a script that recorded its mask plays in maskedit-replay\n";
    return kBadScriptExitCode;
  }
  maskedit::Devices devices;
  maskedit::ReplayHost host(devices, std::move(*script), maskedit::PagePictures());
  maskedit::Machine machine(host, devices, std::cout);
  maskedit::RecoveryOptions recovery;
  recovery.program = "maskedit-replay";
  maskedit::Editor editor(machine, {}, std::move(recovery));
  host.SetDumper([&editor](std::ostream& out) { maskedit::WriteStateDump(editor.Context(), out); });
  return editor.Run();
}

}  // namespace

int main(int argc, char** argv) {
  const bool replay = argc == 3 && std::string_view(argv[1]) == "--replay";
  const int exit_code = replay ? RunReplay(argv[2]) : RunEditor();
  std::cout.flush();
  maskedit_finished(exit_code);
  return exit_code;
}
