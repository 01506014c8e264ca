#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace maskedit::test {

// What a run of ppftool printed and how it ended.
struct ToolRun {
  // The exit code, or 128 + the signal that ended it.
  int exit_code = -1;
  std::string out;
  std::string err;
};

// Where a run's standard streams go, and its limits.
struct ToolIo {
  // Written into a pipe that is the tool's standard input; without it, /dev/null.
  std::string in;
  bool has_in = false;
  // The tool's standard output when not a file beside the run directory (such as /dev/full).
  std::string out_path;
  // A file-size limit in bytes for the tool (through prlimit); 0 for none.
  uint64_t file_size_limit = 0;
  // Standard output into a pipe whose reading end StartTool hands out.
  bool out_pipe = false;
  // SIGPIPE ignored for the tool, as some callers leave it.
  bool sigpipe_ignored = false;
};

// A run of ppftool started and not yet ended.
struct ToolProcess {
  int pid = -1;
  // The reading end of the output pipe, with ToolIo::out_pipe; the test closes it when it likes.
  int out_fd = -1;
  std::filesystem::path out_path;
  std::filesystem::path err_path;
  bool out_in_file = false;
  std::thread feeder;
};

// Starts ppftool with args in dir; its console streams are kept beside dir.
ToolProcess StartTool(const std::vector<std::string>& args, const std::filesystem::path& dir,
                      const ToolIo& io = {});
// Waits for the run to end; what it printed into files.
ToolRun FinishTool(ToolProcess& process);
// Both in one.
ToolRun RunTool(const std::vector<std::string>& args, const std::filesystem::path& dir,
                const ToolIo& io = {});

// Every temporary file of a save left under dir (hidden names ending in .tmp), as paths relative
// to dir.
std::vector<std::string> TemporariesUnder(const std::filesystem::path& dir);

// The fixture masks, written into dir: good.ppf (12 by 5 cells of 10 by 10, five objects),
// short.ppf (a foreign signature, sizes not multiples of the raster, cells missing),
// refused.ppf (an X raster of 0), overflow.ppf (301 columns) and large.ppf (65535 bytes).
void WriteFixtures(const std::filesystem::path& dir);

// The cells of good.ppf, row after row; inline, so that it is made before the tables of the tests
// that include this header.
inline constexpr int kGoodColumns = 12;
inline constexpr int kGoodRows = 5;
inline const std::vector<std::vector<int>> kGoodCells{{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3},
                                                      {1, 1, 0, 0, 2, 2, 2, 0, 0, 0, 0, 0},
                                                      {0, 0, 0, 0, 2, 2, 2, 0, 0, 0, 0, 0},
                                                      {0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 7, 0},
                                                      {255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255}};

// The bytes of good.ppf.
std::string GoodPpf();
// The cells of good.ppf as CSV, built from the literal table.
std::string GoodCsv();

}  // namespace maskedit::test
