#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace maskedit::test {

// What a run of ppftool printed and how it ended.
struct ToolRun {
  int exit_code = -1;
  std::string out;
  std::string err;
};

// Runs ppftool with args in dir; its console streams are kept beside dir.
ToolRun RunTool(const std::vector<std::string>& args, const std::filesystem::path& dir);

// The fixture masks, written into dir: good.ppf (12 by 5 cells of 10 by 10, five objects),
// short.ppf (a foreign signature, sizes not multiples of the raster, cells missing),
// refused.ppf (an X raster of 0), overflow.ppf (301 columns) and large.ppf (65535 bytes).
void WriteFixtures(const std::filesystem::path& dir);

// The cells of good.ppf, row after row.
inline constexpr int kGoodColumns = 12;
inline constexpr int kGoodRows = 5;
extern const std::vector<std::vector<int>> kGoodCells;

}  // namespace maskedit::test
