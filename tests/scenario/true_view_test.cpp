// "True View      >": the notice, then the whole mask one pixel a size unit, until a key or a
// click.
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

constexpr int kItemX = kMenuX + 50;
constexpr int kItemY = kMenuY + kTrueViewItem;

struct View {
  const char* name;
  std::string before;
  // The view's corner and sizes, the raster, and the grid the editor shows afterwards.
  int left, top, size_x, size_y, raster;
  int columns, rows, cell_width_px, cell_height_px;
  std::vector<CellBlock> objects;
  const char* end;
};

int LightGreenPixels(const Screen& shot, int y1, int y2) {
  int count = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = 0; x < 640; ++x) count += shot.At(x, y) == kLightGreen ? 1 : 0;
  }
  return count;
}

class TrueViewTest : public ::testing::TestWithParam<View> {};

TEST_P(TrueViewTest, ShowsTheNoticeThenTheMaskAndGoesBackToTheEditor) {
  const View& view = GetParam();
  const ReplayRun run =
      RunReplay(view.before + ChooseMenuItem(kTrueViewItem) + "wait 800\nshot notice.png\n" +
                "wait 1500\nshot view.png\n" + view.end +
                "wait 300\nmove 300 479\nwait 100\nshot back.png\ndump state.txt\n");
  // The script runs out with the editor still running: the key did not end it.
  EXPECT_EQ(run.exit_code, 3) << run.err;

  // The two lines of the notice in light green around rows 180 and 260, nothing else.
  const Screen notice = ReadShot(run.File("notice.png"));
  EXPECT_GT(LightGreenPixels(notice, 180, 215), 200);
  EXPECT_GT(LightGreenPixels(notice, 260, 295), 200);
  EXPECT_EQ(LightGreenPixels(notice, 0, 179) + LightGreenPixels(notice, 216, 259) +
                LightGreenPixels(notice, 296, 479),
            0);

  // Each used cell filled inside its lines, which go over the fills.
  Screen expected;
  for (const CellBlock& block : view.objects) {
    expected.Fill(view.left + view.raster * block.first_column,
                  view.top + view.raster * block.first_row,
                  view.left + view.raster * (block.last_column + 1),
                  view.top + view.raster * (block.last_row + 1), kLightBlue);
  }
  for (int x = view.left; x <= view.left + view.size_x; x += view.raster) {
    expected.Fill(x, view.top, x, view.top + view.size_y, kGreen);
  }
  for (int y = view.top; y <= view.top + view.size_y; y += view.raster) {
    expected.Fill(view.left, y, view.left + view.size_x, y, kGreen);
  }
  ExpectScreensEqual(ReadShot(run.File("view.png")), expected.Pointer(kItemX, kItemY), "view");

  // The pointer reaches row 470 now, below the grid's last line at 460.
  ExpectScreensEqual(
      ReadShot(run.File("back.png")),
      ExpectedScreen()
          .GridLines(view.columns, view.rows, view.cell_width_px, view.cell_height_px)
          .ObjectCells(view.objects)
          .Shown()
          .Pointer(300, 470),
      "back");
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  EXPECT_TRUE(HoldsOnly(dump, view.objects));
}

// Edit New Mask with rasters 10 and sizes 100 by 100.
const std::string kHundredByHundred = ChooseMenuItem(kEditNewMaskItem) +
                                      "key Enter\nwait 200\nkey Enter\nwait 200\ntype 100\nkey "
                                      "Enter\nwait 200\ntype 100\nkey Enter\nwait 200\n";

// Edit New Mask with rasters 9 and sizes 639 by 479: the view starts at the screen's corner and
// its last vertical line is the screen's last column, x 639.
const std::string kScreenWide = ChooseMenuItem(kEditNewMaskItem) +
                                "type 9\nkey Enter\nwait 200\ntype 9\nkey Enter\nwait 200\ntype "
                                "639\nkey Enter\nwait 200\ntype 479\nkey Enter\nwait 200\n";

INSTANTIATE_TEST_SUITE_P(
    Views, TrueViewTest,
    ::testing::Values(
        // 64 vertical lines from x 5 to 635 and 47 horizontal ones from y 10 to 470.
        View{"StartUpEndedByAKey",
             NumberBlock({2, 2}, {4, 4}),
             5,
             10,
             630,
             460,
             10,
             63,
             46,
             10,
             10,
             {{2, 2, 3, 3, 1}},
             "key q\n"},
        View{
            "StartUpEndedByAnExtendedKey", "", 5, 10, 630, 460, 10, 63, 46, 10, 10, {}, "key F5\n"},
        View{"HundredByHundredEndedByAClick",
             kHundredByHundred,
             270,
             190,
             100,
             100,
             10,
             10,
             10,
             63,
             47,
             {},
             "click left 400 400\n"},
        View{"ScreenWideEndedByAKey", kScreenWide, 0, 0, 639, 479, 9, 71, 53, 8, 8, {}, "key q\n"}),
    ParamName<View>);

}  // namespace
}  // namespace maskedit::test
