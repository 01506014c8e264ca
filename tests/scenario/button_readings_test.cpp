// What the grid makes of the buttons it reads: only the left button alone drags and only the
// right button alone opens the menu; a drag that stays in its anchor's row or column selects
// nothing; the menu opens where the pointer is when it looks again, 50 ms after the right press.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/palette.hpp"
#include "support/editing_script.hpp"
#include "support/expected_screen.hpp"
#include "support/param_name.hpp"
#include "support/replay_run.hpp"
#include "support/screen.hpp"
#include "support/screen_compare.hpp"
#include "support/shot_file.hpp"
#include "support/state_dump_file.hpp"

namespace maskedit::test {
namespace {

std::string MoveTo(CellPos cell) {
  return "move " + std::to_string(CellCentre(cell.column)) + " " +
         std::to_string(CellCentre(cell.row)) + "\nwait 100\n";
}

struct ButtonsCase {
  const char* name;
  std::vector<const char*> buttons;
};

class MainLoopButtonsTest : public ::testing::TestWithParam<ButtonsCase> {};

// Pressed together over a cell and dragged across others, they neither select a block nor open
// the menu, during the drag or after the release.
TEST_P(MainLoopButtonsTest, OtherButtonStatesActAsNoClick) {
  const ButtonsCase& c = GetParam();
  std::string down;
  std::string up;
  for (const char* button : c.buttons) {
    down += std::string("down ") + button + "\n";
    up += std::string("up ") + button + "\n";
  }
  const ReplayRun run =
      RunReplay(MoveTo({2, 3}) + down + "wait 100\n" + MoveTo({5, 6}) + MoveTo({8, 9}) +
                "shot held.png\n" + up + "wait 300\n" + "shot released.png\ndump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  const Screen grid = Screen().GridLines(63, 46, 10, 10).Pointer(CellCentre(8), CellCentre(9));
  ExpectScreensEqual(ReadShot(run.File("held.png")), grid, "held");
  ExpectScreensEqual(ReadShot(run.File("released.png")), grid, "released");
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  EXPECT_EQ(std::vector<int>({dump.block_x1, dump.block_y1, dump.block_x2, dump.block_y2}),
            std::vector<int>({0, 0, 0, 0}));
  EXPECT_FALSE(dump.part_selected);
}

INSTANTIATE_TEST_SUITE_P(Combinations, MainLoopButtonsTest,
                         ::testing::Values(ButtonsCase{"LeftAndRight", {"left", "right"}},
                                           ButtonsCase{"Middle", {"middle"}},
                                           ButtonsCase{"LeftAndMiddle", {"left", "middle"}},
                                           ButtonsCase{"RightAndMiddle", {"right", "middle"}},
                                           ButtonsCase{"AllThree", {"left", "right", "middle"}}),
                         ParamName<ButtonsCase>);

struct AnchorDrag {
  const char* name;
  std::vector<CellPos> path;
  bool selected;
  // Whether the last cell, off the anchor's row and column, shows the rubber band.
  bool band;
};

class AnchorDragTest : public ::testing::TestWithParam<AnchorDrag> {};

// The start-up anchor is cell (0, 0), which the first pass of a press still compares with: these
// presses start in its row or column, so that only their own path decides.
TEST_P(AnchorDragTest, SelectsOnlyOnceThePointerLeavesTheAnchorsRowAndColumn) {
  const AnchorDrag& drag = GetParam();
  const ReplayRun run = RunReplay(DragCells(drag.path) + "shot released.png\ndump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  EXPECT_EQ(dump.part_selected, drag.selected);
  const CellPos last = drag.path.back();
  ExpectedScreen expected;
  expected.GridLines(63, 46, 10, 10);
  if (drag.band) {
    expected.Outline(10 * drag.path.front().column, 10 * drag.path.front().row, 10 * last.column,
                     10 * last.row, kLightCyan);
  }
  ExpectScreensEqual(ReadShot(run.File("released.png")),
                     expected.Shown().Pointer(CellCentre(last.column), CellCentre(last.row)),
                     "released");
}

INSTANTIATE_TEST_SUITE_P(
    Paths, AnchorDragTest,
    ::testing::Values(
        AnchorDrag{"DownItsColumn", {{0, 3}, {0, 6}, {0, 9}}, false, false},
        AnchorDrag{"AlongItsRow", {{3, 0}, {6, 0}, {9, 0}}, false, false},
        // Leaving both once selects, even when the pointer comes back into the anchor's row.
        AnchorDrag{"OutAndBackIntoItsRow", {{0, 3}, {4, 6}, {6, 3}}, true, false},
        AnchorDrag{"Diagonal", {{0, 3}, {2, 5}, {4, 8}}, true, true}),
    ParamName<AnchorDrag>);

// The menu reads the pointer at the press and again 50 ms later, and opens where the second
// reading found it; a move after that does not carry it along.
TEST(MenuPlacementTest, OpensWhereThePointerIs50MsAfterTheRightPress) {
  const ReplayRun run = RunReplay(
      "move 100 50\nwait 100\ndown right\nwait 20\nmove 200 150\nwait 60\nmove 380 100\n"
      "wait 100\nup right\nwait 200\nshot menu.png\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  ExpectScreensEqual(
      ReadShot(run.File("menu.png")),
      ExpectedScreen().GridLines(63, 46, 10, 10).Menu(200, 150).Shown().Pointer(380, 100), "menu");
}

}  // namespace
}  // namespace maskedit::test
