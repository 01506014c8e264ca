#include "core/editor.hpp"

#include "core/editor_context.hpp"
#include "core/main_loop.hpp"
#include "core/shut_down.hpp"
#include "platform/program_exit.hpp"

namespace maskedit {

Editor::Editor(Machine& machine) : context_(std::make_unique<EditorContext>(machine)) {}

Editor::~Editor() = default;

int Editor::Run() {
  EditorContext& ctx = *context_;
  // Closing the window leaves the program the way Exit Program does.
  ctx.machine.host.SetCloseHandler([&ctx] { ShutDown(ctx); });
  try {
    StartUp(ctx);
    MainLoop(ctx);
  } catch (const ProgramExit& exit) {
    return exit.code;
  }
}

}  // namespace maskedit
