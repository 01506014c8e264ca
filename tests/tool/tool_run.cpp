/*
 * Runs the ppftool binary for the tests and writes the mask files it works on. A run's console
 * streams go to files first and are read back once the process has ended. kGoodCells supplies both
 * the bytes of good.ppf and the values tests expect, so a change to it reaches both.
 */
#include "tool/tool_run.hpp"

#include <cstdint>
#include <string_view>

#include "support/process_run.hpp"
#include "support/test_directory.hpp"

namespace maskedit::test {

namespace fs = std::filesystem;

// The shape must stay 5 rows of 12, since the header in WriteFixtures holds these counts as
// literals.
const std::vector<std::vector<int>> kGoodCells{{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3},
                                               {1, 1, 0, 0, 2, 2, 2, 0, 0, 0, 0, 0},
                                               {0, 0, 0, 0, 2, 2, 2, 0, 0, 0, 0, 0},
                                               {0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 7, 0},
                                               {255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255}};

// For a dir named run the streams land in run.out and run.err beside it, not among the tool's own
// files.
ToolRun RunTool(const std::vector<std::string>& args, const fs::path& dir) {
  const fs::path out_path = dir.parent_path() / (dir.filename().string() + ".out");
  const fs::path err_path = dir.parent_path() / (dir.filename().string() + ".err");
  const ProcessEnd end = RunProcess(PPFTOOL_BINARY, args, dir, out_path, err_path);
  return ToolRun{end.exit_code, ReadTextFile(out_path), ReadTextFile(err_path)};
}

void WriteFixtures(const fs::path& dir) {
  fs::create_directories(dir);
  // 120 by 50, rasters 10, 12 columns and 5 rows.
  std::string good("PPF*\x00\x78\x00\x32\x0a\x0a\x00\x0c\x00\x05", 14);
  for (const std::vector<int>& row : kGoodCells) {
    for (const int cell : row) good += static_cast<char>(cell);
  }
  WriteTextFile(dir / "good.ppf", good);
  // Sizes 35 by 21 over 3 by 2 cells of 10, and only four of the six cells.
  WriteTextFile(dir / "short.ppf",
                std::string("QRX!\x00\x23\x00\x15\x0a\x0a\x00\x03\x00\x02\x01\x01\x00\x02", 18));
  // The explicit length keeps the zero bytes; without it the string would end after the signature.
  WriteTextFile(dir / "refused.ppf",
                std::string("PPF*\x00\x1e\x00\x14\x00\x0a\x00\x03\x00\x02", 14));
  WriteTextFile(dir / "overflow.ppf",
                std::string("PPF*\x02\x5a\x00\x0a\x02\x02\x01\x2d\x00\x05", 14));
  WriteTextFile(dir / "large.ppf", std::string(65535, '\x01'));
}

}  // namespace maskedit::test
