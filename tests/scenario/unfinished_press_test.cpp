// A left press that the right button takes over: the menu opens while the press is unfinished,
// so the block has no second corner yet.
#include <gtest/gtest.h>

#include <string>

#include "platform/palette.hpp"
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

struct Pixel {
  int x;
  int y;
};

std::string Move(Pixel at) {
  return "move " + std::to_string(at.x) + " " + std::to_string(at.y) + "\n";
}

// Left pressed at `press` and moved to `menu`; right pressed, left released, right released. The
// menu opens at `menu` with the left press unfinished.
std::string Chord(Pixel press, Pixel menu) {
  return Move(press) + "down left\nwait 150\n" + Move(menu) +
         "wait 150\ndown right\nwait 150\nup left\nwait 150\nup right\nwait 300\n";
}

// The 3 by 2 mask of 210 by 235 pixel cells that Edit New Mask makes from rasters of 10 and
// sizes of 30 and 20.
std::string EnterSmallMask() {
  std::string script = ChooseMenuItem(kEditNewMaskItem);
  for (const char* entry : {"10", "10", "30", "20"}) {
    script += std::string("type ") + entry + "\nkey Enter\nwait 300\n";
  }
  return script;
}

// The message box's Ok button.
constexpr Pixel kMessageOk{395, 265};

struct Grid {
  int columns;
  int rows;
  int cell_width_px;
  int cell_height_px;
};

struct UnfinishedNumbering {
  const char* name;
  // What comes before the press: a block whose far corner the press must not take for its own.
  std::string before;
  Grid grid;
  Pixel press;
  // Where the menu opens, and the top of its panel, which is moved up near the screen's bottom.
  Pixel menu;
  int panel_y;
  // The rubber band the press left, none when it stayed in its anchor's column or row.
  bool band;
};

class UnfinishedNumberingTest : public ::testing::TestWithParam<UnfinishedNumbering> {};

TEST_P(UnfinishedNumberingTest, SaysPartNotSelectedAndNumbersNothing) {
  const UnfinishedNumbering& c = GetParam();
  const Pixel item{c.menu.x + 50, c.panel_y + kObjectNumberItem};
  const ReplayRun run =
      RunReplay(c.before + Chord(c.press, c.menu) + PressAt(item.x, item.y) +
                "wait 600\nshot message.png\ndump message.txt\n" +
                PressAt(kMessageOk.x, kMessageOk.y) + "shot closed.png\ndump closed.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  const Grid& g = c.grid;
  ExpectedScreen message;
  message.GridLines(g.columns, g.rows, g.cell_width_px, g.cell_height_px);
  if (c.band) message.Outline(100, 100, 120, 120, kLightCyan);
  ExpectScreensEqual(ReadShot(run.File("message.png")),
                     message.Menu(c.menu.x, c.panel_y, 110)
                         .MessageBox(250, 200, "Error: Part not Selected")
                         .Shown()
                         .Pointer(item.x, item.y),
                     "message");
  for (const char* file : {"message.txt", "closed.txt"}) {
    SCOPED_TRACE(file);
    const StateDump dump = ReadStateDump(run.File(file));
    // Nothing numbered, inside or outside the addressed area.
    EXPECT_TRUE(HoldsOnly(dump, {}));
    EXPECT_EQ(dump.next_object_number, 1);
  }
  ExpectScreensEqual(ReadShot(run.File("closed.png")),
                     Screen()
                         .GridLines(g.columns, g.rows, g.cell_width_px, g.cell_height_px)
                         .Pointer(kMessageOk.x, kMessageOk.y),
                     "closed");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnfinishedNumberingTest,
    ::testing::Values(
        // A block to (60, 40), then a 3 by 2 mask, whose addressed area ends at column 3 and
        // row 2; the press stays in cell (1, 1).
        UnfinishedNumbering{"AfterANewMask", DragCells({{2, 2}, {60, 40}}) + EnterSmallMask(),
                            Grid{3, 2, 210, 235}, Pixel{315, 350}, Pixel{315, 350}, 150, false},
        // The old far corner would give a block from the new anchor (10, 10) to (30, 22)
        // instead of the 2 by 2 cells the rubber band shows.
        UnfinishedNumbering{"InTheSameGeometry", DragCells({{2, 2}, {30, 22}}),
                            Grid{63, 46, 10, 10}, Pixel{CellCentre(10), CellCentre(10)},
                            Pixel{125, 125}, 125, true}),
    ParamName<UnfinishedNumbering>);

// The press goes on while the menu is open: closing the menu with no command lets it end, and
// its release step erases the block the rubber band showed.
TEST(UnfinishedPressTest, ThePressEndsAfterTheMenuCloses) {
  const Pixel menu{125, 125};  // cell (12, 12); a press there lies outside the panel
  const ReplayRun run = RunReplay(NumberBlock({9, 9}, {13, 13}) + ChooseMenuItem(kEraseModeItem) +
                                  Chord({CellCentre(10), CellCentre(10)}, menu) +
                                  PressAt(menu.x, menu.y) + "wait 300\n" +
                                  // The erase question's Ok.
                                  PressAt(340, 245) + "dump erased.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  const StateDump dump = ReadStateDump(run.File("erased.txt"));
  EXPECT_EQ(dump.mode, EraseMode);
  // Columns and rows 10 and 11: from the anchor to the cell the press had reached.
  EXPECT_TRUE(HoldsOnly(dump, {{9, 9, 12, 12, 1}, {10, 10, 11, 11, 0}}));
}

}  // namespace
}  // namespace maskedit::test
