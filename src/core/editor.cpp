/*
 * Runs start-up and then the main loop on one owned context; a ProgramExit thrown in either is
 * caught and becomes the exit code.
 */
#include "core/editor.hpp"

#include "core/editor_context.hpp"
#include "core/main_loop.hpp"
#include "platform/program_exit.hpp"

namespace maskedit {

Editor::Editor(Machine& machine) : context_(std::make_unique<EditorContext>(machine)) {}

Editor::~Editor() = default;

int Editor::Run() {
  EditorContext& ctx = *context_;
  try {
    StartUp(ctx);
    MainLoop(ctx);
  } catch (const ProgramExit& exit) {
    return exit.code;
  }
}

}  // namespace maskedit
