// ppftool's commands over the fixture masks: what each prints, where and with which exit code.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/file_script.hpp"
#include "support/param_name.hpp"
#include "support/test_directory.hpp"
#include "tool/tool_run.hpp"

namespace maskedit::test {
namespace {

namespace fs = std::filesystem;

// One run of the tool and everything it must print. Both streams are compared in full, so a
// changed blank or line end fails the case. The name becomes part of the test's name and must
// therefore be unique in its table and made of letters, digits and underscores.
struct CommandCase {
  const char* name;
  std::vector<std::string> args;
  int exit_code;
  std::string out;
  std::string err;
};

// Shared by two rows of the table below, and defined before it because the table copies the text
// while it is initialised. The sizes are cells times raster: 12 columns of 10 give 120, and 5 rows
// of 10 give 50. The ranges are the outer bounds of an object, not its filled cells: object 255
// spans columns 0 to 11 with only 2 cells.
const std::string kGoodInfo =
    "good.ppf\n"
    "  file size  74 bytes\n"
    "  size       120 x 50\n"
    "  raster     10 x 10\n"
    "  cells      12 columns x 5 rows\n"
    "  object 1: 4 cells, columns 0..1, rows 0..1\n"
    "  object 2: 6 cells, columns 4..6, rows 1..2\n"
    "  object 3: 1 cell, columns 11..11, rows 0..0\n"
    "  object 7: 2 cells, columns 9..10, rows 3..3\n"
    "  object 255: 2 cells, columns 0..11, rows 4..4\n";

// One failing file makes the exit code 1, but the others are still handled. The info, export and
// render rows expect the failure on the error stream, check expects it among its results on the
// output, and info --json expects it on both. Sizes lose their remainder: 35 at raster 10 is 3
// columns and loads as 30. In the last row 635 at raster 300 gives 2 columns, but the raster loads
// as 255, hence 510. The 600 by 400 row sits exactly on the limits of 300 columns and 200 rows.
const std::vector<CommandCase> kCommandCases{
    {"InfoGoodAndShort",
     {"info", "good.ppf", "short.ppf"},
     0,
     kGoodInfo + "short.ppf\n"
                 "  file size  18 bytes\n"
                 "  size       30 x 20\n"
                 "  raster     10 x 10\n"
                 "  cells      3 columns x 2 rows\n"
                 "  object 1: 2 cells, columns 0..1, rows 0..0\n"
                 "  object 2: 1 cell, columns 0..0, rows 1..1\n",
     ""},
    {"InfoRefusedDoesNotStopTheOthers",
     {"info", "refused.ppf", "good.ppf", "missing.ppf"},
     1,
     kGoodInfo,
     "refused.ppf: Error reading file - PPF ???\nmissing.ppf: Can`t Open File !!!\n"},
    {"InfoJson",
     {"info", "--json", "good.ppf", "overflow.ppf"},
     1,
     "{\"file\":\"good.ppf\",\"file_bytes\":74,\"size_x\":120,\"size_y\":50,\"raster_x\":10,"
     "\"raster_y\":10,\"columns\":12,\"rows\":5,\"objects\":["
     "{\"number\":1,\"cells\":4,\"first_column\":0,\"last_column\":1,\"first_row\":0,\"last_row\":"
     "1},"
     "{\"number\":2,\"cells\":6,\"first_column\":4,\"last_column\":6,\"first_row\":1,\"last_row\":"
     "2},"
     "{\"number\":3,\"cells\":1,\"first_column\":11,\"last_column\":11,\"first_row\":0,"
     "\"last_row\":0},"
     "{\"number\":7,\"cells\":2,\"first_column\":9,\"last_column\":10,\"first_row\":3,"
     "\"last_row\":3},"
     "{\"number\":255,\"cells\":2,\"first_column\":0,\"last_column\":11,\"first_row\":4,"
     "\"last_row\":4}]}\n"
     "{\"file\":\"overflow.ppf\",\"error\":\"Error reading file -Sizes Overflow\"}\n",
     "overflow.ppf: Error reading file -Sizes Overflow\n"},
    {"CheckGood", {"check", "good.ppf"}, 0, "good.ppf: ok\n", ""},
    {"CheckEveryOutcome",
     {"check", "good.ppf", "short.ppf", "refused.ppf", "overflow.ppf", "large.ppf", "missing.ppf"},
     1,
     "good.ppf: ok\n"
     "short.ppf: ok\n"
     "short.ppf: warning: the signature is 51 52 58 21, not PPF*; loaded all the same\n"
     "short.ppf: warning: the file is 18 bytes, 2 short of its 3 by 2 cells; the missing ones "
     "load as 0\n"
     "short.ppf: warning: X size 35 loads as 30, its 3 columns times raster 10\n"
     "short.ppf: warning: Y size 21 loads as 20, its 2 rows times raster 10\n"
     "refused.ppf: Error reading file - PPF ???\n"
     "overflow.ppf: Error reading file -Sizes Overflow\n"
     "large.ppf: File Too Large-Couldn`t Be PPF\n"
     "missing.ppf: Can`t Open File !!!\n",
     ""},
    {"ExportWritesEachLoadedFile",
     {"export", "--to", "csv", "good.ppf", "refused.ppf", "short.ppf", "-o", "out"},
     1,
     "good.ppf: wrote out/good.csv\nshort.ppf: wrote out/short.csv\n",
     "refused.ppf: Error reading file - PPF ???\n"},
    {"RenderWritesEachLoadedFile",
     {"render", "missing.ppf", "good.ppf", "-o", "pictures"},
     1,
     "good.ppf: wrote pictures/good.png\n",
     "missing.ppf: Can`t Open File !!!\n"},
    {"NewAccepted",
     {"new", "--size", "600", "400", "--raster", "2", "2", "-o", "made.ppf"},
     0,
     "wrote made.ppf: size 600 x 400, raster 2 x 2, 300 columns x 200 rows\n",
     ""},
    {"NewWarnsOfWhatTheFileCannotKeep",
     {"new", "--size", "635", "20", "--raster", "300", "10", "-o", "made.ppf"},
     0,
     "wrote made.ppf: size 635 x 20, raster 300 x 10, 2 columns x 2 rows\n"
     "made.ppf: warning: X size 635 loads as 510, its 2 columns times raster 255\n",
     ""},
};

// Adds nothing to the base class; it ties the table's row type to the suite name used by TEST_P
// and the instantiation.
class ToolCommandTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(ToolCommandTest, PrintsAndEndsAsExpected) {
  const CommandCase& c = GetParam();
  const fs::path dir = TestDirectory() / "run";
  // The fixtures are written anew for each case, so files exported or made by one case cannot
  // affect another.
  WriteFixtures(dir);
  const ToolRun run = RunTool(c.args, dir);
  // The error text is added to the message because it usually tells why the code differs. The
  // checks do not stop at a failure, so one run shows all three differences.
  EXPECT_EQ(run.exit_code, c.exit_code) << run.err;
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(run.err, c.err);
}

// ParamName replaces the default numbering, so a case is called
// Commands/ToolCommandTest.PrintsAndEndsAsExpected/CheckGood and can be picked by that name in a
// filter.
INSTANTIATE_TEST_SUITE_P(Commands, ToolCommandTest, ::testing::ValuesIn(kCommandCases),
                         ParamName<CommandCase>);

// Every Edit New Mask refusal, with the editor's own message; nothing is written.
struct NewRefusal {
  // The geometry holds X size, Y size, X raster and Y raster in that order, and the test indexes
  // all four, so a row must not have fewer. The message leaves out the tool's prefix, which the
  // test adds.
  const char* name;
  std::vector<std::string> geometry;
  std::string message;
};

// Some rows break two rules at once and so fix the order of the checks: a zero raster is reported
// before a zero size, and with 641 for both, the raster overflow comes before the size overflow.
// The last two rows need a real quotient: 601 / 2 is 300.5 and 401 / 2 is 200.5, while
// whole-number division would give 300 and 200 and let them pass. The spelling of the messages is
// part of what is compared.
const std::vector<NewRefusal> kNewRefusals{
    {"ZeroRasterBeforeZeroSize", {"0", "10", "0", "10"}, "Error: Zero Value of Raster"},
    {"ZeroSize", {"0", "10", "10", "10"}, "Error: Zero Value of Sizes"},
    {"RasterOverflow", {"641", "10", "641", "10"}, "Error: Overflow Value of Raster"},
    {"SizeOverflow", {"641", "10", "10", "10"}, "Error: Owerflow Value of Sizes"},
    {"RasterBiggerThanSize", {"5", "10", "10", "10"}, "Error: Raster is Bigger Then Size"},
    {"RealQuotientAbove300", {"601", "10", "2", "10"}, "Error: Size Overflow"},
    {"RealQuotientAbove200", {"10", "401", "10", "2"}, "Error: Size Overflow"},
};

class ToolNewRefusalTest : public ::testing::TestWithParam<NewRefusal> {};

TEST_P(ToolNewRefusalTest, ShowsTheEditorsMessageAndWritesNothing) {
  const NewRefusal& r = GetParam();
  const fs::path dir = TestDirectory() / "run";
  // The new command reads no masks, so an empty directory is enough here.
  fs::create_directories(dir);
  const ToolRun run = RunTool({"new", "--size", r.geometry[0], r.geometry[1], "--raster",
                               r.geometry[2], r.geometry[3], "-o", "made.ppf"},
                              dir);
  // A refused geometry ends with 1, unlike a command line that cannot be understood, which ends
  // with 2.
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, "ppftool: new: " + r.message + "\n");
  EXPECT_EQ(run.out, "");
  EXPECT_FALSE(fs::exists(dir / "made.ppf"));
}

INSTANTIATE_TEST_SUITE_P(Refusals, ToolNewRefusalTest, ::testing::ValuesIn(kNewRefusals),
                         ParamName<NewRefusal>);

// A command line that cannot be understood: exit code 2, the fault on the first line of the
// error stream, nothing on the output.
struct UsageCase {
  // Only the first line of the error stream is given, without its line end; what follows it is
  // left unchecked.
  const char* name;
  std::vector<std::string> args;
  std::string first_line;
};

// Several rows sit just past a limit: the long name has 21 letters where 20 are allowed, and 65536
// is one more than 16 bits hold. Zero is within the range that --size names, so a zero size is a
// refusal with exit code 1 and belongs in the table above. In the last row sub/good.ppf is not
// among the fixtures, so the clash has to be found from the names alone.
const std::vector<UsageCase> kUsageCases{
    {"NoCommand", {}, "ppftool: no command given"},
    {"UnknownCommand", {"show", "good.ppf"}, "ppftool: unknown command 'show'"},
    {"NoFiles", {"check"}, "ppftool: no mask files given"},
    {"UnknownOption",
     {"check", "--json", "good.ppf"},
     "ppftool: unknown option '--json' for check"},
    {"ExportWithoutFormat",
     {"export", "good.ppf"},
     "ppftool: export needs --to pas, c, csv or json"},
    {"UnknownFormat",
     {"export", "--to", "xml", "good.ppf"},
     "ppftool: --to takes pas, c, csv or json, not 'xml'"},
    {"NameTooLong",
     {"export", "--to", "pas", "--name", "ABCDEFGHIJKLMNOPQRSTU", "good.ppf"},
     "ppftool: --name takes at most 20 characters, as the editor's mask name does"},
    {"NameNotAnIdentifier",
     {"export", "--to", "c", "--name", "Grid Mask", "good.ppf"},
     "ppftool: --name for --to c must be a C identifier, not 'Grid Mask'"},
    {"ScaleZero",
     {"render", "--scale", "0", "good.ppf"},
     "ppftool: --scale takes whole numbers from 1 to 16, not '0'"},
    {"ScaleNotANumber",
     {"render", "--scale", "2x", "good.ppf"},
     "ppftool: --scale takes whole numbers from 1 to 16, not '2x'"},
    {"OptionWithoutValue", {"render", "good.ppf", "-o"}, "ppftool: -o needs a value"},
    {"NewWithoutOutput",
     {"new", "--size", "30", "20", "--raster", "10", "10"},
     "ppftool: new needs -o FILE.ppf"},
    {"NewSizeBeyond16Bits",
     {"new", "--size", "65536", "20", "--raster", "10", "10", "-o", "a.ppf"},
     "ppftool: --size takes whole numbers from 0 to 65535, not '65536'"},
    {"NewWithFiles",
     {"new", "--size", "30", "20", "--raster", "10", "10", "-o", "a.ppf", "b.ppf"},
     "ppftool: new takes no mask files"},
    {"SameOutputTwice",
     {"export", "--to", "csv", "good.ppf", "sub/good.ppf"},
     "ppftool: good.ppf and sub/good.ppf would both write ./good.csv"},
};

class ToolUsageTest : public ::testing::TestWithParam<UsageCase> {};

TEST_P(ToolUsageTest, EndsWithExitCode2) {
  const fs::path dir = TestDirectory() / "run";
  WriteFixtures(dir);
  const ToolRun run = RunTool(GetParam().args, dir);
  EXPECT_EQ(run.exit_code, 2);
  // Without a line end, find returns npos and substr takes the whole text, so a single
  // unterminated line is compared as well.
  EXPECT_EQ(run.err.substr(0, run.err.find('\n')), GetParam().first_line);
  EXPECT_EQ(run.out, "");
  // The listing must hold exactly the fixtures, which shows that no output was written before the
  // fault was found. A fixture added to WriteFixtures has to be added here too, at its place in
  // the order.
  EXPECT_EQ(DirectoryNames(dir), (std::vector<std::string>{"good.ppf", "large.ppf", "overflow.ppf",
                                                           "refused.ppf", "short.ppf"}));
}

INSTANTIATE_TEST_SUITE_P(Usage, ToolUsageTest, ::testing::ValuesIn(kUsageCases),
                         ParamName<UsageCase>);

// --help for the tool and for each command: the usage on the output, exit code 0.
TEST(ToolHelpTest, TheToolAndEachCommandAnswerHelp) {
  const fs::path dir = TestDirectory() / "run";
  fs::create_directories(dir);
  const ToolRun tool = RunTool({"--help"}, dir);
  EXPECT_EQ(tool.exit_code, 0);
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix; a
  // mismatch gives npos.
  EXPECT_EQ(tool.out.rfind("usage: ppftool COMMAND", 0), 0u) << tool.out;
  // The loop variable is a std::string, made from each literal, so that the + below joins text.
  for (const std::string command : {"info", "check", "export", "render", "new"}) {
    const ToolRun run = RunTool({command, "--help"}, dir);
    EXPECT_EQ(run.exit_code, 0) << command;
    // The blank after the command makes the whole word match, not merely the beginning of a longer
    // one.
    EXPECT_EQ(run.out.rfind("usage: ppftool " + command + " ", 0), 0u) << run.out;
    EXPECT_EQ(run.err, "");
  }
}

}  // namespace
}  // namespace maskedit::test
