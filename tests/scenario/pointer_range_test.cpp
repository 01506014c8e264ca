// The pointer's range: the grid's while the main loop runs, the whole screen while a window or
// the menu does, so that a grid of few rows never keeps the pointer from a window's buttons.
#include <gtest/gtest.h>

#include <string>

#include "support/editing_script.hpp"
#include "support/expected_file_dialog.hpp"
#include "support/expected_screen.hpp"
#include "support/file_script.hpp"
#include "support/replay_run.hpp"
#include "support/screen.hpp"
#include "support/screen_compare.hpp"
#include "support/shot_file.hpp"
#include "support/state_dump_file.hpp"
#include "support/test_directory.hpp"

namespace maskedit::test {
namespace {

// 300 by 157 cells of 2 by 2 pixels: the grid's range ends at y = 314, above the file dialog's
// Cancel button (y 351 to 369), and inside the band of its Open button (y 301 to 319).
constexpr int kColumns = 300;
constexpr int kRows = 157;
constexpr int kGridRight = 600;
constexpr int kGridBottom = 314;
constexpr int kCancelX = 470;
constexpr int kCancelY = 360;

std::string NewMaskOfManyRows() {
  std::string script = ChooseMenuItem(kEditNewMaskItem);
  for (const char* entry : {"2", "2", "600", "314"}) {
    script += std::string("type ") + entry + "\nkey Enter\nwait 200\n";
  }
  return script;
}

// A press aimed at Cancel reaches it: the dialog closes without loading the file that Open
// would have loaded over the new mask, and back in the grid the pointer is inside its range.
TEST(PointerRangeTest, FileDialogCancelIsReachableOverAGridOfFewRows) {
  // 5 by 4 cells of raster 10: what a press that lands on Open would load.
  WriteTextFile(RunDirectory() / "a.ppf",
                std::string("PPF*\0\0\0\0\n\n\0\5\0\4", 14) + std::string(20, '\0'));
  const ReplayRun run = RunReplay(NewMaskOfManyRows() + ChooseMenuItem(kLoadItem) + "move " +
                                  std::to_string(kCancelX) + " " + std::to_string(kCancelY) +
                                  "\nwait 100\nshot dialog.png\n" + ClickAt(kCancelX, kCancelY) +
                                  "shot back.png\ndump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;

  const Screen dialog = ReadShot(run.File("dialog.png"));
  ExpectedScreen expected_dialog(dialog);
  ExpectFileDialog(expected_dialog, 200, 250, "Choose File To Open", ".ppf", {"a.ppf"}, 0, 105);
  ExpectScreensEqual(dialog, expected_dialog.Shown().Pointer(kCancelX, kCancelY), "dialog");

  const StateDump dump = ReadStateDump(run.File("state.txt"));
  EXPECT_EQ(dump.geometry.MaskSizeX, kGridRight);
  EXPECT_EQ(dump.geometry.MaskSizeY, kGridBottom);
  EXPECT_EQ(dump.geometry.RasterX, 2);
  EXPECT_EQ(dump.geometry.RasterY, 2);
  ExpectScreensEqual(ReadShot(run.File("back.png")),
                     Screen().GridLines(kColumns, kRows, 2, 2).Pointer(kCancelX, kGridBottom),
                     "back");
}

// Over the start-up grid the open menu lets the pointer go below and right of the grid; the
// click there closes the menu, and the grid's range takes the pointer back to its corner.
TEST(PointerRangeTest, MenuFreesThePointerAndTheGridTakesItBack) {
  const ReplayRun run =
      RunReplay(OpenMenuAt(kMenuX, kMenuY) + "move 635 475\nwait 100\nshot menu.png\n" +
                ClickAt(635, 475) + "shot grid.png\nmove 700 500\nwait 100\nshot still.png\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  ExpectScreensEqual(
      ReadShot(run.File("menu.png")),
      ExpectedScreen().GridLines(63, 46, 10, 10).Menu(kMenuX, kMenuY).Shown().Pointer(635, 475),
      "menu");
  const Screen grid = Screen().GridLines(63, 46, 10, 10).Pointer(630, 460);
  ExpectScreensEqual(ReadShot(run.File("grid.png")), grid, "grid");
  ExpectScreensEqual(ReadShot(run.File("still.png")), grid, "still");
}

}  // namespace
}  // namespace maskedit::test
