// What ppftool export and new write: the cells in each format, a C header that compiles, and masks
// made from CSV.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/file_script.hpp"
#include "support/param_name.hpp"
#include "support/process_run.hpp"
#include "support/test_directory.hpp"
#include "tool/tool_run.hpp"

namespace maskedit::test {
namespace {

namespace fs = std::filesystem;

// Each test starts with the fixture masks in its own run directory, and the relative names it
// passes to the tool resolve there.
class ToolExportTest : public ::testing::Test {
 protected:
  void SetUp() override { WriteFixtures(dir_); }
  ToolRun Run(const std::vector<std::string>& args) { return RunTool(args, dir_); }
  // One level below the test's directory, because StartTool puts run.out and run.err beside the
  // run directory, not in it.
  const fs::path dir_ = TestDirectory() / "run";
};

TEST_F(ToolExportTest, CsvAndJsonHoldTheStoredCells) {
  // Two masks in one run: each output takes the name of its input, with the extension of the
  // format.
  ASSERT_EQ(Run({"export", "--to", "csv", "good.ppf", "short.ppf", "-o", "out"}).exit_code, 0);
  EXPECT_EQ(ReadTextFile(dir_ / "out/good.csv"), GoodCsv());
  // The cells a short file lacks are 0.
  EXPECT_EQ(ReadTextFile(dir_ / "out/short.csv"), "1,1,0\n2,0,0\n");
  ASSERT_EQ(Run({"export", "--to", "json", "short.ppf", "-o", "out"}).exit_code, 0);
  // The sizes come from the cells, not from the header of short.ppf: that says 35 by 21, but 3
  // columns and 2 rows of 10 give 30 by 20.
  EXPECT_EQ(ReadTextFile(dir_ / "out/short.json"),
            "{\"size_x\":30,\"size_y\":20,\"raster_x\":10,\"raster_y\":10,\"columns\":3,"
            "\"rows\":2,\"cells\":[\n[1,1,0],\n[2,0,0]\n]}\n");
}

// The header compiles as C and as C++ with every warning an error, and a program built on it
// prints the mask's cells.
TEST_F(ToolExportTest, TheCHeaderCompilesAndHoldsTheCells) {
  // The name given becomes the array GridMask and, in capitals, the prefix of its macros; the file
  // is still called good.h after the mask.
  ASSERT_EQ(Run({"export", "--to", "c", "--name", "GridMask", "good.ppf", "-o", "out"}).exit_code,
            0);
  // Including the header twice shows that it guards itself. The program prints the cells in the
  // form of GoodCsv, so that the two can be compared directly, and returns 1 unless the array
  // takes 60 bytes, one for each cell.
  WriteTextFile(dir_ / "out/print.c",
                "#include <stdio.h>\n"
                "#include \"good.h\"\n"
                "#include \"good.h\"\n"
                "int main(void) {\n"
                "  int r, c;\n"
                "  for (r = 0; r < GRIDMASK_ROWS; ++r) {\n"
                "    for (c = 0; c < GRIDMASK_COLUMNS; ++c) printf(c ? \",%d\" : \"%d\", "
                "GridMask[r][c]);\n"
                "    printf(\"\\n\");\n"
                "  }\n"
                "  return (int)(sizeof GridMask != 5 * 12);\n"
                "}\n");
  struct Language {
    const char* name;
    std::vector<std::string> flags;
  };
  for (const Language& language :
       {Language{"c", {"-x", "c", "-std=c99"}}, Language{"cxx", {"-x", "c++", "-std=c++20"}}}) {
    std::vector<std::string> args = language.flags;
    const std::string binary = (dir_ / "out" / language.name).string();
    // The language flags stand before print.c because -x applies only to the inputs that follow
    // it.
    args.insert(args.end(), {"-Wall", "-Wextra", "-Werror", "-pedantic", "print.c", "-o", binary});
    const fs::path log = dir_.parent_path() / (std::string(language.name) + ".log");
    const ProcessEnd compiled = RunProcess(MASKEDIT_CXX_COMPILER, args, dir_ / "out", log, log);
    // Fatal, since without a binary the checks below would say nothing about the header.
    ASSERT_EQ(compiled.exit_code, 0) << language.name << ": " << ReadTextFile(log);
    const fs::path printed = dir_.parent_path() / (std::string(language.name) + ".out");
    EXPECT_EQ(RunProcess(binary, {}, dir_, printed, log).exit_code, 0) << language.name;
    EXPECT_EQ(ReadTextFile(printed), GoodCsv()) << language.name;
  }
}

// A mask made from the CSV of good.ppf is good.ppf byte for byte.
TEST_F(ToolExportTest, NewFromCsvWritesTheSameFile) {
  // A size of 120 by 50 with rasters of 10 makes 12 columns and 5 rows, exactly the table GoodCsv
  // writes.
  WriteTextFile(dir_ / "cells.csv", GoodCsv());
  const ToolRun run = Run({"new", "--size", "120", "50", "--raster", "10", "10", "--from-csv",
                           "cells.csv", "-o", "made.ppf"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(ReadBytes(dir_ / "made.ppf"), ReadBytes(dir_ / "good.ppf"));
}

// A CSV text that must be refused, and the message expected after the file's name.
struct BadCsv {
  const char* name;
  std::string text;
  std::string fault;
};

class ToolBadCsvTest : public ::testing::TestWithParam<BadCsv> {};

// The mask is 30 by 20 with rasters of 10, so every case is judged against 3 columns and 2 rows.
TEST_P(ToolBadCsvTest, IsRefusedNamingTheLine) {
  const fs::path dir = TestDirectory() / "run";
  // No fixtures are written here, so the directory has to be made before the tool can be started
  // in it.
  fs::create_directories(dir);
  WriteTextFile(dir / "cells.csv", GetParam().text);
  const ToolRun run = RunTool({"new", "--size", "30", "20", "--raster", "10", "10", "--from-csv",
                               "cells.csv", "-o", "made.ppf"},
                              dir);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, "ppftool: new: cells.csv: " + GetParam().fault + "\n");
  EXPECT_FALSE(fs::exists(dir / "made.ppf"));
}

// The number of lines is checked before their contents: BlankLineInside reports 3 lines, not an
// empty second row. ShortRow shows that CRLF endings are accepted, as only its count of values is
// at fault, and ValueAbove255 that blanks around a value are dropped before it is quoted. The
// literal with the byte order mark is split because a hex escape would take the 0 after it as
// another digit.
INSTANTIATE_TEST_SUITE_P(
    Faults, ToolBadCsvTest,
    ::testing::Values(
        BadCsv{"TooFewRows", "1,2,3\n", "1 line, the mask has 2 rows"},
        BadCsv{"TooManyRows", "1,2,3\n0,0,0\n0,0,0\n", "3 lines, the mask has 2 rows"},
        BadCsv{"OneValue", "1\n0,0,0\n", "line 1: 1 value, the mask has 3 columns"},
        // Blank lines end a file; one in the middle is a row without cells.
        BadCsv{"BlankLineInside", "1,2,3\n\n0,0,0\n", "3 lines, the mask has 2 rows"},
        // The mark only at the very start.
        BadCsv{"ByteOrderMarkInside",
               "1,2,3\n\xEF\xBB\xBF"
               "0,0,0\n",
               "line 2: '\\xef\\xbb\\xbf0' is not a cell value from 0 to 255"},
        BadCsv{"ShortRow", "1,2,3\r\n4,5\r\n", "line 2: 2 values, the mask has 3 columns"},
        BadCsv{"ValueAbove255", "1, 256 ,3\n0,0,0\n",
               "line 1: '256' is not a cell value from 0 to 255"},
        BadCsv{"EmptyValue", "1,,3\n0,0,0\n", "line 1: '' is not a cell value from 0 to 255"}),
    ParamName<BadCsv>);

}  // namespace
}  // namespace maskedit::test
