// Start-up, the end of the program and the replay's own ways of ending, seen from outside.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "commands/program_title.hpp"
#include "support/replay_run.hpp"
#include "support/screen.hpp"
#include "support/screen_compare.hpp"
#include "support/shot_file.hpp"
#include "support/state_dump_file.hpp"

namespace maskedit::test {
namespace {

// The start-up grid: 63 by 46 cells of 10 pixels, lines from (0, 0) to (630, 460).
Screen StartUpGrid() {
  return Screen().GridLines(63, 46, 10, 10);
}

TEST(StartUpTest, ShowsTheEmptyGridWithThePointerConfinedToIt) {
  const ReplayRun run = RunReplay(
      "wait 100\n"
      "shot centre.png\n"
      "move 9999 9999\n"
      "wait 10\n"
      "shot corner.png\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  ExpectScreensEqual(ReadShot(run.File("centre.png")), StartUpGrid().Pointer(320, 240), "centre");
  // The range is the framed grid, both ends included.
  ExpectScreensEqual(ReadShot(run.File("corner.png")), StartUpGrid().Pointer(630, 460), "corner");
}

TEST(StartUpTest, SetsUpAnEmptyMaskOfTheStartUpGeometry) {
  const ReplayRun run = RunReplay("wait 10\ndump state.txt\n");
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  EXPECT_EQ(dump.geometry.MaskSizeX, 630);
  EXPECT_EQ(dump.geometry.MaskSizeY, 460);
  EXPECT_EQ(dump.geometry.RasterX, 10);
  EXPECT_EQ(dump.geometry.RasterY, 10);
  EXPECT_EQ(dump.mode, WriteMode);
  EXPECT_EQ(dump.next_object_number, 1);
  EXPECT_EQ(std::vector<uint16_t>({dump.block_x1, dump.block_y1, dump.block_x2, dump.block_y2}),
            std::vector<uint16_t>({0, 0, 0, 0}));
  EXPECT_FALSE(dump.part_selected);
  EXPECT_EQ(dump.dest_structure, StructureNone);
  EXPECT_TRUE(dump.names.empty());
  const std::vector<uint8_t> empty_row(kGridColumns, 0);
  for (const std::vector<uint8_t>& row : dump.rows) ASSERT_EQ(row, empty_row);
}

const std::string kTitleLines = "\n" + std::string(kProgramTitle) + "\n" + std::string(10, ' ') +
                                std::string(kCopyrightLine) + "\n\n";

class ShutDownTest : public ::testing::TestWithParam<const char*> {};

// A key, or a close asked for as a window's close button does it (a recording holds one).
TEST_P(ShutDownTest, EndsTheProgramWithTheTitleLines) {
  const ReplayRun run = RunReplay(std::string("wait 50\n") + GetParam() + "\nwait 1000\n");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, kTitleLines);
  EXPECT_EQ(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(Requests, ShutDownTest, ::testing::Values("key x", "close"));

// Shut-down lets 400 ms pass after leaving graphics, the title lines coming 200 ms before its end.
TEST(ShutDownDelayTest, TakesFourHundredMillisecondsOfDelays) {
  const ReplayRun stopped = RunReplay("key Esc\nwait 390\n");
  EXPECT_EQ(stopped.exit_code, 3);
  EXPECT_EQ(stopped.out, kTitleLines);
  const ReplayRun finished = RunReplay("key Esc\nwait 410\n");
  EXPECT_EQ(finished.exit_code, 0);
  EXPECT_EQ(finished.out, kTitleLines);
}

// The editor ends before it ever polls, so the rest of the script never runs.
TEST(StartUpFailureTest, WritesItsMessageAndEndsWithCodeOne) {
  struct Case {
    const char* script;
    const char* out;
  };
  const Case cases[] = {
      {"nomouse\n", "Mouse Not Installed, Please Install Mouse Driver\n"},
      {"nographics\n", "Graph Error - Not Found Graph Driver\n"},
      // The mouse is looked for first.
      {"nographics\nnomouse\n", "Mouse Not Installed, Please Install Mouse Driver\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const ReplayRun run = RunReplay(std::string(c.script) + "wait 100\nshot never.png\n");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.out, c.out);
    EXPECT_FALSE(std::filesystem::exists(run.File("never.png")));
  }
}

TEST(ReplayEndTest, AScriptThatRunsOutStopsTheEditorWithCodeThree) {
  const ReplayRun run = RunReplay("move 10 10\nwait 200\n");
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_EQ(run.out, "");
}

TEST(ReplayEndTest, ABadLineStopsTheScriptBeforeAnythingRuns) {
  const ReplayRun run = RunReplay("wait 10\nshot early.png\nclick left 5\nwait 10\n");
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_EQ(run.err.rfind("maskedit-replay: line 3: ", 0), 0u) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_FALSE(std::filesystem::exists(run.File("early.png")));
}

// A script of a later format is refused as a whole, never played as far as this program reads it.
TEST(ReplayEndTest, AScriptOfAnUnknownFormatIsRefusedBeforeAnythingRuns) {
  const ReplayRun run = RunReplay("# from a later editor\nversion 2\nwait 10\nshot early.png\n");
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_EQ(run.err.rfind("maskedit-replay: line 2: unknown script version '2'", 0), 0u) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_FALSE(std::filesystem::exists(run.File("early.png")));
}

}  // namespace
}  // namespace maskedit::test
