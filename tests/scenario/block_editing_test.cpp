// Selecting blocks with the left button, and what a release does in each editing mode: the
// rubber band, the erase question and the lifted block with its drop question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/palette.hpp"
#include "support/editing_script.hpp"
#include "support/expected_cells.hpp"
#include "support/expected_screen.hpp"
#include "support/object_script.hpp"
#include "support/param_name.hpp"
#include "support/replay_run.hpp"
#include "support/screen.hpp"
#include "support/screen_compare.hpp"
#include "support/shot_file.hpp"
#include "support/state_dump_file.hpp"

namespace maskedit::test {
namespace {

struct BandCase {
  const char* name;
  // The mode item chosen before the drag; 0 stays in the start-up Write mode.
  int mode_item;
  uint8_t colour;
  std::vector<CellPos> path;
};

class RubberBandTest : public ::testing::TestWithParam<BandCase> {};

// The band runs along the grid lines through the top-left corners of the anchor's cell and the
// pointer's cell; the band drawn on the way is gone.
TEST_P(RubberBandTest, FollowsThePointerInTheColourOfTheMode) {
  const BandCase& band = GetParam();
  const std::string mode = band.mode_item == 0 ? "" : ChooseMenuItem(band.mode_item);
  const ReplayRun run =
      RunReplay(mode + PressAndDrag(band.path) + "shot band.png\n" + ReleaseLeft());
  EXPECT_EQ(run.exit_code, 3) << run.err;
  const CellPos anchor = band.path.front();
  const CellPos end = band.path.back();
  ExpectScreensEqual(
      ReadShot(run.File("band.png")),
      ExpectedScreen()
          .GridLines(63, 46, 10, 10)
          .Outline(10 * anchor.column, 10 * anchor.row, 10 * end.column, 10 * end.row, band.colour)
          .Shown()
          .Pointer(CellCentre(end.column), CellCentre(end.row)),
      "band");
}

INSTANTIATE_TEST_SUITE_P(
    Modes, RubberBandTest,
    ::testing::Values(BandCase{"Write", 0, kLightCyan, {{2, 3}, {8, 9}, {5, 7}}},
                      BandCase{"Erase", kEraseModeItem, kYellow, {{2, 3}, {8, 9}, {5, 7}}},
                      BandCase{"Unfix", kUnfixModeItem, kWhite, {{5, 7}, {8, 9}, {2, 3}}}),
    ParamName<BandCase>);

struct DragCase {
  const char* name;
  CellPos from;
  CellPos to;
};

class WriteModeReleaseTest : public ::testing::TestWithParam<DragCase> {};

// Whichever way the drag goes, the block is columns 2 to 4 and rows 3 to 6: corners (2, 3) and
// (5, 7), the later corner's column and row not part of it.
TEST_P(WriteModeReleaseTest, PutsTheCornersInOrderAndLeavesTheBand) {
  const DragCase& drag = GetParam();
  const ReplayRun run =
      RunReplay(DragCells({drag.from, drag.to}) + "shot released.png\ndump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  EXPECT_EQ(std::vector<int>({dump.block_x1, dump.block_y1, dump.block_x2, dump.block_y2}),
            std::vector<int>({2, 3, 5, 7}));
  EXPECT_TRUE(dump.part_selected);
  EXPECT_TRUE(HoldsOnly(dump, {}));
  ExpectScreensEqual(ReadShot(run.File("released.png")),
                     ExpectedScreen()
                         .GridLines(63, 46, 10, 10)
                         .Outline(10 * drag.from.column, 10 * drag.from.row, 10 * drag.to.column,
                                  10 * drag.to.row, kLightCyan)
                         .Shown()
                         .Pointer(CellCentre(drag.to.column), CellCentre(drag.to.row)),
                     "released");
}

INSTANTIATE_TEST_SUITE_P(Directions, WriteModeReleaseTest,
                         ::testing::Values(DragCase{"DownRight", {2, 3}, {5, 7}},
                                           DragCase{"UpLeft", {5, 7}, {2, 3}},
                                           DragCase{"DownLeft", {5, 3}, {2, 7}}),
                         ParamName<DragCase>);

// Two objects, 1 in columns 1 to 3 and 2 in columns 5 and 6, both in rows 1 and 2; then, in
// Erase mode, a drag whose block (columns 2 to 5, rows 1 and 2) covers part of each.
const std::vector<CellBlock> kTwoObjects{{1, 1, 3, 2, 1}, {5, 1, 6, 2, 2}};

std::string AskToEraseAcrossTwoObjects() {
  return NumberBlock({1, 1}, {4, 3}) + NumberBlock({5, 1}, {7, 3}) +
         ChooseMenuItem(kEraseModeItem) + DragCells({{2, 1}, {6, 3}}) + "shot question.png\n";
}

// The grid under the erase question: the yellow band is still there.
ExpectedScreen& EraseQuestion(ExpectedScreen& screen) {
  return screen.GridLines(63, 46, 10, 10)
      .ObjectCells(kTwoObjects)
      .Outline(20, 10, 60, 30, kYellow)
      .QuestionBox(300, 200, "Realy Erase Insert Block ?", "Ok", "No", "Cancel");
}

void ExpectEraseQuestion(const ReplayRun& run) {
  ExpectedScreen question;
  ExpectScreensEqual(ReadShot(run.File("question.png")),
                     EraseQuestion(question).Shown().Pointer(65, 35), "question");
}

struct EraseAnswer {
  const char* name;
  int button_x;
  std::vector<CellBlock> cells_after;
};

class EraseAnswerTest : public ::testing::TestWithParam<EraseAnswer> {};

TEST_P(EraseAnswerTest, ChangesTheCellsAsAnsweredAndStaysInEraseMode) {
  const EraseAnswer& answer = GetParam();
  const ReplayRun run = RunReplay(AskToEraseAcrossTwoObjects() + ClickAt(answer.button_x, 245) +
                                  "shot answered.png\ndump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  ExpectEraseQuestion(run);
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  EXPECT_TRUE(HoldsOnly(dump, answer.cells_after));
  EXPECT_EQ(dump.mode, EraseMode);
  ExpectScreensEqual(ReadShot(run.File("answered.png")),
                     ExpectedScreen()
                         .GridLines(63, 46, 10, 10)
                         .ObjectCells(answer.cells_after)
                         .Shown()
                         .Pointer(answer.button_x, 245),
                     "answered");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, EraseAnswerTest,
    ::testing::Values(EraseAnswer{"Ok", 355, {{1, 1, 1, 2, 1}, {6, 1, 6, 2, 2}}},
                      EraseAnswer{"No", 425, kTwoObjects}),
    ParamName<EraseAnswer>);

TEST(EraseCancelTest, SetsWriteModeAndSaysSo) {
  const ReplayRun run =
      RunReplay(AskToEraseAcrossTwoObjects() + ClickAt(495, 245) + "wait 500\nshot message.png\n" +
                ClickAt(345, 315) + "shot closed.png\ndump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  ExpectEraseQuestion(run);
  // The question box is left under the message.
  ExpectedScreen message;
  ExpectScreensEqual(
      ReadShot(run.File("message.png")),
      EraseQuestion(message).MessageBox(200, 250, "Set Write Mode").Shown().Pointer(495, 245),
      "message");
  ExpectScreensEqual(
      ReadShot(run.File("closed.png")),
      ExpectedScreen().GridLines(63, 46, 10, 10).ObjectCells(kTwoObjects).Shown().Pointer(345, 315),
      "closed");
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  EXPECT_EQ(dump.mode, WriteMode);
  EXPECT_TRUE(HoldsOnly(dump, kTwoObjects));
}

// The block ends before the column and row of its later corner: object 1 in columns and rows 2
// to 5, erased by a drag from (2, 2) to (5, 5), keeps column 5 and row 5.
TEST(EraseBoundaryTest, TheLaterCornersColumnAndRowSurvive) {
  const ReplayRun run = RunReplay(NumberBlock({2, 2}, {6, 6}) + ChooseMenuItem(kEraseModeItem) +
                                  DragCells({{2, 2}, {5, 5}}) + "wait 300\n" +
                                  PressAt(355, 245) +  // the question's Ok
                                  "dump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  EXPECT_TRUE(HoldsOnly(dump, {{2, 2, 5, 5, 1}, {2, 2, 4, 4, 0}}));
}

struct EmptyLift {
  const char* name;
  CellPos release;
};

class EmptyLiftTest : public ::testing::TestWithParam<EmptyLift> {};

// Released in the anchor's column or row, the block holds no cells: nothing is lifted, the
// pointer stays, and a click where a drop would be asks no question.
TEST_P(EmptyLiftTest, LiftsNothingAndAsksNothing) {
  const CellPos release = GetParam().release;
  const ReplayRun run = RunReplay(NumberBlock({2, 2}, {7, 7}) + ChooseMenuItem(kUnfixModeItem) +
                                  DragCells({{3, 3}, release}) + "wait 300\nshot released.png\n" +
                                  PressAt(CellCentre(9), CellCentre(9)) +
                                  "wait 300\nshot clicked.png\n" + "dump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  const CellBlock object{2, 2, 6, 6, 1};
  ExpectScreensEqual(ReadShot(run.File("released.png")),
                     ExpectedScreen()
                         .GridLines(63, 46, 10, 10)
                         .ObjectCells({object})
                         .Shown()
                         .Pointer(CellCentre(release.column), CellCentre(release.row)),
                     "released");
  ExpectScreensEqual(ReadShot(run.File("clicked.png")),
                     ExpectedScreen()
                         .GridLines(63, 46, 10, 10)
                         .ObjectCells({object})
                         .Shown()
                         .Pointer(CellCentre(9), CellCentre(9)),
                     "clicked");
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  EXPECT_TRUE(HoldsOnly(dump, {object}));
  EXPECT_EQ(dump.mode, UnfixMode);
}

INSTANTIATE_TEST_SUITE_P(Releases, EmptyLiftTest,
                         ::testing::Values(EmptyLift{"AnchorsColumn", {3, 6}},
                                           EmptyLift{"AnchorsRow", {6, 3}}),
                         ParamName<EmptyLift>);

struct DropAnswer {
  const char* name;
  int button_x;
  // Columns 2 to 5 of row 5 after the answer.
  std::vector<CellBlock> cells_after;
};

class LiftedBlockTest : public ::testing::TestWithParam<DropAnswer> {};

// Objects a = 1, b = 2, c = 3 in columns 2, 3 and 4 of row 5, lifted in Unfix mode and dropped
// one cell to the right.
TEST_P(LiftedBlockTest, IsCarriedAndDroppedAsAnswered) {
  const DropAnswer& answer = GetParam();
  const ReplayRun run = RunReplay(
      NumberBlock({2, 5}, {3, 6}) + NumberBlock({3, 5}, {4, 6}) + NumberBlock({4, 5}, {5, 6}) +
      ChooseMenuItem(kUnfixModeItem) + DragCells({{2, 5}, {5, 6}}) + "shot lifted.png\n" +
      "move 55 55\nwait 100\nshot carried.png\n" + ClickAt(55, 55) + "wait 200\n" +
      ClickAt(answer.button_x, 195) + "shot placed.png\ndump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  // Its bottom-right cell is put on the release cell, one down and right of the block's own; the
  // pointer is hidden while the block is carried, and the white band stays.
  ExpectScreensEqual(ReadShot(run.File("lifted.png")),
                     ExpectedScreen()
                         .GridLines(63, 46, 10, 10)
                         .ObjectCells({{2, 5, 4, 5, 1}})
                         .Outline(20, 50, 50, 60, kWhite)
                         .Cell(3, 6, kLightGreen)
                         .Cell(4, 6, kLightGreen)
                         .Cell(5, 6, kLightGreen)
                         .Shown(),
                     "lifted");
  // Moved up one row: the row it left is repainted, and the source cell it no longer covers
  // shows again.
  ExpectScreensEqual(ReadShot(run.File("carried.png")),
                     ExpectedScreen()
                         .GridLines(63, 46, 10, 10)
                         .ObjectCells({{2, 5, 2, 5, 1}})
                         .Outline(20, 50, 50, 60, kWhite)
                         .Cell(3, 5, kLightGreen)
                         .Cell(4, 5, kLightGreen)
                         .Cell(5, 5, kLightGreen)
                         .Shown(),
                     "carried");
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  EXPECT_TRUE(HoldsOnly(dump, answer.cells_after));
  ExpectScreensEqual(ReadShot(run.File("placed.png")),
                     ExpectedScreen()
                         .GridLines(63, 46, 10, 10)
                         .ObjectCells(answer.cells_after)
                         .Shown()
                         .Pointer(answer.button_x, 195),
                     "placed");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, LiftedBlockTest,
    ::testing::Values(
        DropAnswer{
            "Copy", 255, {{2, 5, 2, 5, 1}, {3, 5, 3, 5, 1}, {4, 5, 4, 5, 2}, {5, 5, 5, 5, 3}}},
        DropAnswer{"Replace", 325, {{3, 5, 3, 5, 1}, {4, 5, 4, 5, 2}, {5, 5, 5, 5, 3}}},
        DropAnswer{"Cancel", 395, {{2, 5, 2, 5, 1}, {3, 5, 3, 5, 2}, {4, 5, 4, 5, 3}}}),
    ParamName<DropAnswer>);

// Rasters 7 and sizes 640 by 480: 91 columns by 68 rows of 6 by 6 pixels, a frame of 546 by
// 408 pixels inside the 630 by 470 the pointer may reach after a true view.
const std::string kSixPixelCells =
    ChooseMenuItem(kEditNewMaskItem) +
    "type 7\nkey Enter\nwait 200\ntype 7\nkey Enter\nwait 200\ntype 640\nkey Enter\nwait "
    "200\ntype 480\nkey Enter\nwait 200\n";
const std::string kTrueViewEndedByAKey =
    ChooseMenuItem(kTrueViewItem) + "wait 2500\nkey q\nwait 300\n";

struct FarEdgeDrag {
  const char* name;
  std::string before;
  // Where the left button is pressed and where it is let go, in pixels; the pointer range
  // keeps both on the screen's side of the frame's last lines or of 630 by 470.
  int press_x, press_y, release_x, release_y;
  // The block the release leaves, and its cells once numbered.
  CellBlock block;
};

class FarEdgeDragTest : public ::testing::TestWithParam<FarEdgeDrag> {};

// Past the frame's last lines the pointer's cell is the extra column and row, never one beyond:
// a block dragged there takes in the frame's last column and row, and no more.
TEST_P(FarEdgeDragTest, ReachesTheExtraColumnAndRowAndNoFurther) {
  const FarEdgeDrag& drag = GetParam();
  const ReplayRun run =
      RunReplay(drag.before + MoveTo(drag.press_x, drag.press_y) + "down left\nwait 100\n" +
                MoveTo(drag.release_x, drag.release_y) + "wait 100\nup left\nwait 100\n" +
                "dump released.txt\n" + ChooseMenuItem(kObjectNumberItem) +
                "key Enter\nwait 200\ndump numbered.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  const StateDump released = ReadStateDump(run.File("released.txt"));
  const CellBlock& block = drag.block;
  EXPECT_EQ(std::vector<int>(
                {released.block_x1, released.block_y1, released.block_x2, released.block_y2}),
            std::vector<int>(
                {block.first_column, block.first_row, block.last_column + 1, block.last_row + 1}));
  EXPECT_TRUE(HoldsOnly(ReadStateDump(run.File("numbered.txt")), {block}));
}

INSTANTIATE_TEST_SUITE_P(
    Drags, FarEdgeDragTest,
    ::testing::Values(
        // The start-up range ends on the frame's last lines, x 630 and y 460: column 63, row 46.
        FarEdgeDrag{"StartUpToTheFarCorner", "", 605, 445, 639, 479, {60, 44, 62, 45, 1}},
        FarEdgeDrag{"StartUpFromTheFarCorner", "", 639, 479, 605, 445, {60, 44, 62, 45, 1}},
        // (630, 470) lies in column 105 and row 78 of the six-pixel cells: limited to 91 and 68.
        FarEdgeDrag{"SixPixelCellsBeyondTheFrameAfterATrueView",
                    kSixPixelCells + kTrueViewEndedByAKey,
                    531,
                    393,
                    639,
                    479,
                    {88, 65, 90, 67, 1}}),
    ParamName<FarEdgeDrag>);

struct CarryCase {
  const char* name;
  // Where the pointer is moved while the block is carried: the range keeps the whole block on
  // the framed grid, so it stops with its bottom-right cell at (column, row).
  int pointer_x, pointer_y;
  int column, row;
};

class LiftedBlockRangeTest : public ::testing::TestWithParam<CarryCase> {};

// Object 1 in columns and rows 10 and 11, lifted and pushed against an edge of the frame, then
// copied there; afterwards the pointer reaches the extra column and row again.
TEST_P(LiftedBlockRangeTest, KeepsTheBlockInsideTheFrame) {
  const CarryCase& carry = GetParam();
  const ReplayRun run =
      RunReplay(NumberBlock({10, 10}, {12, 12}) + ChooseMenuItem(kUnfixModeItem) +
                DragCells({{10, 10}, {12, 12}}) + MoveTo(carry.pointer_x, carry.pointer_y) +
                "wait 100\nshot carried.png\n" + ClickAt(carry.pointer_x, carry.pointer_y) +
                "wait 200\n" + ClickAt(255, 195) +  // Copy
                "move 639 479\nwait 100\nshot placed.png\ndump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  const CellBlock source{10, 10, 11, 11, 1};
  const CellBlock copy{carry.column - 1, carry.row - 1, carry.column, carry.row, 1};
  ExpectedScreen carried;
  carried.GridLines(63, 46, 10, 10).ObjectCells({source}).Outline(100, 100, 120, 120, kWhite);
  for (int row = copy.first_row; row <= copy.last_row; ++row) {
    for (int column = copy.first_column; column <= copy.last_column; ++column) {
      carried.Cell(column, row, kLightGreen);
    }
  }
  ExpectScreensEqual(ReadShot(run.File("carried.png")), carried.Shown(), "carried");
  ExpectScreensEqual(ReadShot(run.File("placed.png")),
                     ExpectedScreen()
                         .GridLines(63, 46, 10, 10)
                         .ObjectCells({source, copy})
                         .Shown()
                         .Pointer(630, 460),
                     "placed");
  EXPECT_TRUE(HoldsOnly(ReadStateDump(run.File("state.txt")), {source, copy}));
}

INSTANTIATE_TEST_SUITE_P(Edges, LiftedBlockRangeTest,
                         ::testing::Values(CarryCase{"FarCorner", 639, 479, 62, 45},
                                           CarryCase{"NearCorner", 0, 0, 1, 1},
                                           CarryCase{"RightEdge", 639, 205, 62, 20},
                                           CarryCase{"BottomEdge", 205, 479, 20, 45}),
                         ParamName<CarryCase>);

struct Jump {
  const char* name;
  // Cells the pointer moves in one step, from the release cell (22, 22).
  int columns, rows;
};

class LiftedBlockJumpTest : public ::testing::TestWithParam<Jump> {};

// Object 1 in columns and rows 20 and 21 is lifted, shown on columns and rows 21 and 22, and
// moved several cells at once: every cell it left shows its own look again.
TEST_P(LiftedBlockJumpTest, RestoresEveryCellItMovedOff) {
  const Jump& jump = GetParam();
  const int column = 22 + jump.columns;
  const int row = 22 + jump.rows;
  const ReplayRun run =
      RunReplay(NumberBlock({20, 20}, {22, 22}) + ChooseMenuItem(kUnfixModeItem) +
                DragCells({{20, 20}, {22, 22}}) + MoveTo(CellCentre(column), CellCentre(row)) +
                "wait 100\nshot carried.png\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  ExpectedScreen carried;
  carried.GridLines(63, 46, 10, 10)
      .ObjectCells({{20, 20, 21, 21, 1}})
      .Outline(200, 200, 220, 220, kWhite);
  for (int i = row - 1; i <= row; ++i) {
    for (int j = column - 1; j <= column; ++j) carried.Cell(j, i, kLightGreen);
  }
  ExpectScreensEqual(ReadShot(run.File("carried.png")), carried.Shown(), "carried");
}

INSTANTIATE_TEST_SUITE_P(Jumps, LiftedBlockJumpTest,
                         ::testing::Values(Jump{"ThreeLeft", -3, 0}, Jump{"ThreeRight", 3, 0},
                                           Jump{"ThreeUp", 0, -3}, Jump{"ThreeDown", 0, 3},
                                           Jump{"UpAndLeft", -3, -2}, Jump{"DownAndRight", 2, 3},
                                           Jump{"UpAndRight", 4, -3}, Jump{"DownAndLeft", -4, 3},
                                           Jump{"OneLeftOneUp", -1, -1}),
                         ParamName<Jump>);

}  // namespace
}  // namespace maskedit::test
