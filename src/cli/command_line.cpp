/*
 * Turns the arguments of the editor and of the replay into a CommandLine, and answers the ones
 * that do not lead to a run. Both parsers look for a request for help or the version first, then
 * walk the arguments once from left to right. Rules about which options go together are checked
 * only after that walk, so options may stand in any order. The first mistake ends the parsing.
 * AnswerCommandLine then prints what is due and gives an exit code, or gives nothing when the
 * program should go on.
 */
#include "cli/command_line.hpp"

#include <charconv>
#include <system_error>

#include "commands/program_title.hpp"

namespace maskedit {
namespace {

// Builds a new CommandLine, so that nothing parsed before the mistake reaches the caller beside
// the error.
CommandLine UsageError(std::string error) {
  CommandLine line;
  line.action = CommandLine::Action::kUsageError;
  line.error = std::move(error);
  return line;
}

// --help and --version win over everything else, wherever they stand, as people expect.
bool FindInformation(std::span<const std::string_view> args, CommandLine& line) {
  // The whole list is searched before any parsing, so "--bad --help" shows the help and not an
  // error. Values are not told apart from options here: "--record --help" asks for help as well.
  for (const std::string_view arg : args) {
    // Behind "--" there are only plain arguments, so "-- --help" names a file called --help.
    if (arg == "--") return false;
    if (arg == "--help" || arg == "-h") {
      line.action = CommandLine::Action::kHelp;
      return true;
    }
    if (arg == "--version") {
      line.action = CommandLine::Action::kVersion;
      return true;
    }
  }
  return false;
}

// A lone "-" counts as a plain argument. The size test also keeps front() from being called on an
// empty argument, which would be undefined.
bool IsOption(std::string_view arg) {
  return arg.size() > 1 && arg.front() == '-';
}

// Takes --reference or --reference-dim and its value at args[at], moving `at` past the value.
// False when args[at] is neither; an error in `line` when the value is missing or wrong.
bool TakeReferenceOption(std::span<const std::string_view> args, size_t& at, CommandLine& line) {
  const std::string_view option = args[at];
  if (option != "--reference" && option != "--reference-dim") return false;
  // An empty value counts as missing, because an empty reference_file stands for an option that
  // was not given. `at` stays on the option here; both callers return on the error before they
  // read on.
  if (at + 1 >= args.size() || args[at + 1].empty()) {
    line = UsageError(std::string(option) +
                      (option == "--reference" ? " needs a picture file" : " needs a percentage"));
    return true;
  }
  const std::string_view value = args[++at];
  if (option == "--reference") {
    if (!line.reference_file.empty()) {
      line = UsageError("--reference given twice");
    } else {
      line.reference_file = value;
    }
    return true;
  }
  int percent = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), percent);
  // The whole value must be a number in range. "60%" stops at the percent sign, so `end` falls
  // short; "-5" parses but fails the range; a number too large for int comes back as an error;
  // "+5" fails because from_chars takes no plus sign.
  if (error != std::errc{} || end != value.data() + value.size() || percent < 0 || percent > 100) {
    line =
        UsageError("--reference-dim takes a percentage from 0 to 100, not " + std::string(value));
  } else {
    // A repeated --reference-dim replaces the earlier percentage, whereas a repeated --reference
    // is refused.
    line.reference_dim_percent = percent;
  }
  return true;
}

// A dimming with nothing to dim is a mistake worth saying.
CommandLine Checked(CommandLine line) {
  // This asks whether a percentage was given, not whether it is nonzero, so "--reference-dim 0"
  // without a picture is refused too.
  if (line.action == CommandLine::Action::kRun && line.reference_dim_percent &&
      line.reference_file.empty()) {
    return UsageError("--reference-dim needs --reference");
  }
  return line;
}

}  // namespace

CommandLine ParseEditorCommandLine(std::span<const std::string_view> args) {
  CommandLine line;
  if (FindInformation(args, line)) return line;
  bool options_done = false;
  for (size_t at = 0; at < args.size(); ++at) {
    const std::string_view arg = args[at];
    // Only the first "--" is a marker. Once options_done is set, each option branch is skipped,
    // and a second "--" is a plain argument like the rest.
    if (!options_done && arg == "--") {
      options_done = true;
    } else if (!options_done && arg == "--record") {
      // The next argument is the value whatever it looks like: "--record --force" records to a
      // file named --force. Empty names are refused because an empty record_file means no
      // recording.
      if (at + 1 >= args.size() || args[at + 1].empty()) {
        return UsageError("--record needs a file name");
      }
      if (!line.record_file.empty()) return UsageError("--record given twice");
      line.record_file = args[++at];
    } else if (!options_done && arg == "--force") {
      line.force = true;
    } else if (!options_done && TakeReferenceOption(args, at, line)) {
      // TakeReferenceOption also returns true when the value was bad, so the action has to be
      // looked at before going on.
      if (line.action == CommandLine::Action::kUsageError) return line;
    } else if (!options_done && arg == "--recover") {
      line.recover = true;
    } else if (!options_done && IsOption(arg)) {
      // This branch must stay below those of the known options, since IsOption is true for them as
      // well.
      return UsageError("unknown option " + std::string(arg));
    } else if (line.mask_file.empty() && !arg.empty()) {
      line.mask_file = arg;
    } else {
      // Reached by a second mask name and also by an empty argument, which could not be told from
      // no mask at all.
      return UsageError("unexpected argument " + std::string(arg));
    }
  }
  // Tested after the loop because --force may stand before --record.
  if (line.force && line.record_file.empty()) return UsageError("--force goes with --record");
  if (line.recover && !line.mask_file.empty()) return UsageError("--recover opens no mask file");
  return Checked(std::move(line));
}

// Walks the arguments as the editor's parser does, but the first plain argument is the script and
// the second the mask: "run.txt a.ppf" fills script_file and mask_file, and a third name is an
// error. --record and --force are unknown options here.
CommandLine ParseReplayCommandLine(std::span<const std::string_view> args) {
  CommandLine line;
  if (FindInformation(args, line)) return line;
  bool options_done = false;
  for (size_t at = 0; at < args.size(); ++at) {
    const std::string_view arg = args[at];
    if (!options_done && arg == "--") {
      options_done = true;
    } else if (!options_done && TakeReferenceOption(args, at, line)) {
      if (line.action == CommandLine::Action::kUsageError) return line;
    } else if (!options_done && arg == "--recovery-dir") {
      if (at + 1 >= args.size() || args[at + 1].empty()) {
        return UsageError("--recovery-dir needs a directory");
      }
      // Given twice, the later directory replaces the earlier one.
      line.recovery_dir = args[++at];
    } else if (!options_done && arg == "--recover") {
      line.recover = true;
    } else if (!options_done && IsOption(arg)) {
      return UsageError("unknown option " + std::string(arg));
    } else if (line.script_file.empty()) {
      line.script_file = arg;
    } else if (line.mask_file.empty() && !arg.empty()) {
      line.mask_file = arg;
    } else {
      return UsageError("one script and one mask only");
    }
  }
  if (line.script_file.empty()) return UsageError("no script given");
  if (line.recover && line.recovery_dir.empty())
    return UsageError("--recover needs --recovery-dir");
  if (line.recover && !line.mask_file.empty()) return UsageError("--recover opens no mask file");
  return Checked(std::move(line));
}

// The 60 in this text is only text: the parser leaves reference_dim_percent unset without the
// option, so the number must be kept equal to the default that is really applied. Options added to
// the parser have to be added here by hand.
std::string EditorUsage() {
  return "usage: maskedit [--record FILE [--force]]\n"
         "                [--reference PICTURE [--reference-dim PERCENT]] [--recover | MASK.ppf]\n"
         "       maskedit --help | --version\n"
         "\n"
         "Edits display masks in a window, in the current directory.\n"
         "\n"
         "  MASK.ppf                 open this mask at start-up, as the menu's Load does\n"
         "  --recover                open the newest recovery copy of unsaved work instead\n"
         "  --record FILE            also write everything done in the window to FILE, as a\n"
         "                           script that maskedit-replay plays back to the same end;\n"
         "                           the script names MASK.ppf and its checksum, so keep the\n"
         "                           mask beside it\n"
         "  --force                  let --record replace a FILE that is not a recording\n"
         "  --reference PICTURE      show a PNG or JPEG picture, scaled to the mask's size,\n"
         "                           under the empty cells, to trace over; Ctrl+R shows it\n"
         "                           dimmed, full or not at all\n"
         "  --reference-dim PERCENT  how much darker the dimmed picture is (default 60)\n"
         "  --help                   show this text\n"
         "  --version                show the version\n"
         "\n"
         "Keys while the menu is closed: Ctrl+Z undoes the last change, Ctrl+Y redoes it,\n"
         "F2 or Ctrl+S saves, Ctrl+R shows the reference picture dimmed, full or not at\n"
         "all; any other key ends the editor.\n"
         "\n"
         "When the editor ends with unsaved changes, and 10 seconds after a change while\n"
         "it runs, it keeps a recovery copy in $XDG_STATE_HOME/maskedit\n"
         "(~/.local/state/maskedit by default); the last 10 copies are kept.\n"
         "\n"
         "Exit codes: 0 after the editor ended, 1 when no mouse or graphics was found,\n"
         "2 for a bad command line or a --record FILE that may not be written.\n";
}

// The exit code 2 named here is kUsageExitCode; a change of that constant must be carried into
// both usage texts.
std::string ReplayUsage() {
  return "usage: maskedit-replay [--recovery-dir DIR [--recover]]\n"
         "                       [--reference PICTURE [--reference-dim PERCENT]] SCRIPT "
         "[MASK.ppf]\n"
         "       maskedit-replay --help | --version\n"
         "\n"
         "Runs the editor without a window, in the current directory, driven by the mouse\n"
         "and keys of SCRIPT on a virtual clock (the script format is in the README);\n"
         "MASK.ppf is opened at start-up, as maskedit MASK.ppf does. A recording made\n"
         "with a mask names it: the mask is then taken from beside SCRIPT, or MASK.ppf\n"
         "in its place, and must be the recorded file (its checksum is compared).\n"
         "With --reference the script's view command shows PICTURE as maskedit\n"
         "--reference does.\n"
         "\n"
         "  --recovery-dir DIR  keep recovery copies of unsaved work in DIR, as maskedit\n"
         "                      does in its state directory; none are kept without it\n"
         "  --recover           open the newest copy in DIR at start-up\n"
         "\n"
         "Exit codes: the editor's own (0 after shut-down, 1 when a driver is missing),\n"
         "2 for a bad command line, a script that cannot be read or has a bad line, or a\n"
         "recorded mask that is missing or differs, 3 when the script ran out first.\n";
}

std::string VersionText() {
  return std::string(kProgramTitle) + '\n' + std::string(kCopyrightLine) + '\n';
}

// An empty result means "go on and run", which differs from 0, the code for help or version text
// that was shown successfully.
std::optional<int> AnswerCommandLine(const CommandLine& line, std::string_view program,
                                     std::string_view usage, std::ostream& out, std::ostream& err) {
  switch (line.action) {
    case CommandLine::Action::kRun:
      return std::nullopt;
    case CommandLine::Action::kHelp:
      out << usage;
      return 0;
    case CommandLine::Action::kVersion:
      out << VersionText();
      return 0;
    case CommandLine::Action::kUsageError:
      err << program << ": " << line.error << '\n' << usage;
      return kUsageExitCode;
  }
  // Reached only if action holds a value outside the enumerators. The switch has no default, so
  // compilers can warn when a new action is left out.
  return kUsageExitCode;
}

}  // namespace maskedit
