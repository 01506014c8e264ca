#include "commands/shut_down.hpp"

#include <string>

#include "commands/program_title.hpp"
#include "editor/editor_context.hpp"
#include "editor/recovery_copy.hpp"
#include "platform/program_exit.hpp"

namespace maskedit {

void ShutDown(EditorContext& ctx) {
  // Before anything is released, and on standard error, so the console keeps its title lines.
  KeepRecoveryCopyAtExit(ctx);
  // The waits go to the host itself, not through the console's: a close request, whether it led
  // here or comes now, must not start the shut-down a second time.
  Host& host = ctx.machine.host;
  host.CloseGraphics();
  ctx.ObjectNames.reset();
  host.Delay(100);
  ctx.console.ClrScr();
  host.Delay(100);
  ctx.console.WriteLine("");
  ctx.console.WriteLine(kProgramTitle);
  ctx.console.WriteLine(std::string(10, ' ') + std::string(kCopyrightLine));
  ctx.console.WriteLine("");
  host.Delay(200);
  throw ProgramExit{0};
}

}  // namespace maskedit
