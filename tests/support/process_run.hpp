#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace maskedit::test {

// How a child process ended.
struct ProcessEnd {
  // The exit code, or 128 + the signal that killed it.
  int exit_code = -1;
  bool hung = false;
};

// Runs binary with args (after its own name) in run_dir, standard input from /dev/null and both
// console streams into the two files. A run still going after time_limit is killed and reported
// as hung.
ProcessEnd RunProcess(const std::string& binary, const std::vector<std::string>& args,
                      const std::filesystem::path& run_dir, const std::filesystem::path& out_path,
                      const std::filesystem::path& err_path,
                      std::chrono::milliseconds time_limit = std::chrono::hours(1));

}  // namespace maskedit::test
