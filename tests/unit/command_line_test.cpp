/*
 * Holds the editor's and the replay's command-line parsers to their expected results, and checks
 * the exit code and text that answer a parsed line. Table rows of arguments run through one shared
 * test, which picks the parser by a flag and compares the action, the three file names and the
 * error. Options that the table has no column for, such as the force and recovery ones, are
 * checked in separate tests that read the parsed fields directly. The answer test parses nothing:
 * it sets the fields of a line by hand and captures both output streams.
 */
#include "cli/command_line.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace maskedit {
namespace {

using Action = CommandLine::Action;

// Rows are filled by position, so a new field in the middle shifts the values of every row in both
// tables. The arguments are views of string literals, which outlive the copies of the rows that
// the test framework keeps.
struct ArgsCase {
  bool replay;
  std::vector<std::string_view> args;
  Action action;
  std::string record_file;
  std::string script_file;
  std::string mask_file;
  // Part of the error for a usage error.
  std::string error;
};

// Each table below instantiates this suite under its own prefix, and a failing row is known by its
// position, as in Editor/CommandLineTest.Parses/4; a row inserted earlier renumbers those after
// it.
class CommandLineTest : public ::testing::TestWithParam<ArgsCase> {};

TEST_P(CommandLineTest, Parses) {
  const ArgsCase& c = GetParam();
  const CommandLine line =
      c.replay ? ParseReplayCommandLine(c.args) : ParseEditorCommandLine(c.args);
  // All three names are compared whatever the action, so a help, version or error row also
  // requires that names read before the outcome was settled are not reported.
  EXPECT_EQ(line.action, c.action);
  EXPECT_EQ(line.record_file, c.record_file);
  EXPECT_EQ(line.script_file, c.script_file);
  EXPECT_EQ(line.mask_file, c.mask_file);
  // An empty expectation demands no error text at all; otherwise a fragment is enough, so the
  // wording around it may change.
  if (c.error.empty()) {
    EXPECT_EQ(line.error, "");
  } else {
    EXPECT_NE(line.error.find(c.error), std::string::npos) << line.error;
  }
}

// A later --version wins over a complete --record a, and the record file comes back empty. An
// empty value counts as a missing one, and after -- even -m.ppf is a mask file.
INSTANTIATE_TEST_SUITE_P(
    Editor, CommandLineTest,
    ::testing::Values(
        ArgsCase{false, {}, Action::kRun, "", "", "", ""},
        ArgsCase{false, {"--record", "a.txt"}, Action::kRun, "a.txt", "", "", ""},
        ArgsCase{false, {"--help"}, Action::kHelp, "", "", "", ""},
        ArgsCase{false, {"-h"}, Action::kHelp, "", "", "", ""},
        ArgsCase{false, {"--record", "a", "--version"}, Action::kVersion, "", "", "", ""},
        ArgsCase{false, {"--record"}, Action::kUsageError, "", "", "", "file name"},
        ArgsCase{false, {"--record", ""}, Action::kUsageError, "", "", "", "file name"},
        ArgsCase{
            false, {"--record", "a", "--record", "b"}, Action::kUsageError, "", "", "", "twice"},
        ArgsCase{false, {"--bogus"}, Action::kUsageError, "", "", "", "--bogus"},
        ArgsCase{false, {"m.ppf"}, Action::kRun, "", "", "m.ppf", ""},
        ArgsCase{false, {"--record", "r", "--", "-m.ppf"}, Action::kRun, "r", "", "-m.ppf", ""},
        ArgsCase{false, {"a", "b"}, Action::kUsageError, "", "", "", "argument b"}));

// Position decides the meaning here: the first argument is the script, the second the mask, and a
// third is an error. With s.txt --help the help wins and the script name is dropped.
INSTANTIATE_TEST_SUITE_P(
    Replay, CommandLineTest,
    ::testing::Values(ArgsCase{true, {"s.txt"}, Action::kRun, "", "s.txt", "", ""},
                      // A script whose name looks like an option comes after --.
                      ArgsCase{true, {"--", "-s.txt"}, Action::kRun, "", "-s.txt", "", ""},
                      ArgsCase{true, {"--", "--help"}, Action::kRun, "", "--help", "", ""},
                      ArgsCase{true, {"--version"}, Action::kVersion, "", "", "", ""},
                      ArgsCase{true, {"s.txt", "--help"}, Action::kHelp, "", "", "", ""},
                      ArgsCase{true, {}, Action::kUsageError, "", "", "", "no script"},
                      ArgsCase{true, {"a", "b", "c"}, Action::kUsageError, "", "", "", "one mask"},
                      ArgsCase{true, {"s", "m.ppf"}, Action::kRun, "", "s", "m.ppf", ""},
                      ArgsCase{true, {"-x"}, Action::kUsageError, "", "", "", "-x"}));

// The order of --force and --record does not matter, but --force without --record is refused with
// an error that names the option it needs.
TEST(CommandLineTest, ForceGoesWithRecord) {
  const std::vector<std::string_view> forced{"--record", "a.txt", "--force", "m.ppf"};
  const CommandLine line = ParseEditorCommandLine(forced);
  EXPECT_EQ(line.action, Action::kRun);
  EXPECT_TRUE(line.force);
  EXPECT_EQ(line.record_file, "a.txt");
  EXPECT_EQ(line.mask_file, "m.ppf");
  const std::vector<std::string_view> before{"--force", "--record", "a.txt"};
  EXPECT_TRUE(ParseEditorCommandLine(before).force);
  const std::vector<std::string_view> unforced{"--record", "a.txt"};
  EXPECT_FALSE(ParseEditorCommandLine(unforced).force);
  const std::vector<std::string_view> alone{"--force", "m.ppf"};
  const CommandLine refused = ParseEditorCommandLine(alone);
  EXPECT_EQ(refused.action, Action::kUsageError);
  EXPECT_NE(refused.error.find("--record"), std::string::npos) << refused.error;
  // The replay has no such option.
  const std::vector<std::string_view> replay{"--force", "s.txt"};
  EXPECT_EQ(ParseReplayCommandLine(replay).action, Action::kUsageError);
}

TEST(CommandLineAnswerTest, HelpAndVersionGoToStandardOutputErrorsToStandardError) {
  CommandLine line;
  std::ostringstream out;
  std::ostringstream err;
  // No value means there is nothing to answer and no exit code to return, as for a line left at
  // its defaults.
  EXPECT_EQ(AnswerCommandLine(line, "prog", "USAGE\n", out, err), std::nullopt);
  line.action = Action::kHelp;
  EXPECT_EQ(AnswerCommandLine(line, "prog", "USAGE\n", out, err), 0);
  line.action = Action::kVersion;
  EXPECT_EQ(AnswerCommandLine(line, "prog", "USAGE\n", out, err), 0);
  // Both answers went into the same stream, so this also checks their order and that nothing was
  // added between them.
  EXPECT_EQ(out.str(), "USAGE\n" + VersionText());
  EXPECT_EQ(err.str(), "");
  line.action = Action::kUsageError;
  line.error = "bad";
  // Empties the stream of the earlier answers, so that the check below sees only what the error
  // wrote.
  out.str("");
  EXPECT_EQ(AnswerCommandLine(line, "prog", "USAGE\n", out, err), kUsageExitCode);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "prog: bad\nUSAGE\n");
}

TEST(RecoveryCommandLineTest, RecoverOpensTheNewestCopyInsteadOfAMaskFile) {
  const std::vector<std::string_view> recover{"--recover"};
  EXPECT_TRUE(ParseEditorCommandLine(recover).recover);
  EXPECT_EQ(ParseEditorCommandLine(recover).action, Action::kRun);
  const std::vector<std::string_view> plain{"m.ppf"};
  EXPECT_FALSE(ParseEditorCommandLine(plain).recover);
  // Each argument is accepted alone; together they would name two masks to open.
  const std::vector<std::string_view> both{"--recover", "m.ppf"};
  EXPECT_EQ(ParseEditorCommandLine(both).action, Action::kUsageError);
}

TEST(RecoveryCommandLineTest, TheReplayKeepsCopiesOnlyInTheDirectoryItIsGiven) {
  const std::vector<std::string_view> none{"s.txt"};
  EXPECT_EQ(ParseReplayCommandLine(none).recovery_dir, "");
  const std::vector<std::string_view> dir{"s.txt", "--recovery-dir", "state", "--recover"};
  const CommandLine line = ParseReplayCommandLine(dir);
  EXPECT_EQ(line.action, Action::kRun);
  EXPECT_EQ(line.script_file, "s.txt");
  EXPECT_EQ(line.recovery_dir, "state");
  EXPECT_TRUE(line.recover);
  // Unlike the editor, which takes --recover alone, the replay refuses it without a directory.
  const std::vector<std::string_view> no_dir{"s.txt", "--recover"};
  EXPECT_EQ(ParseReplayCommandLine(no_dir).action, Action::kUsageError);
  const std::vector<std::string_view> no_value{"s.txt", "--recovery-dir"};
  EXPECT_EQ(ParseReplayCommandLine(no_value).action, Action::kUsageError);
}

// The phrases are matched literally, so a change to the keys, the paths or the number of copies in
// the help text must be made here too.
TEST(RecoveryCommandLineTest, TheEditorsHelpTellsTheKeysAndWhereTheCopiesAre) {
  const std::string usage = EditorUsage();
  EXPECT_NE(usage.find("Ctrl+Z undoes the last change, Ctrl+Y redoes it"), std::string::npos);
  EXPECT_NE(usage.find("$XDG_STATE_HOME/maskedit"), std::string::npos);
  EXPECT_NE(usage.find("~/.local/state/maskedit"), std::string::npos);
  EXPECT_NE(usage.find("the last 10 copies are kept"), std::string::npos);
}

}  // namespace
}  // namespace maskedit
