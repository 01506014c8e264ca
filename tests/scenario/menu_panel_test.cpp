// The menu panel: where it opens, which item the pointer highlights, what closes it, and the
// Exit Program item.
#include <gtest/gtest.h>

#include <string>

#include "commands/program_title.hpp"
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

// The start-up grid with the menu open at (x0, y0).
Screen MenuOverGrid(int x0, int y0, int highlighted_row = ExpectedScreen::kNoHighlight) {
  return ExpectedScreen().GridLines(63, 46, 10, 10).Menu(x0, y0, highlighted_row).Shown();
}

struct MenuPlace {
  const char* name;
  int press_x;
  int press_y;
  int x0;
  int y0;
};

class MenuOpeningTest : public ::testing::TestWithParam<MenuPlace> {};

// The panel (150 by 300 pixels) and its 4-pixel shadow are kept on the screen by moving the
// origin back when the press is too far right or down.
TEST_P(MenuOpeningTest, OpensThePanelAndItsShadowAtTheClampedOrigin) {
  const MenuPlace& place = GetParam();
  const ReplayRun run =
      RunReplay(OpenMenuAt(place.press_x, place.press_y) + "move 5 5\nwait 100\nshot menu.png\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  ExpectScreensEqual(ReadShot(run.File("menu.png")), MenuOverGrid(place.x0, place.y0).Pointer(5, 5),
                     "menu");
}

INSTANTIATE_TEST_SUITE_P(Places, MenuOpeningTest,
                         ::testing::Values(MenuPlace{"OnFivePixelSteps", 103, 57, 100, 55},
                                           MenuPlace{"RightAt470", 470, 100, 450, 100},
                                           MenuPlace{"RightAtTheEdge", 630, 100, 450, 100},
                                           MenuPlace{"RightAt465", 465, 100, 465, 100},
                                           MenuPlace{"RightAt469", 469, 100, 465, 100},
                                           MenuPlace{"DownAt165", 100, 165, 100, 150},
                                           MenuPlace{"DownAtTheEdge", 100, 460, 100, 150},
                                           MenuPlace{"DownAt160", 100, 160, 100, 160},
                                           MenuPlace{"DownAt164", 100, 164, 100, 160},
                                           MenuPlace{"BothAt469And164", 469, 164, 465, 160}),
                         ParamName<MenuPlace>);

// An item stays highlighted while the pointer is inside its hold rows, which for "Erase Mode"
// (49 to 60) reach into the band of "Unfix Mode" (60 to 73).
TEST(MenuHighlightTest, MovesFromItemToItemAndGoesWhenThePointerLeaves) {
  const ReplayRun run = RunReplay(OpenMenuAt(kMenuX, kMenuY) +
                                  "move 150 92\nwait 100\nshot write.png\n"
                                  "move 150 102\nwait 100\nshot erase.png\n"
                                  "move 150 110\nwait 100\nshot held.png\n"
                                  "move 150 111\nwait 100\nshot unfix.png\n"
                                  "move 300 102\nwait 100\nshot left.png\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  ExpectScreensEqual(ReadShot(run.File("write.png")),
                     MenuOverGrid(kMenuX, kMenuY, 40).Pointer(150, 92), "write");
  ExpectScreensEqual(ReadShot(run.File("erase.png")),
                     MenuOverGrid(kMenuX, kMenuY, 50).Pointer(150, 102), "erase");
  ExpectScreensEqual(ReadShot(run.File("held.png")),
                     MenuOverGrid(kMenuX, kMenuY, 50).Pointer(150, 110), "held");
  ExpectScreensEqual(ReadShot(run.File("unfix.png")),
                     MenuOverGrid(kMenuX, kMenuY, 60).Pointer(150, 111), "unfix");
  ExpectScreensEqual(ReadShot(run.File("left.png")), MenuOverGrid(kMenuX, kMenuY).Pointer(300, 102),
                     "left");
}

// The passes repeat at once while the pointer rests in the right margin or the bottom strip, or
// while the right button is held; the highlight still follows the pointer there.
TEST(MenuHighlightTest, FollowsThePointerWhilePassesRepeat) {
  struct Step {
    const char* script;
    int x;
    int y;
    int highlighted_row;
  };
  const Step steps[] = {
      {"move 150 92\nwait 100\nmove 245 92\n", 245, 92, ExpectedScreen::kNoHighlight},
      {"move 150 102\n", 150, 102, 50},
      {"down right\n", 150, 102, 50},
      {"move 150 112\n", 150, 112, 60},
      // 302 below the panel's top: its bottom strip.
      {"move 150 352\n", 150, 352, ExpectedScreen::kNoHighlight},
      {"up right\nmove 150 92\n", 150, 92, 40},
      {"down right\nmove 245 92\n", 245, 92, ExpectedScreen::kNoHighlight},
      {"up right\nmove 300 250\n", 300, 250, ExpectedScreen::kNoHighlight},
  };
  std::string script = OpenMenuAt(kMenuX, kMenuY);
  for (size_t i = 0; i < std::size(steps); ++i) {
    script += steps[i].script + std::string("wait 300\nshot step") + std::to_string(i) + ".png\n";
  }
  const ReplayRun run = RunReplay(script);
  EXPECT_EQ(run.exit_code, 3) << run.err;
  for (size_t i = 0; i < std::size(steps); ++i) {
    const std::string name = "step" + std::to_string(i);
    ExpectScreensEqual(
        ReadShot(run.File(name + ".png")),
        MenuOverGrid(kMenuX, kMenuY, steps[i].highlighted_row).Pointer(steps[i].x, steps[i].y),
        name);
  }
}

struct BandCase {
  const char* name;
  int dx;
  int dy;
  // The text row of the item that lights up, or none.
  int highlighted_row;
};

class MenuBandTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(MenuBandTest, HighlightsTheFirstItemWhoseBandHoldsThePointer) {
  const BandCase& band = GetParam();
  const int x = kMenuX + band.dx;
  const int y = kMenuY + band.dy;
  const ReplayRun run = RunReplay(OpenMenuAt(kMenuX, kMenuY) + "move " + std::to_string(x) + " " +
                                  std::to_string(y) + "\nwait 100\nshot band.png\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  ExpectScreensEqual(ReadShot(run.File("band.png")),
                     MenuOverGrid(kMenuX, kMenuY, band.highlighted_row).Pointer(x, y), "band");
}

INSTANTIATE_TEST_SUITE_P(
    Bands, MenuBandTest,
    ::testing::Values(BandCase{"WriteMode", 50, 42, 40},
                      // Both mode bands hold 49; the first one wins.
                      BandCase{"SharedRowGoesToWriteMode", 50, 49, 40},
                      BandCase{"EraseMode", 50, 50, 50},
                      // 170 is the True View text's row, but the band of the item above.
                      BandCase{"TrueViewRowGoesToShowObjectNumber", 50, 170, 160},
                      BandCase{"TrueView", 50, 171, 170},
                      // The separator at 240 lies inside the Load item's band.
                      BandCase{"LoadAcrossItsSeparator", 50, 240, 230},
                      BandCase{"LastColumnOfTheItems", 139, 42, 40},
                      BandCase{"RightMargin", 140, 42, ExpectedScreen::kNoHighlight}),
    ParamName<BandCase>);

struct ClickPlace {
  const char* name;
  int dx;
  int dy;
};

class MenuClickWithoutActionTest : public ::testing::TestWithParam<ClickPlace> {};

// With no block selected, a wrongly run Object Number would show its error and Edit New Mask
// its first box; a mode item would change the mode.
TEST_P(MenuClickWithoutActionTest, ClosesThePanelAndChangesNothing) {
  const int x = kMenuX + GetParam().dx;
  const int y = kMenuY + GetParam().dy;
  const ReplayRun run =
      RunReplay(OpenMenuAt(kMenuX, kMenuY) + ClickAt(x, y) + "shot closed.png\ndump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  ExpectScreensEqual(ReadShot(run.File("closed.png")),
                     Screen().GridLines(63, 46, 10, 10).Pointer(x, y), "closed");
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  EXPECT_EQ(dump.mode, WriteMode);
  EXPECT_EQ(dump.geometry.MaskSizeY, 460);
  EXPECT_EQ(dump.next_object_number, 1);
}

INSTANTIATE_TEST_SUITE_P(Places, MenuClickWithoutActionTest,
                         ::testing::Values(ClickPlace{"Title", 50, 8},
                                           ClickPlace{"ModesHeading", 50, 28},
                                           ClickPlace{"AssignmentsHeading", 50, 88},
                                           ClickPlace{"SeparatorUnderTheAssignments", 50, 125},
                                           ClickPlace{"ShowHeading", 50, 138},
                                           ClickPlace{"ShowGroupObjectNumber", 50, 162},
                                           ClickPlace{"RightMarginOfEraseMode", 145, 52},
                                           ClickPlace{"OutsideThePanel", 300, 250}),
                         ParamName<ClickPlace>);

struct OtherButton {
  const char* name;
  const char* button;
  int item_offset;
  int item_row;
};

class MenuOtherButtonTest : public ::testing::TestWithParam<OtherButton> {};

TEST_P(MenuOtherButtonTest, NeitherRunsTheItemNorClosesThePanel) {
  const OtherButton& other = GetParam();
  const int y = kMenuY + other.item_offset;
  const ReplayRun run = RunReplay(
      OpenMenuAt(kMenuX, kMenuY) + "move 150 " + std::to_string(y) + "\nwait 100\nclick " +
      other.button + " 150 " + std::to_string(y) + "\nwait 1000\nshot open.png\ndump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  EXPECT_EQ(run.out, "");
  ExpectScreensEqual(ReadShot(run.File("open.png")),
                     MenuOverGrid(kMenuX, kMenuY, other.item_row).Pointer(150, y), "open");
  EXPECT_EQ(ReadStateDump(run.File("state.txt")).mode, WriteMode);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, MenuOtherButtonTest,
    ::testing::Values(OtherButton{"RightOnExitProgram", "right", kExitProgramItem, 275},
                      OtherButton{"MiddleOnExitProgram", "middle", kExitProgramItem, 275},
                      OtherButton{"RightOnEraseMode", "right", kEraseModeItem, 50}),
    ParamName<OtherButton>);

TEST(ExitProgramTest, ALeftClickEndsTheProgramWithTheTitleLines) {
  const ReplayRun run = RunReplay(ChooseMenuItem(kExitProgramItem) + "wait 1000\n");
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, "\n" + std::string(kProgramTitle) + "\n" + std::string(10, ' ') +
                         std::string(kCopyrightLine) + "\n\n");
  EXPECT_EQ(run.err, "");
}

}  // namespace
}  // namespace maskedit::test
