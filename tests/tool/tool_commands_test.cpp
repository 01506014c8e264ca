// ppftool's commands over the fixture masks: what each prints, where and with which exit code.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/file_script.hpp"
#include "support/param_name.hpp"
#include "support/test_directory.hpp"
#include "tool/tool_run.hpp"

namespace maskedit::test {
namespace {

namespace fs = std::filesystem;

// A file the case expects after the run: absent, with exactly this content, or a PNG picture
// (whose pixels the parity tests compare with the editor's).
struct ExpectedFile {
  // The test's switch picks its check by this value. For kAbsent and kPng the content field is
  // left unread, which is why Absent and Png below fill it with an empty string.
  enum class Is : uint8_t { kAbsent, kExactly, kPng };
  // Relative to the directory the tool runs in, with its subdirectory if there is one, as in
  // out/good.csv. The path "-" is also used, with Absent, to check that "-o -" made no file of
  // that name.
  std::string path;
  // An entry that gives only a path demands a file that exists and is empty, because content
  // defaults to an empty string as well.
  Is is = Is::kExactly;
  // A std::string and not a C string, since the expected bytes of a .ppf mask include NUL bytes.
  std::string content;
};

// Covers both a result that was refused and a directory that was never made: the check only asks
// whether the path exists.
ExpectedFile Absent(std::string path) {
  return {std::move(path), ExpectedFile::Is::kAbsent, ""};
}
// Asks for less than kExactly: the file must exist and begin with the PNG signature.
ExpectedFile Png(std::string path) {
  return {std::move(path), ExpectedFile::Is::kPng, ""};
}

// An aggregate filled by position, so the order of the members is part of each table entry. The
// members with defaults come last, which lets an entry stop after err. An entry that needs only io
// still has to write {} for before and after, as the full-device cases do.
struct CommandCase {
  const char* name;
  // The arguments without the program name; the command, where there is one, comes first.
  std::vector<std::string> args;
  // 0 when everything asked for was done, 1 when a file or a write failed even if others
  // succeeded, and 2 when the command line itself is refused. Warnings do not change it: checking
  // padded.ppf prints three and still ends with 0.
  int exit_code;
  // All of standard output, compared whole. With "-o -" this is the mask or the CSV itself, so
  // nothing else may be mixed into it.
  std::string out;
  // All of standard error, also compared whole: an empty string here demands silence and does not
  // mean "not checked".
  std::string err;
  // Files written beside the fixtures before the run.
  std::vector<std::pair<std::string, std::string>> before = {};
  // Files not listed here are not compared, though temporaries left behind are looked for in every
  // case.
  std::vector<ExpectedFile> after = {};
  // The default gives the tool no special input, output device or size limit; the three helpers
  // below each change one of these.
  ToolIo io = {};
};

// The text may hold NUL bytes and be of any length: the cases pass whole masks, 65534 and 65535
// zero bytes around the read limit, and 4000000 digits for an input that goes on far past it.
ToolIo StandardInput(std::string text) {
  ToolIo io;
  io.in = std::move(text);
  // Set apart from the text, because an empty string alone could not tell an empty input from
  // none.
  io.has_in = true;
  return io;
}
// Linux's /dev/full accepts being opened but fails each write with ENOSPC, so a test can see a
// lost report without filling a disk. This ties the cases that use it to systems that have the
// device.
ToolIo FullDevice() {
  ToolIo io;
  io.out_path = "/dev/full";
  return io;
}
ToolIo FileSizeLimit(uint64_t bytes) {
  ToolIo io;
  io.file_size_limit = bytes;
  return io;
}

// The report without its first line, since the cases reach the same mask under different names.
// The numbers follow from the file: 120 / 10 = 12 columns, 50 / 10 = 5 rows, and 14 header bytes +
// 12 * 5 cells = 74 bytes. Columns and rows count from 0 and both ends are included. A range is
// the span an object reaches and need not be full: object 255 has 2 cells across columns 0..11.
const std::string kGoodInfoLines =
    "  file size  74 bytes\n"
    "  size       120 x 50\n"
    "  raster     10 x 10\n"
    "  cells      12 columns x 5 rows\n"
    "  object 1: 4 cells, columns 0..1, rows 0..1\n"
    "  object 2: 6 cells, columns 4..6, rows 1..2\n"
    "  object 3: 1 cell, columns 11..11, rows 0..0\n"
    "  object 7: 2 cells, columns 9..10, rows 3..3\n"
    "  object 255: 2 cells, columns 0..11, rows 4..4\n";
// The name line goes in front exactly as given on the command line; the standard input case puts
// "-" there instead.
const std::string kGoodInfo = "good.ppf\n" + kGoodInfoLines;

// One column by one row of 10 by 10, object 9 in its cell.
const std::string kOnePpf("PPF*\x00\x0a\x00\x0a\x0a\x0a\x00\x01\x00\x01\x09", 15);

// The tool's own text, backtick included, followed in brackets by the system's wording for ENOENT.
// Opening a directory gives the same start with another reason, so that case spells its message
// out.
const std::string kMissing = "Can`t Open File !!! (No such file or directory)";
// Names no command, unlike messages about a single file, because info, check, export and --help
// all end with this same line when their output is lost.
const std::string kFullDevice = "ppftool: cannot write standard output: No space left on device\n";
// Shared by "--version" alone and after a command. It is compared whole, so a new version number
// or notice has to be changed here too.
const std::string kVersion = "ppftool 1.0\nCopyright (c) 2026 the maskedit authors\n";

// Turns each LF into CR LF: "1,2\n" becomes "1,2\r\n". The input must have bare LF ends, because a
// CR already there is kept and "\r\n" would become "\r\r\n".
std::string CrLf(const std::string& text) {
  std::string crlf;
  // Both branches are made std::string because a string literal and a char have no common type to
  // give the conditional.
  for (const char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return crlf;
}

// The names file the editor writes beside good.ppf, with a name for an object the mask lacks.
const std::string kGoodNames = "maskedit object names 1\n1 Door\n9 \\xff\n";

// Sizes here sit on the edges of limits, so change them with care. The CSV limit is 300005 bytes:
// 299999 spaces + a line end + the 5 bytes of "1,2,3" make exactly that, so the text is read and
// then refused for its first line, while 300006 bytes are refused for length. A mask on standard
// input may have 65534 bytes; 65535 is already too large. Where a file is cut, the warning counts
// the loss: 15 of 74 bytes leaves 59 cells missing, each loaded as 0.
const std::vector<CommandCase> kCommandCases{
    {"InfoWithTheNamesFile",
     {"info", "good.ppf"},
     0,
     kGoodInfo + "  name 1: Door\n  name 9: \\xff\n",
     "",
     {{"good.nam", kGoodNames}}},
    {"InfoJsonWithTheNamesFile",
     {"info", "--json", "one.ppf"},
     0,
     "{\"file\":\"one.ppf\",\"file_bytes\":15,\"size_x\":10,\"size_y\":10,\"raster_x\":10,"
     "\"raster_y\":10,\"columns\":1,\"rows\":1,\"objects\":[{\"number\":9,\"cells\":1,"
     "\"first_column\":0,\"last_column\":0,\"first_row\":0,\"last_row\":0}],\"names\":["
     "{\"number\":9,\"name\":\"Nine \\\"q\\\"\"},{\"number\":200,\"name\":\"\\u00ff\"}]}\n",
     "",
     {{"one.ppf", kOnePpf}, {"one.nam", "maskedit object names 1\n9 Nine \"q\"\n200 \\xff\n"}}},
    {"ExportJsonWithTheNamesFile",
     {"export", "--to", "json", "one.ppf", "-o", "out"},
     0,
     "",
     "",
     {{"one.ppf", kOnePpf}, {"one.nam", "maskedit object names 1\n9 Nine\n"}, {"out/keep", ""}},
     {{"out/one.json", ExpectedFile::Is::kExactly,
       "{\"size_x\":10,\"size_y\":10,\"raster_x\":10,\"raster_y\":10,\"columns\":1,\"rows\":1,"
       "\"names\":[{\"number\":9,\"name\":\"Nine\"}],\"cells\":[\n[9]\n]}\n"}}},
    {"ExportJsonWithoutANamesFile",
     {"export", "--to", "json", "one.ppf", "-o", "out"},
     0,
     "",
     "",
     {{"one.ppf", kOnePpf}, {"out/keep", ""}},
     {{"out/one.json", ExpectedFile::Is::kExactly,
       "{\"size_x\":10,\"size_y\":10,\"raster_x\":10,\"raster_y\":10,\"columns\":1,\"rows\":1,"
       "\"cells\":[\n[9]\n]}\n"}}},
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
    {"InfoSaysOneColumnAndOneRow",
     {"info", "one.ppf"},
     0,
     "one.ppf\n"
     "  file size  15 bytes\n"
     "  size       10 x 10\n"
     "  raster     10 x 10\n"
     "  cells      1 column x 1 row\n"
     "  object 9: 1 cell, columns 0..0, rows 0..0\n",
     "",
     {{"one.ppf", kOnePpf}}},
    {"InfoRefusedDoesNotStopTheOthers",
     {"info", "refused.ppf", "good.ppf", "missing.ppf", "."},
     1,
     kGoodInfo,
     "ppftool: info: refused.ppf: Error reading file - PPF ???\n"
     "ppftool: info: missing.ppf: " +
         kMissing +
         "\n"
         "ppftool: info: .: Can`t Open File !!! (Is a directory)\n"},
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
     "ppftool: info: overflow.ppf: Error reading file -Sizes Overflow\n"},
    // A line end or a backslash in a name stays on the name's line of the report.
    {"InfoAndCheckEscapeNames",
     {"info", "a\nb\\.ppf"},
     0,
     "a\\x0ab\\\\.ppf\n" + kGoodInfoLines,
     "",
     {{"a\nb\\.ppf", GoodPpf()}}},
    {"CheckEscapesNames",
     {"check", "a\nb.ppf", "c\td.ppf"},
     1,
     "a\\x0ab.ppf: ok\nc\\x09d.ppf: " + kMissing + "\n",
     "",
     {{"a\nb.ppf", GoodPpf()}}},
    {"MessagesEscapeNames",
     {"info", "x\ny.ppf"},
     1,
     "",
     "ppftool: info: x\\x0ay.ppf: " + kMissing + "\n"},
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
     "missing.ppf: " +
         kMissing + "\n",
     ""},
    {"CheckSaysOneByteAndOneRow",
     {"check", "padded.ppf", "cut.ppf"},
     0,
     "padded.ppf: ok\n"
     "padded.ppf: warning: 1 byte after the last cell is ignored\n"
     "padded.ppf: warning: X size 15 loads as 10, its 1 column times raster 10\n"
     "padded.ppf: warning: Y size 15 loads as 10, its 1 row times raster 10\n"
     "cut.ppf: ok\n"
     "cut.ppf: warning: the file is 14 bytes, 1 short of its 1 by 1 cell; the missing one loads "
     "as 0\n",
     "",
     {{"padded.ppf", std::string("PPF*\x00\x0f\x00\x0f\x0a\x0a\x00\x01\x00\x01\x09\x00", 16)},
      {"cut.ppf", kOnePpf.substr(0, 14)}}},
    // Standard input holds one mask, read to its end whatever it is, and named -.
    {"InfoOfStandardInput",
     {"info", "-"},
     0,
     "-\n" + kGoodInfoLines,
     "",
     {},
     {},
     StandardInput(GoodPpf())},
    {"CheckOfStandardInputAmongFiles",
     {"check", "good.ppf", "-"},
     0,
     "good.ppf: ok\n-: ok\n"
     "-: warning: the file is 15 bytes, 59 short of its 12 by 5 cells; the missing ones load as "
     "0\n",
     "",
     {},
     {},
     StandardInput(GoodPpf().substr(0, 15))},
    {"CheckOfStandardInputTooLarge",
     {"check", "-"},
     1,
     "-: File Too Large-Couldn`t Be PPF\n",
     "",
     {},
     {},
     StandardInput(std::string(200000, 'x'))},
    {"CheckOfStandardInputOfTheBufferSize",
     {"check", "-"},
     1,
     "-: File Too Large-Couldn`t Be PPF\n",
     "",
     {},
     {},
     StandardInput(std::string(65535, '\0'))},
    {"CheckOfStandardInputLargestRead",
     {"check", "-"},
     1,
     "-: Error reading file - PPF ???\n",
     "",
     {},
     {},
     StandardInput(std::string(65534, '\0'))},
    {"ExportIsQuiet",
     {"export", "--to", "csv", "good.ppf", "-o", "out"},
     0,
     "",
     "",
     {},
     {{"out/good.csv", ExpectedFile::Is::kExactly, GoodCsv()}}},
    {"ExportVerboseWritesEachLoadedFile",
     {"export", "-v", "--to", "csv", "good.ppf", "refused.ppf", "short.ppf", "-o", "out"},
     1,
     "good.ppf: wrote out/good.csv\nshort.ppf: wrote out/short.csv\n",
     "ppftool: export: refused.ppf: Error reading file - PPF ???\n",
     {},
     {{"out/good.csv", ExpectedFile::Is::kExactly, GoodCsv()},
      {"out/short.csv", ExpectedFile::Is::kExactly, "1,1,0\n2,0,0\n"},
      Absent("out/refused.csv")}},
    {"ExportToStandardOutput",
     {"export", "--to", "csv", "-o", "-", "good.ppf"},
     0,
     GoodCsv(),
     "",
     {},
     {Absent("-"), Absent("good.csv")}},
    {"ExportStandardInputToStandardOutput",
     {"export", "--to=csv", "-o", "-", "-"},
     0,
     GoodCsv(),
     "",
     {},
     {},
     StandardInput(GoodPpf())},
    {"OptionValuesAfterEquals",
     {"export", "--verbose", "--to=c", "--name=Grid", "--jobs=2", "good.ppf", "-o", "out"},
     0,
     "good.ppf: wrote out/good.h\n",
     ""},
    {"RenderIsQuiet",
     {"render", "missing.ppf", "good.ppf", "--scale=2", "-o", "pictures"},
     1,
     "",
     "ppftool: render: missing.ppf: " + kMissing + "\n",
     {},
     {Png("pictures/good.png"), Absent("pictures/missing.png")}},
    {"RenderVerbose",
     {"render", "-v", "good.ppf", "-o", "pictures"},
     0,
     "good.ppf: wrote pictures/good.png\n",
     "",
     {},
     {Png("pictures/good.png")}},
    {"NewIsQuiet",
     {"new", "--size", "120", "50", "--raster", "10", "10", "--from-csv", "cells.csv", "-o",
      "made.ppf"},
     0,
     "",
     "",
     {{"cells.csv", GoodCsv()}},
     {{"made.ppf", ExpectedFile::Is::kExactly, GoodPpf()}}},
    {"NewVerbose",
     {"new", "--verbose", "--size", "600", "400", "--raster", "2", "2", "-o", "made.ppf"},
     0,
     "wrote made.ppf: size 600 x 400, raster 2 x 2, 300 columns x 200 rows\n",
     ""},
    {"NewVerboseOfOneCell",
     {"new", "-v", "--size", "10", "10", "--raster", "10", "10", "-o", "made.ppf"},
     0,
     "wrote made.ppf: size 10 x 10, raster 10 x 10, 1 column x 1 row\n",
     "",
     {},
     {{"made.ppf", ExpectedFile::Is::kExactly, kOnePpf.substr(0, 14) + std::string(1, '\0')}}},
    {"NewWarnsOfWhatTheFileCannotKeep",
     {"new", "--size", "635", "20", "--raster", "300", "10", "-o", "made.ppf"},
     0,
     "",
     "ppftool: new: made.ppf: warning: X size 635 loads as 510, its 2 columns times raster 255\n"},
    {"NewToStandardOutput",
     {"new", "--size", "120", "50", "--raster", "10", "10", "--from-csv", "cells.csv", "-o", "-"},
     0,
     GoodPpf(),
     "",
     {{"cells.csv", GoodCsv()}},
     {Absent("-")}},
    {"NewFromStandardInput",
     {"new", "--size", "120", "50", "--raster", "10", "10", "--from-csv", "-", "-o", "made.ppf"},
     0,
     "",
     "",
     {},
     {{"made.ppf", ExpectedFile::Is::kExactly, GoodPpf()}},
     StandardInput(GoodCsv())},
    {"TwoValuesNotAfterEquals",
     {"new", "--size=120", "50", "--raster", "10", "10", "--from-csv=cells.csv", "-o", "made.ppf"},
     2,
     "",
     "ppftool: --size takes two values: --size X Y\nTry 'ppftool new --help'.\n",
     {{"cells.csv", "\xEF\xBB\xBF" + CrLf(GoodCsv()) + "\r\n"}},
     {Absent("made.ppf")}},
    // As spreadsheets write CSV: a byte-order mark, CR LF and blank last lines.
    {"NewFromSpreadsheetCsv",
     {"new", "--size", "120", "50", "--raster", "10", "10", "--from-csv=cells.csv", "-o",
      "made.ppf"},
     0,
     "",
     "",
     {{"cells.csv", "\xEF\xBB\xBF" + CrLf(GoodCsv()) + "\r\n \r\n"}},
     {{"made.ppf", ExpectedFile::Is::kExactly, GoodPpf()}}},
    // The CSV of the largest mask is 300005 bytes; nothing past it is read, from a file or from
    // standard input, and nothing but a regular file is opened.
    {"NewCsvTooLarge",
     {"new", "--size", "30", "20", "--raster", "10", "10", "--from-csv", "cells.csv", "-o",
      "made.ppf"},
     1,
     "",
     "ppftool: new: cells.csv: longer than 300005 bytes, the CSV of the largest mask (300 "
     "columns by 200 rows); not read further\n",
     {{"cells.csv", std::string(300006, ' ')}},
     {Absent("made.ppf")}},
    {"NewCsvOfLargestSizeIsRead",
     {"new", "--size", "30", "20", "--raster", "10", "10", "--from-csv", "cells.csv", "-o",
      "made.ppf"},
     1,
     "",
     "ppftool: new: cells.csv: line 1: 1 value, the mask has 3 columns\n",
     {{"cells.csv", std::string(299999, ' ') + "\n1,2,3"}},
     {Absent("made.ppf")}},
    {"NewCsvOfLargestSizeFromStandardInput",
     {"new", "--size", "30", "20", "--raster", "10", "10", "--from-csv", "-", "-o", "made.ppf"},
     1,
     "",
     "ppftool: new: -: line 1: 1 value, the mask has 3 columns\n",
     {},
     {Absent("made.ppf")},
     StandardInput(std::string(299999, ' ') + "\n1,2,3")},
    {"NewCsvFromEndlessStandardInput",
     {"new", "--size", "30", "20", "--raster", "10", "10", "--from-csv", "-", "-o", "made.ppf"},
     1,
     "",
     "ppftool: new: -: longer than 300005 bytes, the CSV of the largest mask (300 columns by "
     "200 rows); not read further\n",
     {},
     {Absent("made.ppf")},
     StandardInput(std::string(4000000, '0'))},
    {"NewCsvFromDevice",
     {"new", "--size", "30", "20", "--raster", "10", "10", "--from-csv", "/dev/zero", "-o",
      "made.ppf"},
     1,
     "",
     "ppftool: new: cannot read /dev/zero: not a regular file\n",
     {},
     {Absent("made.ppf")}},
    {"NewCsvMissing",
     {"new", "--size", "30", "20", "--raster", "10", "10", "--from-csv", "no.csv", "-o",
      "made.ppf"},
     1,
     "",
     "ppftool: new: cannot read no.csv: No such file or directory\n"},
    // Writes that fail part-way keep the old file and leave no temporary.
    {"NewPastFileSizeLimit",
     {"new", "--size", "300", "200", "--raster", "1", "1", "-o", "made.ppf"},
     1,
     "",
     "ppftool: new: cannot write made.ppf: File too large\n",
     {{"made.ppf", "old bytes"}},
     {{"made.ppf", ExpectedFile::Is::kExactly, "old bytes"}},
     FileSizeLimit(1000)},
    {"ExportPastFileSizeLimit",
     {"export", "--to", "pas", "good.ppf", "short.ppf", "-o", "out"},
     1,
     "",
     "ppftool: export: good.ppf: cannot write out/good.pas: File too large\n",
     {{"out/good.pas", "old text"}},
     {{"out/good.pas", ExpectedFile::Is::kExactly, "old text"},
      {"out/short.pas", ExpectedFile::Is::kExactly,
       "{QRX \r\n*********** Display Mask ************\r\nConst\r\n"
       "      DisplayMask : Array [0..2{Y} 0..3{X} of Byte =\r\n((\r\n"
       "1,1,0,0),(2,0,0,0),(0,0,0,0));"}},
     FileSizeLimit(150)},
    {"RenderIntoAFile",
     {"render", "good.ppf", "-o", "good.ppf"},
     1,
     "",
     "ppftool: render: cannot make the directory good.ppf: Not a directory\n"},
    {"Version", {"--version"}, 0, kVersion, ""},
    {"VersionOfACommand", {"check", "--version"}, 0, kVersion, ""},
    // A report lost on a full device fails, with the reason.
    {"InfoIntoFullDevice", {"info", "good.ppf"}, 1, "", kFullDevice, {}, {}, FullDevice()},
    {"CheckIntoFullDevice", {"check", "good.ppf"}, 1, "", kFullDevice, {}, {}, FullDevice()},
    {"HelpIntoFullDevice", {"--help"}, 1, "", kFullDevice, {}, {}, FullDevice()},
    {"ExportIntoFullDevice",
     {"export", "--to", "pas", "-o", "-", "good.ppf"},
     1,
     "",
     kFullDevice,
     {},
     {},
     FullDevice()},
};

// Carries no state of its own; it only ties the table's entries to the test body, so each entry
// runs as a separate test.
class ToolCommandTest : public ::testing::TestWithParam<CommandCase> {};

// Sets up the directory, runs the tool once, then compares exit code, both streams, the listed
// files and leftovers. Most checks are EXPECT, so one run reports every difference it reaches.
TEST_P(ToolCommandTest, PrintsAndEndsAsExpected) {
  const CommandCase& c = GetParam();
  const fs::path dir = TestDirectory() / "run";
  // Each case starts from the same fixture masks, so it can name good.ppf or short.ppf without
  // listing them in before.
  WriteFixtures(dir);
  for (const auto& [path, content] : c.before) {
    // For "out/keep" this makes the directory out, which is the only use of that empty file. For a
    // plain name such as "cells.csv" the parent is the run directory itself, and creating a
    // directory that exists is no error.
    fs::create_directories((dir / path).parent_path());
    WriteTextFile(dir / path, content);
  }
  // Relative names in the arguments resolve against dir, which is why the expected messages show
  // short names such as out/good.csv.
  const ToolRun run = RunTool(c.args, dir, c.io);
  // Standard error is added to the failure text because it usually says why the tool ended with
  // another code.
  EXPECT_EQ(run.exit_code, c.exit_code) << run.err;
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(run.err, c.err);
  for (const ExpectedFile& file : c.after) {
    const fs::path path = dir / file.path;
    // There is no default branch, so compilers that check switches over enums can warn when a new
    // kind of expectation has no check.
    switch (file.is) {
      case ExpectedFile::Is::kAbsent:
        EXPECT_FALSE(fs::exists(path)) << file.path;
        break;
      case ExpectedFile::Is::kExactly:
        // ASSERT and not EXPECT: without the file there is nothing to read. It leaves the test at
        // once, so later entries and the check for temporaries are skipped.
        ASSERT_TRUE(fs::exists(path)) << file.path;
        // Compares bytes, with line ends included: the Pascal export is expected with CR LF and
        // the CSV export with LF.
        EXPECT_EQ(ReadTextFile(path), file.content) << file.path;
        break;
      case ExpectedFile::Is::kPng:
        ASSERT_TRUE(fs::exists(path)) << file.path;
        // The PNG signature is these 8 bytes. A shorter or empty file needs no check of its own,
        // since substr from 0 then returns what there is and the comparison fails.
        EXPECT_EQ(ReadTextFile(path).substr(0, 8), "\x89PNG\r\n\x1a\n") << file.path;
        break;
    }
  }
  // Runs for successful and failed commands alike, so a write stopped by the size limit must also
  // have removed its partial file. Comparing with an empty list, and not just a count, prints the
  // names of any leftovers.
  EXPECT_EQ(TemporariesUnder(dir), std::vector<std::string>{});
}

// ParamName supplies the test names in place of gtest's running numbers. gtest requires them to be
// unique within the suite and made only of letters, digits and underscores, so entries follow
// that.
INSTANTIATE_TEST_SUITE_P(Commands, ToolCommandTest, ::testing::ValuesIn(kCommandCases),
                         ParamName<CommandCase>);

// Every Edit New Mask refusal, with the editor's own message; nothing is written.
struct NewRefusal {
  const char* name;
  // Four numbers as typed: X size, Y size, X raster, Y raster. The test indexes 0 to 3 without a
  // check, so an entry must have all four.
  std::vector<std::string> geometry;
  // Only the editor's text; the test adds the "ppftool: new: " prefix and the line end. The
  // spelling is compared letter by letter.
  std::string message;
};

// Some entries break two rules at once to fix the order of the checks: with size 0 and raster 0,
// the raster message wins. The last two show that the quotient is not rounded down first: 601 / 2
// = 300.5 is above 300 and 401 / 2 = 200.5 is above 200, though whole-number division would give
// 300 and 200. Size 600 by 400 with raster 2 is accepted in the command cases above.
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
  // No fixtures are needed because new is given no file to read here, but the directory must exist
  // for the tool to run in.
  fs::create_directories(dir);
  // Every other part of the command line is valid, so the geometry is the only reason left for a
  // refusal.
  const ToolRun run = RunTool({"new", "--size", r.geometry[0], r.geometry[1], "--raster",
                               r.geometry[2], r.geometry[3], "-o", "made.ppf"},
                              dir);
  // 1 and not 2: the numbers are well-formed and within 0 to 65535, so the command line is
  // understood and the mask is what gets refused. A size of 65536 is a usage fault instead, tested
  // further down.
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
  const char* name;
  // May be empty, for the tool started with no arguments at all.
  std::vector<std::string> args;
  // The complete line with its "ppftool: " prefix, but without the line end, which the test adds.
  std::string first_line;
};

// Each fault has to be found from the arguments alone. SameOutputTwice names sub/good.ppf, which
// is not among the fixtures, and still expects the clash to be reported and not a missing file:
// both names lead to ./good.csv because the input's directory is dropped. Values sit just past
// their limits where there is one: a name of 21 letters where 20 are allowed, scale 0 where 1 is
// the least, size 65536 where 65535 is the most.
const std::vector<UsageCase> kUsageCases{
    {"NoCommand", {}, "ppftool: no command given"},
    {"UnknownCommand", {"show", "good.ppf"}, "ppftool: unknown command 'show'"},
    {"NoFiles", {"check"}, "ppftool: no mask files given"},
    {"UnknownOption",
     {"check", "--json", "good.ppf"},
     "ppftool: unknown option '--json' for check"},
    {"VerboseIsNotForReports", {"info", "-v", "good.ppf"}, "ppftool: unknown option '-v' for info"},
    {"ExportWithoutFormat",
     {"export", "good.ppf"},
     "ppftool: export needs --to pas, c, csv, json or png"},
    {"UnknownFormat",
     {"export", "--to", "xml", "good.ppf"},
     "ppftool: --to takes pas, c, csv, json or png, not 'xml'"},
    {"UnknownFormatAfterEquals",
     {"export", "--to=xml", "good.ppf"},
     "ppftool: --to takes pas, c, csv, json or png, not 'xml'"},
    {"FlagWithValue", {"info", "--json=yes", "good.ppf"}, "ppftool: --json takes no value"},
    {"NameTooLong",
     {"export", "--to", "pas", "--name", "ABCDEFGHIJKLMNOPQRSTU", "good.ppf"},
     "ppftool: --name takes at most 20 characters, as the editor's mask name does"},
    {"NameNotAnIdentifier",
     {"export", "--to", "c", "--name", "Grid Mask", "good.ppf"},
     "ppftool: --name for --to c must be a C identifier and no C or C++ keyword, not 'Grid Mask'"},
    {"NameIsAKeyword",
     {"export", "--to", "c", "--name", "int", "good.ppf"},
     "ppftool: --name for --to c must be a C identifier and no C or C++ keyword, not 'int'"},
    {"NameIsACxxKeyword",
     {"export", "--to", "c", "--name=class", "good.ppf"},
     "ppftool: --name for --to c must be a C identifier and no C or C++ keyword, not 'class'"},
    {"NameIsAnOperatorName",
     {"export", "--to", "c", "--name", "xor_eq", "good.ppf"},
     "ppftool: --name for --to c must be a C identifier and no C or C++ keyword, not 'xor_eq'"},
    {"NameIsAC23Keyword",
     {"export", "--to", "c", "--name", "_Bool", "good.ppf"},
     "ppftool: --name for --to c must be a C identifier and no C or C++ keyword, not '_Bool'"},
    {"ScaleZero",
     {"render", "--scale", "0", "good.ppf"},
     "ppftool: --scale takes whole numbers from 1 to 16, not '0'"},
    {"ScaleNotANumber",
     {"render", "--scale=2x", "good.ppf"},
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
    {"NewVerboseToStandardOutput",
     {"new", "-v", "--size", "30", "20", "--raster", "10", "10", "-o", "-"},
     "ppftool: -v does not go with -o -: its line would be part of the mask"},
    {"SameOutputTwice",
     {"export", "--to", "csv", "good.ppf", "sub/good.ppf"},
     "ppftool: export: good.ppf and sub/good.ppf would both write ./good.csv"},
    {"StandardOutputForSeveralFiles",
     {"render", "-o", "-", "good.ppf", "short.ppf"},
     "ppftool: -o - writes one file's result to standard output, not 2 files'"},
    {"VerboseToStandardOutput",
     {"export", "--to", "csv", "-v", "-o", "-", "good.ppf"},
     "ppftool: -v does not go with -o -: its line would be part of the output"},
    {"StandardInputTwice",
     {"check", "-", "good.ppf", "-"},
     "ppftool: - given twice: standard input holds one mask"},
    {"StandardInputIntoADirectory",
     {"render", "-", "-o", "out"},
     "ppftool: the mask from standard input has no name to write under out: give -o -"},
};

class ToolUsageTest : public ::testing::TestWithParam<UsageCase> {};

// The fault and where to read more, in two lines; not the whole help.
TEST_P(ToolUsageTest, EndsWithExitCode2) {
  const fs::path dir = TestDirectory() / "run";
  // The masks are present so that a case naming good.ppf can fail only for its usage fault, and so
  // that the listing at the end has something to compare with.
  WriteFixtures(dir);
  // No input is supplied even for the cases that name "-", as the fault is expected before any
  // mask is read.
  const ToolRun run = RunTool(GetParam().args, dir);
  EXPECT_EQ(run.exit_code, 2);
  const std::vector<std::string>& args = GetParam().args;
  // Decides which help the second line points to. The list has to match the tool's commands: a new
  // command with a usage case here would otherwise be expected to point to the general help.
  const bool known_command =
      !args.empty() && (args[0] == "info" || args[0] == "check" || args[0] == "export" ||
                        args[0] == "render" || args[0] == "new");
  // The whole error stream is these two lines. For "check" without files the second is "Try
  // 'ppftool check --help'."; for no command or the unknown "show" it is "Try 'ppftool --help'.".
  // The inner brackets are needed because + binds tighter than the conditional operator.
  EXPECT_EQ(run.err, GetParam().first_line + "\nTry 'ppftool " +
                         (known_command ? args[0] + " " : "") + "--help'.\n");
  EXPECT_EQ(run.out, "");
  // Exactly the fixtures and nothing more, so a refused command made no file or directory such as
  // out. The brackets round the vector keep the macro from splitting its arguments at the commas
  // inside the braces.
  EXPECT_EQ(DirectoryNames(dir), (std::vector<std::string>{"good.ppf", "large.ppf", "overflow.ppf",
                                                           "refused.ppf", "short.ppf"}));
}

INSTANTIATE_TEST_SUITE_P(Usage, ToolUsageTest, ::testing::ValuesIn(kUsageCases),
                         ParamName<UsageCase>);

// --help for the tool and for each command: the usage on the output, exit code 0.
TEST(ToolHelpTest, TheToolAndEachCommandAnswerHelp) {
  const fs::path dir = TestDirectory() / "run";
  // Left empty on purpose: help must work where there are no masks.
  fs::create_directories(dir);
  const ToolRun tool = RunTool({"--help"}, dir);
  EXPECT_EQ(tool.exit_code, 0);
  // rfind with position 0 can match only at the very start, so this means "begins with" and does
  // not search the rest of the text. The wording after the prefix can change without touching the
  // test.
  EXPECT_EQ(tool.out.rfind("Usage: ppftool COMMAND", 0), 0u) << tool.out;
  // The list holds C strings; taking each as a std::string is what allows the + in the expected
  // usage line below.
  for (const std::string command : {"info", "check", "export", "render", "new"}) {
    const ToolRun run = RunTool({command, "--help"}, dir);
    EXPECT_EQ(run.exit_code, 0) << command;
    // The space after the command makes sure that its name ends there and that something follows
    // it on the usage line.
    EXPECT_EQ(run.out.rfind("Usage: ppftool " + command + " ", 0), 0u) << run.out;
    EXPECT_EQ(run.err, "");
  }
}

}  // namespace
}  // namespace maskedit::test
