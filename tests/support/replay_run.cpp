/*
 * Runs the replay program as a child process on a script and collects its exit code, console text
 * and directory. RunReplay and RunReplayWithFileSizeLimit differ in the command they start;
 * RunReplayThrough does the shared work of writing the script before the start and reading both
 * streams after the end. The paths all hang off TestDirectory(), so a second run in the same test
 * replaces the script and console files.
 */
#include "support/replay_run.hpp"

#include <string>

#include "support/process_run.hpp"
#include "support/test_directory.hpp"

namespace maskedit::test {

std::filesystem::path RunDirectory() {
  const std::filesystem::path dir = TestDirectory() / "run";
  // An existing directory is left as it is, so files put there before a run, or left by an earlier
  // one, stay.
  std::filesystem::create_directories(dir);
  return dir;
}

ReplayProcess RunReplayProcess(const std::filesystem::path& script_path,
                               const std::filesystem::path& run_dir,
                               const std::filesystem::path& out_path,
                               const std::filesystem::path& err_path,
                               std::chrono::milliseconds time_limit,
                               const std::vector<std::string>& extra_args) {
  // The child starts in run_dir, where a relative script path would point somewhere else.
  std::vector<std::string> args{std::filesystem::absolute(script_path).string()};
  args.insert(args.end(), extra_args.begin(), extra_args.end());
  const ProcessEnd end =
      RunProcess(MASKEDIT_REPLAY_BINARY, args, run_dir, out_path, err_path, time_limit);
  return ReplayProcess{end.exit_code, end.hung};
}

namespace {

// Runs the script in RunDirectory() through start, which runs maskedit-replay on the script
// file with its console streams into the two files and returns its exit code.
template <typename Start>
ReplayRun RunReplayThrough(std::string_view script, Start start) {
  ReplayRun run;
  run.dir = RunDirectory();
  const std::filesystem::path script_path = TestDirectory() / "script.txt";
  const std::filesystem::path out_path = TestDirectory() / "stdout.txt";
  const std::filesystem::path err_path = TestDirectory() / "stderr.txt";
  WriteTextFile(script_path, script);
  run.exit_code = start(script_path, run.dir, out_path, err_path);
  run.out = ReadTextFile(out_path);
  run.err = ReadTextFile(err_path);
  return run;
}

}  // namespace

ReplayRun RunReplay(std::string_view script, const std::vector<std::string>& extra_args) {
  return RunReplayThrough(script, [&extra_args](const auto& script_path, const auto& run_dir,
                                                const auto& out_path, const auto& err_path) {
    // ReplayRun has no field for a hang, so the exit code alone is passed on.
    return RunReplayProcess(script_path, run_dir, out_path, err_path, std::chrono::hours(1),
                            extra_args)
        .exit_code;
  });
}

ReplayRun RunReplayWithFileSizeLimit(std::string_view script, uint64_t bytes) {
  return RunReplayThrough(script, [bytes](const auto& script_path, const auto& run_dir,
                                          const auto& out_path, const auto& err_path) {
    // prlimit sets the limit on itself and then becomes the replay, so the exit code is the
    // replay's. The script was written beforehand by the test process and is not bound by the
    // limit.
    return RunProcess("/usr/bin/prlimit",
                      {"--fsize=" + std::to_string(bytes), MASKEDIT_REPLAY_BINARY,
                       std::filesystem::absolute(script_path).string()},
                      run_dir, out_path, err_path)
        .exit_code;
  });
}

}  // namespace maskedit::test
