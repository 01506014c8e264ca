// A mask named on the command line is opened once start-up is done, as Load opens the file
// chosen in its dialog: loaded and drawn, or refused with Load's message and what Load leaves.
#include <gtest/gtest.h>

#include <string>

#include "platform/palette.hpp"
#include "support/param_name.hpp"
#include "support/replay_run.hpp"
#include "support/shot_file.hpp"
#include "support/state_dump_file.hpp"
#include "support/test_directory.hpp"

namespace maskedit::test {
namespace {

// 3 columns and 2 rows of 10 by 10: cells 1 1 0 and 0 2 2.
const std::string kSmallMask("PPF*\x00\x1e\x00\x14\x0a\x0a\x00\x03\x00\x02\x01\x01\x00\x00\x02\x02",
                             20);

TEST(StartUpFileTest, IsLoadedAndDrawn) {
  WriteTextFile(RunDirectory() / "small.ppf", kSmallMask);
  const ReplayRun run = RunReplay("wait 300\nshot loaded.png\ndump state.txt\n", {"small.ppf"});
  EXPECT_EQ(run.exit_code, 3) << run.err;
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  EXPECT_EQ(dump.geometry.MaskSizeX, 30);
  EXPECT_EQ(dump.geometry.MaskSizeY, 20);
  EXPECT_EQ(dump.geometry.RasterX, 10);
  EXPECT_EQ(dump.geometry.RasterY, 10);
  EXPECT_EQ(dump.rows[0][0], 1);
  EXPECT_EQ(dump.rows[0][1], 1);
  EXPECT_EQ(dump.rows[0][2], 0);
  EXPECT_EQ(dump.rows[1][0], 0);
  EXPECT_EQ(dump.rows[1][1], 2);
  EXPECT_EQ(dump.rows[1][2], 2);
  // Three cells of 210 by 235 pixels in each row.
  const Screen shot = ReadShot(run.File("loaded.png"));
  EXPECT_EQ(shot.At(100, 100), kBlue);
  EXPECT_EQ(shot.At(520, 100), kBlack);
  EXPECT_EQ(shot.At(100, 400), kBlack);
  EXPECT_EQ(shot.At(520, 400), kBlue);
}

struct RefusedFile {
  const char* name;
  std::string content;
  // The message box's left edge.
  int box_x = 250;
};

class StartUpFileRefusedTest : public ::testing::TestWithParam<RefusedFile> {};

// The message waits for its Ok; its click then starts nothing in the grid.
TEST_P(StartUpFileRefusedTest, ShowsTheMessageAndLeavesTheStartUpMask) {
  const RefusedFile& file = GetParam();
  if (!file.content.empty()) WriteTextFile(RunDirectory() / "bad.ppf", file.content);
  const ReplayRun run =
      RunReplay("wait 1000\nshot message.png\nclick left " + std::to_string(file.box_x + 145) +
                    " 265\nwait 300\nshot closed.png\ndump state.txt\n",
                {"bad.ppf"});
  EXPECT_EQ(run.exit_code, 3) << run.err;
  // A point of the box's face that no text covers, over a grid line's gap.
  const int face_x = file.box_x + 295;
  EXPECT_EQ(ReadShot(run.File("message.png")).At(face_x, 285), kLightGrey);
  EXPECT_EQ(ReadShot(run.File("closed.png")).At(face_x, 285), kBlack);
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  EXPECT_EQ(dump.geometry.MaskSizeX, 630);
  EXPECT_EQ(dump.geometry.MaskSizeY, 460);
  EXPECT_EQ(dump.geometry.RasterX, 10);
  EXPECT_EQ(dump.geometry.RasterY, 10);
  EXPECT_FALSE(dump.part_selected);
  EXPECT_EQ(dump.block_x1, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, StartUpFileRefusedTest,
    ::testing::Values(RefusedFile{"Missing", ""},
                      // Load would reset the geometry to a Y size of 470 here.
                      RefusedFile{"ZeroRaster", std::string("PPF*\x00\x1e\x00\x14\x00\x0a", 10)},
                      RefusedFile{"ZeroRasterY", std::string("PPF*\x00\x1e\x00\x14\x0a\x00", 10)},
                      RefusedFile{"SizesOverflow",
                                  std::string("PPF*\x00\x1e\x00\x14\x01\x01\x01\x2d\x00\x01", 14)},
                      RefusedFile{"ZeroRows",
                                  std::string("PPF*\x00\x1e\x00\x14\x0a\x0a\x00\x03\x00\x00", 14)},
                      // 299 columns of 255 pixels: a size beyond 16 bits.
                      RefusedFile{"SizeBeyond16Bits",
                                  std::string("PPF*\x00\x1e\x00\x14\xff\x01\x01\x2b\x00\x01", 14)},
                      RefusedFile{"TooLarge", std::string(65535, '\x0a'), 300}),
    ParamName<RefusedFile>);

}  // namespace
}  // namespace maskedit::test
