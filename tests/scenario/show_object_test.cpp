// "Object         >" in the Show group: one object's cells in yellow until the next click.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/palette.hpp"
#include "support/editing_script.hpp"
#include "support/expected_cells.hpp"
#include "support/expected_file_dialog.hpp"
#include "support/expected_list.hpp"
#include "support/expected_screen.hpp"
#include "support/file_script.hpp"
#include "support/object_script.hpp"
#include "support/replay_run.hpp"
#include "support/screen.hpp"
#include "support/screen_compare.hpp"
#include "support/shot_file.hpp"
#include "support/state_dump_file.hpp"
#include "support/test_directory.hpp"

namespace maskedit::test {
namespace {

// Three unnamed objects; the list at (100, 100) shows them as placeholders, object 2 on row 2.
const std::vector<CellBlock> kObjects{{1, 1, 2, 2, 1}, {5, 1, 6, 2, 2}, {1, 5, 1, 5, 3}};
constexpr int kRow2X = 200;
const std::string kPlaceholder = "----- empty slot ------";
constexpr int kRow2Y = 100 + 27 + 13 + 5;

class ShowObjectTest : public ::testing::TestWithParam<const char*> {};

// The press that chose the object, held like a person's, does not end the highlight; the next
// click of either button does.
TEST_P(ShowObjectTest, PaintsThatObjectsCellsYellowUntilAClick) {
  const ReplayRun run =
      RunReplay(NumberBlock({1, 1}, {3, 3}) + NumberBlock({5, 1}, {7, 3}) +
                NumberBlock({1, 5}, {2, 6}) + ChooseMenuItem(kShowObjectItem) +
                PressLeftAt(kRow2X, kRow2Y, 150) + "shot highlighted.png\nclick " + GetParam() +
                " 300 300\nwait 300\nshot ended.png\n" + "dump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  ExpectedScreen highlighted;
  highlighted.GridLines(63, 46, 10, 10).ObjectCells(kObjects);
  for (int row = 1; row <= 2; ++row) {
    for (int column = 5; column <= 6; ++column) highlighted.Cell(column, row, kYellow);
  }
  ExpectScreensEqual(ReadShot(run.File("highlighted.png")),
                     highlighted.Shown().Pointer(kRow2X, kRow2Y), "highlighted");
  ExpectScreensEqual(
      ReadShot(run.File("ended.png")),
      ExpectedScreen().GridLines(63, 46, 10, 10).ObjectCells(kObjects).Shown().Pointer(300, 300),
      "ended");
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  EXPECT_TRUE(HoldsOnly(dump, kObjects));
  EXPECT_EQ(dump.names.size(), 3u);
}

// The middle button, or the left and the right together, is no click: the highlight stays
// until a left click.
TEST(ShowObjectOtherButtonsTest, LeaveTheHighlight) {
  const ReplayRun run = RunReplay(
      NumberBlock({1, 1}, {3, 3}) + NumberBlock({5, 1}, {7, 3}) + NumberBlock({1, 5}, {2, 6}) +
      ChooseMenuItem(kShowObjectItem) + PressLeftAt(kRow2X, kRow2Y, 150) +
      "click middle 300 300\nwait 300\nshot middle.png\nmove 310 300\nwait 100\n"
      "down left\ndown right\nwait 100\nup left\nup right\nwait 300\nshot both.png\n" +
      "click left 300 300\nwait 300\nshot ended.png\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  ExpectedScreen highlighted;
  highlighted.GridLines(63, 46, 10, 10).ObjectCells(kObjects);
  for (int row = 1; row <= 2; ++row) {
    for (int column = 5; column <= 6; ++column) highlighted.Cell(column, row, kYellow);
  }
  const Screen shown = highlighted.Shown();
  ExpectScreensEqual(ReadShot(run.File("middle.png")), Screen(shown).Pointer(300, 300), "middle");
  ExpectScreensEqual(ReadShot(run.File("both.png")), Screen(shown).Pointer(310, 300), "both");
  ExpectScreensEqual(
      ReadShot(run.File("ended.png")),
      ExpectedScreen().GridLines(63, 46, 10, 10).ObjectCells(kObjects).Shown().Pointer(300, 300),
      "ended");
}

INSTANTIATE_TEST_SUITE_P(Buttons, ShowObjectTest, ::testing::Values("left", "right"),
                         [](const ::testing::TestParamInfo<const char*>& button) {
                           return std::string(button.param);
                         });

void PutMask(const std::string& name, const std::vector<uint8_t>& header, int columns, int rows,
             const std::vector<CellBlock>& cells) {
  const std::vector<uint8_t> bytes = ExpectedPpf(header, columns, rows, cells);
  WriteTextFile(RunDirectory() / name, std::string(bytes.begin(), bytes.end()));
}

// A mask of 280 by 150 cells of 2 by 2, then an empty one of 10 by 10 cells of 10 by 10 loaded
// over it: the second overwrites only its own 10 by 10 cells, so object 8 is gone, object 7 keeps
// a cell in row 10, just below the new frame, object 9 one in column 10, just right of it, and
// objects 5 and 6 have cells only far outside, in column 200 and in row 120.
TEST(ShowObjectOverLoadedMasksTest, ReachesTheCellsLeftBelowAndBesideASmallerMask) {
  PutMask("big.ppf", {'P', 'P', 'F', '*', 0x02, 0x30, 0x01, 0x2C, 2, 2, 0x01, 0x18, 0x00, 0x96},
          280, 150,
          {{4, 10, 4, 10, 7},
           {3, 120, 3, 120, 6},
           {200, 2, 200, 2, 5},
           {10, 4, 10, 4, 9},
           {4, 3, 4, 3, 8}});
  PutMask("small.ppf", {'P', 'P', 'F', '*', 0, 100, 0, 100, 10, 10, 0, 10, 0, 10}, 10, 10, {});
  // Listed 5, 6, 7, 9: object 7 on row 3.
  const int row3_y = ListRowTop(100, 3) + 5;
  const ReplayRun run = RunReplay(
      ChooseMenuItem(kLoadItem) + ClickAt(470, 310) +  // Open: the first slot, big.ppf
      ChooseMenuItem(kLoadItem) + ClickAt(SlotPointerX(200, 1), SlotPointerY(250, 1)) +
      ClickAt(470, 310) + ChooseMenuItem(kShowObjectItem) + PressLeftAt(kRow2X, row3_y, 150) +
      "shot highlighted.png\n" + ClickAt(300, 300) + "dump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  // Cells of 63 by 47 pixels; the extra row's and column's cells are cut by the screen's edges.
  ExpectedScreen highlighted;
  highlighted.GridLines(10, 10, 63, 47)
      .Bar(631, 4 * 47 + 1, 639, 4 * 47 + 46, kBlue)
      .Bar(4 * 63 + 1, 471, 4 * 63 + 62, 479, kYellow);
  ExpectScreensEqual(ReadShot(run.File("highlighted.png")),
                     highlighted.Shown().Pointer(kRow2X, row3_y), "highlighted");
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  EXPECT_EQ(dump.geometry.MaskSizeX, 100);
  EXPECT_EQ(dump.names,
            (std::map<int, std::string>{
                {5, kPlaceholder}, {6, kPlaceholder}, {7, kPlaceholder}, {9, kPlaceholder}}));
}

}  // namespace
}  // namespace maskedit::test
