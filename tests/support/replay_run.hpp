#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace maskedit::test {

// What a run of maskedit-replay left behind.
struct ReplayRun {
  // The program's exit code, or 128 + the signal that killed it.
  int exit_code = -1;
  std::string out;
  std::string err;
  // The run's current directory, where its shots, dumps and saved files are.
  std::filesystem::path dir;

  std::filesystem::path File(std::string_view name) const { return dir / name; }
};

// The current directory of the running test's replays: TestDirectory()/run. Files a script needs
// (a mask to load, say) are put here before RunReplay.
std::filesystem::path RunDirectory();

// Runs maskedit-replay on a script file in run_dir, its console streams into the two files. A run
// still going after time_limit is killed and reported as hung.
struct ReplayProcess {
  int exit_code = -1;
  bool hung = false;
};
ReplayProcess RunReplayProcess(const std::filesystem::path& script_path,
                               const std::filesystem::path& run_dir,
                               const std::filesystem::path& out_path,
                               const std::filesystem::path& err_path,
                               std::chrono::milliseconds time_limit = std::chrono::hours(1),
                               const std::vector<std::string>& extra_args = {});

// Runs maskedit-replay on the script in RunDirectory(). The script and both console streams are
// kept beside that directory, not in it, so the editor's directory listing never shows them.
// extra_args follow the script on the command line.
ReplayRun RunReplay(std::string_view script, const std::vector<std::string>& extra_args = {});

// RunReplay with no file of the run allowed to grow beyond bytes, as a full disk would stop it
// (the program is started through prlimit).
ReplayRun RunReplayWithFileSizeLimit(std::string_view script, uint64_t bytes);

}  // namespace maskedit::test
