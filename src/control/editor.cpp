#include "control/editor.hpp"

#include "commands/file_commands.hpp"
#include "commands/shut_down.hpp"
#include "control/main_loop.hpp"
#include "editor/editor_context.hpp"
#include "platform/close_request.hpp"
#include "platform/program_exit.hpp"

namespace maskedit {

Editor::Editor(Machine& machine, std::string start_up_file)
    : context_(std::make_unique<EditorContext>(machine)),
      start_up_file_(std::move(start_up_file)) {}

Editor::~Editor() = default;

int Editor::Run() {
  EditorContext& ctx = *context_;
  try {
    try {
      StartUp(ctx);
      if (!start_up_file_.empty()) LoadAtStartUp(ctx, start_up_file_);
      MainLoop(ctx);
    } catch (const CloseRequest&) {
    }
    // The main loop never returns: only a close request, from any window or wait, comes here.
    ShutDown(ctx);
  } catch (const ProgramExit& exit) {
    return exit.code;
  }
}

}  // namespace maskedit
