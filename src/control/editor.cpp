#include "control/editor.hpp"

#include "commands/file_commands.hpp"
#include "commands/shut_down.hpp"
#include "control/main_loop.hpp"
#include "editor/editor_context.hpp"
#include "editor/recovery_copy.hpp"
#include "platform/close_request.hpp"
#include "platform/program_exit.hpp"

namespace maskedit {

Editor::Editor(Machine& machine, std::string start_up_file, RecoveryOptions recovery)
    : context_(std::make_unique<EditorContext>(machine)), start_up_file_(std::move(start_up_file)) {
  context_->Recovery.options = std::move(recovery);
  // Unsaved work waits for its copy in a window too: the names typed in one visit to the list
  // may be many.
  EditorContext* ctx = context_.get();
  context_->mouse.SetReadingHook([ctx] { KeepRecoveryCopy(*ctx); });
}

Editor::~Editor() = default;

void Editor::KeepUnsavedWork() {
  KeepRecoveryCopyAtExit(*context_);
}

int Editor::Run() {
  EditorContext& ctx = *context_;
  try {
    try {
      StartUp(ctx);
      if (ctx.Recovery.options.recover) {
        OpenNewestRecoveryCopy(ctx);
      } else if (!start_up_file_.empty()) {
        LoadAtStartUp(ctx, start_up_file_);
      }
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
