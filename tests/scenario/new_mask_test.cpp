// "Edit New Mask": the four number boxes, the checks on what they give, and the new grid.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "support/editing_script.hpp"
#include "support/expected_cells.hpp"
#include "support/expected_screen.hpp"
#include "support/param_name.hpp"
#include "support/replay_run.hpp"
#include "support/screen.hpp"
#include "support/screen_compare.hpp"
#include "support/shot_file.hpp"
#include "support/state_dump_file.hpp"

namespace maskedit::test {
namespace {

// Where the item is clicked, and so where the pointer stays.
constexpr int kItemX = kMenuX + 50;
constexpr int kItemY = kMenuY + kEditNewMaskItem;

// An object in columns 2 and 3 of rows 2 and 3, so that clearing the cells shows.
const CellBlock kObject{2, 2, 3, 3, 1};

// X raster, Y raster, X size, Y size as typed; an empty entry takes the offered value.
using Entries = std::array<const char*, 4>;

// Numbers a block, then runs Edit New Mask with the four entries.
std::string EnterNewMask(const Entries& entries) {
  std::string script = NumberBlock({2, 2}, {4, 4}) + ChooseMenuItem(kEditNewMaskItem);
  for (const char* entry : entries) {
    if (*entry != '\0') script += std::string("type ") + entry + "\n";
    script += "key Enter\nwait 200\n";
  }
  return script;
}

struct Accepted {
  const char* name;
  Entries entries;
  MaskGeometry geometry;
  int columns;
  int rows;
  int cell_width_px;
  int cell_height_px;
};

class AcceptedNewMaskTest : public ::testing::TestWithParam<Accepted> {};

TEST_P(AcceptedNewMaskTest, DrawsTheEmptyGridAndConfinesThePointerToIt) {
  const Accepted& accepted = GetParam();
  const ReplayRun run = RunReplay(EnterNewMask(accepted.entries) +
                                  "move 9999 9999\nwait 100\nshot grid.png\ndump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  EXPECT_EQ(dump.geometry.MaskSizeX, accepted.geometry.MaskSizeX);
  EXPECT_EQ(dump.geometry.MaskSizeY, accepted.geometry.MaskSizeY);
  EXPECT_EQ(dump.geometry.RasterX, accepted.geometry.RasterX);
  EXPECT_EQ(dump.geometry.RasterY, accepted.geometry.RasterY);
  EXPECT_TRUE(HoldsOnly(dump, {}));
  EXPECT_FALSE(dump.part_selected);
  EXPECT_EQ(dump.next_object_number, 2);
  const int right = accepted.columns * accepted.cell_width_px;
  const int bottom = accepted.rows * accepted.cell_height_px;
  ExpectScreensEqual(ReadShot(run.File("grid.png")),
                     Screen()
                         .GridLines(accepted.columns, accepted.rows, accepted.cell_width_px,
                                    accepted.cell_height_px)
                         .Pointer(right, bottom),
                     "grid");
}

INSTANTIATE_TEST_SUITE_P(
    Geometries, AcceptedNewMaskTest,
    ::testing::Values(
        // The offered values: 470 rows of size give one row more than the start-up 460.
        Accepted{"OfferedValues", {"", "", "", ""}, {630, 470, 10, 10}, 63, 47, 10, 10},
        Accepted{"MostCells", {"2", "2", "600", "400"}, {600, 400, 2, 2}, 300, 200, 2, 2},
        Accepted{"OneColumn", {"", "", "10", ""}, {10, 470, 10, 10}, 1, 47, 630, 10},
        // 91 columns of 6 pixels frame only 546 of the 630.
        Accepted{"NarrowerThanTheView", {"7", "", "640", ""}, {640, 470, 7, 10}, 91, 47, 6, 10}),
    ParamName<Accepted>);

// The sizes offered are 630 and 470 whatever the current mask's sizes are.
TEST(NewMaskTest, OffersTheSameSizesWhateverTheMask) {
  const ReplayRun run =
      RunReplay(EnterNewMask({"", "", "100", "200"}) + ChooseMenuItem(kEditNewMaskItem) +
                "key Enter\nwait 200\nkey Enter\nwait 200\nkey Enter\nwait 200\n"
                "key Enter\nwait 200\ndump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  EXPECT_EQ(dump.geometry.MaskSizeX, 630);
  EXPECT_EQ(dump.geometry.MaskSizeY, 470);
}

struct Refused {
  const char* name;
  Entries entries;
  const char* message;
};

class RefusedNewMaskTest : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedNewMaskTest, ShowsItsMessageAndKeepsTheMask) {
  const Refused& refused = GetParam();
  const ReplayRun run = RunReplay(EnterNewMask(refused.entries) + "wait 600\nshot message.png\n" +
                                  ClickAt(345, 315) + "shot closed.png\ndump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  // The boxes under the message are not looked at: only the message box's own area is.
  const Screen message = ReadShot(run.File("message.png"));
  ExpectScreensEqual(message, ExpectedScreen(message).MessageBox(200, 250, refused.message).Shown(),
                     "message");
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  EXPECT_EQ(dump.geometry.MaskSizeX, 630);
  EXPECT_EQ(dump.geometry.MaskSizeY, 460);
  EXPECT_EQ(dump.geometry.RasterX, 10);
  EXPECT_EQ(dump.geometry.RasterY, 10);
  EXPECT_TRUE(HoldsOnly(dump, {kObject}));
  EXPECT_FALSE(dump.part_selected);
  ExpectScreensEqual(
      ReadShot(run.File("closed.png")),
      ExpectedScreen().GridLines(63, 46, 10, 10).ObjectCells({kObject}).Shown().Pointer(345, 315),
      "closed");
}

INSTANTIATE_TEST_SUITE_P(
    Entries, RefusedNewMaskTest,
    ::testing::Values(
        // The raster is checked before the size.
        Refused{"ZeroRasterAndSize", {"0", "", "0", ""}, "Error: Zero Value of Raster"},
        Refused{"ZeroSizeX", {"", "", "0", ""}, "Error: Zero Value of Sizes"},
        Refused{"ZeroSizeY", {"", "", "", "0"}, "Error: Zero Value of Sizes"},
        // Also bigger than the size, which is checked later.
        Refused{"RasterXAbove640", {"641", "", "", ""}, "Error: Overflow Value of Raster"},
        Refused{"RasterYAbove480", {"", "481", "", ""}, "Error: Overflow Value of Raster"},
        Refused{"SizeXAbove640", {"", "", "641", ""}, "Error: Owerflow Value of Sizes"},
        Refused{"RasterBiggerThanSize", {"", "", "5", ""}, "Error: Raster is Bigger Then Size"},
        // 300.5 columns, although 601 div 2 is 300.
        Refused{"HalfAColumnTooMany", {"2", "", "601", ""}, "Error: Size Overflow"},
        Refused{"HalfARowTooMany", {"", "2", "", "401"}, "Error: Size Overflow"}),
    ParamName<Refused>);

struct Cancel {
  const char* name;
  int boxes_confirmed;
};

class CancelledNewMaskTest : public ::testing::TestWithParam<Cancel> {};

TEST_P(CancelledNewMaskTest, ClosesThePanelWithNothingChanged) {
  std::string script = NumberBlock({2, 2}, {4, 4}) + ChooseMenuItem(kEditNewMaskItem);
  for (int box = 0; box < GetParam().boxes_confirmed; ++box) script += "key Enter\nwait 200\n";
  const ReplayRun run = RunReplay(script + "key Esc\nwait 300\nshot closed.png\ndump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  ExpectScreensEqual(ReadShot(run.File("closed.png")),
                     ExpectedScreen()
                         .GridLines(63, 46, 10, 10)
                         .ObjectCells({kObject})
                         .Shown()
                         .Pointer(kItemX, kItemY),
                     "closed");
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  EXPECT_EQ(dump.geometry.MaskSizeY, 460);
  EXPECT_TRUE(HoldsOnly(dump, {kObject}));
}

INSTANTIATE_TEST_SUITE_P(Boxes, CancelledNewMaskTest,
                         ::testing::Values(Cancel{"InTheFirstBox", 0}, Cancel{"InTheLastBox", 3}),
                         ParamName<Cancel>);

}  // namespace
}  // namespace maskedit::test
