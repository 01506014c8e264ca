// ppftool COMMAND FILE...: batch work over mask files with the editor's own reader, writer,
// export and drawing.
#include <iostream>
#include <string_view>
#include <vector>

#include "tool/ppf_tool.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  return maskedit::tool::RunPpfTool(args, std::cout, std::cerr);
}
