// "Object         >" in the Show group: one object's cells in yellow until the next click.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/palette.hpp"
#include "support/editing_script.hpp"
#include "support/expected_cells.hpp"
#include "support/expected_screen.hpp"
#include "support/object_script.hpp"
#include "support/replay_run.hpp"
#include "support/screen.hpp"
#include "support/screen_compare.hpp"
#include "support/shot_file.hpp"
#include "support/state_dump_file.hpp"

namespace maskedit::test {
namespace {

// Three unnamed objects; the list at (100, 100) shows them as placeholders, object 2 on row 2.
const std::vector<CellBlock> kObjects{{1, 1, 2, 2, 1}, {5, 1, 6, 2, 2}, {1, 5, 1, 5, 3}};
constexpr int kRow2X = 200;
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

}  // namespace
}  // namespace maskedit::test
