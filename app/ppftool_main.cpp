// ppftool COMMAND FILE...: batch work over mask files with the editor's own reader, writer,
// export and drawing.
#include <iostream>
#include <string_view>
#include <vector>

#include "tool/ppf_tool.hpp"
#include "tool/signal_cleanup.hpp"
#include "tool/standard_output.hpp"
#include "tool/tool_input.hpp"

int main(int argc, char** argv) {
  maskedit::tool::InstallSignalCleanup();
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  maskedit::tool::StandardOutput buffer;
  std::ostream out(&buffer);
  int exit_code = maskedit::tool::RunPpfTool(args, out, std::cerr);
  // A report lost on a full device or a closed pipe is a failure, as for the core utilities.
  if (const int error = buffer.Finish(); error != 0) {
    std::cerr << "ppftool: cannot write standard output: " << maskedit::tool::SystemReason(error)
              << '\n';
    if (exit_code == 0) exit_code = 1;
  }
  return exit_code;
}
