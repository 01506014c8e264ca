#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace maskedit {

// The exit code of a command line that cannot be understood.
inline constexpr int kUsageExitCode = 2;

// What an executable's arguments ask for.
struct CommandLine {
  enum class Action { kRun, kHelp, kVersion, kUsageError };
  Action action = Action::kRun;
  // maskedit --record FILE: the replay script to write.
  std::string record_file;
  // maskedit --record FILE --force: FILE is replaced even when it is not a recording.
  bool force = false;
  // maskedit-replay SCRIPT: the script to play.
  std::string script_file;
  // maskedit MASK.ppf, maskedit-replay SCRIPT MASK.ppf: the mask opened at start-up.
  std::string mask_file;
  // --reference PICTURE: shown under the grid's empty cells; --reference-dim PERCENT: how much
  // darker it is shown dimmed (nothing for the default).
  std::string reference_file;
  std::optional<int> reference_dim_percent;
  // --recover: start from the newest recovery copy.
  bool recover = false;
  // maskedit-replay --recovery-dir DIR: where the replay keeps recovery copies; it keeps none
  // without it.
  std::string recovery_dir;
  // For kUsageError: what is wrong, in one line.
  std::string error;
};

// maskedit [--record FILE [--force]] [--reference PICTURE [--reference-dim PERCENT]]
// [--recover | MASK.ppf]; without arguments the editor simply runs.
CommandLine ParseEditorCommandLine(std::span<const std::string_view> args);
// maskedit-replay [--recovery-dir DIR [--recover]] [--reference PICTURE [--reference-dim PERCENT]]
// SCRIPT [MASK.ppf].
CommandLine ParseReplayCommandLine(std::span<const std::string_view> args);

std::string EditorUsage();
std::string ReplayUsage();
// The version lines both executables show for --version.
std::string VersionText();

// Answers --help, --version and usage errors for the named program (the usage text on out, the
// error and the usage on err) and gives the exit code; nothing for a command line that runs.
std::optional<int> AnswerCommandLine(const CommandLine& line, std::string_view program,
                                     std::string_view usage, std::ostream& out, std::ostream& err);

}  // namespace maskedit
