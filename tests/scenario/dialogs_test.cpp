// The question, message and number input boxes as the editing commands use them: what they show,
// which clicks they take and which they ignore.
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

// Where the Object Number item is clicked, and so where the pointer stays.
constexpr int kItemX = kMenuX + 50;
constexpr int kItemY = kMenuY + kObjectNumberItem;

// The erase question's box is at (300, 200); its first button spans x 330..380, y 235..255, and
// only the pixels strictly inside count.
TEST(QuestionBoxTest, OnlyALeftClickInsideAButtonAnswers) {
  // On the left, top and right edges, between the first two buttons, under the buttons; then
  // the right and the middle button, and the left one together with the right one.
  const std::string ignored = ClickAt(330, 236) + ClickAt(331, 235) + ClickAt(380, 236) +
                              ClickAt(390, 245) + ClickAt(500, 260) +
                              "click right 331 236\nwait 200\nclick middle 331 236\nwait 200\n"
                              "down left\ndown right\nwait 100\nup left\nup right\nwait 200\n";
  const ReplayRun run =
      RunReplay(NumberBlock({2, 2}, {3, 3}) + ChooseMenuItem(kEraseModeItem) +
                DragCells({{2, 2}, {3, 3}}) + ignored + "shot waiting.png\ndump waiting.txt\n" +
                ClickAt(331, 236) + "shot answered.png\ndump answered.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  const CellBlock object{2, 2, 2, 2, 1};
  ExpectScreensEqual(ReadShot(run.File("waiting.png")),
                     ExpectedScreen()
                         .GridLines(63, 46, 10, 10)
                         .ObjectCells({object})
                         .Outline(20, 20, 30, 30, kYellow)
                         .QuestionBox(300, 200, "Realy Erase Insert Block ?", "Ok", "No", "Cancel")
                         .Shown()
                         .Pointer(331, 236),
                     "waiting");
  EXPECT_TRUE(HoldsOnly(ReadStateDump(run.File("waiting.txt")), {object}));
  EXPECT_TRUE(HoldsOnly(ReadStateDump(run.File("answered.txt")), {}));
  ExpectScreensEqual(ReadShot(run.File("answered.png")),
                     Screen().GridLines(63, 46, 10, 10).Pointer(331, 236), "answered");
}

// Numbering with no block selected shows "Error: Part not Selected" in a box at (250, 200),
// over the menu, whose item stays highlighted. Its Ok button spans x 370..420, y 255..275.
Screen PartNotSelected(int pointer_x, int pointer_y) {
  return ExpectedScreen()
      .GridLines(63, 46, 10, 10)
      .Menu(kMenuX, kMenuY, 110)
      .MessageBox(250, 200, "Error: Part not Selected")
      .Shown()
      .Pointer(pointer_x, pointer_y);
}

struct BeepCase {
  const char* name;
  // Starts 250 ms after the box appeared, halfway through its 500 ms beep.
  const char* during_beep;
  bool still_open;
};

class MessageBoxBeepTest : public ::testing::TestWithParam<BeepCase> {};

TEST_P(MessageBoxBeepTest, SeesOnlyAButtonStillHeldWhenTheBeepEnds) {
  const BeepCase& beep = GetParam();
  const ReplayRun run = RunReplay(ChooseMenuItem(kObjectNumberItem) + beep.during_beep +
                                  "wait 300\nshot after.png\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  ExpectScreensEqual(ReadShot(run.File("after.png")),
                     beep.still_open ? PartNotSelected(395, 265)
                                     : Screen().GridLines(63, 46, 10, 10).Pointer(395, 265),
                     "after");
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, MessageBoxBeepTest,
    ::testing::Values(BeepCase{"ClickedAndReleased", "click left 395 265\nwait 500\n", true},
                      BeepCase{"HeldOverTheEnd", "move 395 265\ndown left\nwait 400\nup left\n",
                               false}),
    ParamName<BeepCase>);

TEST(MessageBoxTest, OnlyALeftClickInsideOkCloses) {
  const ReplayRun run = RunReplay(ChooseMenuItem(kObjectNumberItem) + "wait 500\n" +
                                  ClickAt(370, 256) +  // the left edge
                                  ClickAt(371, 275) +  // the bottom edge
                                  "click right 371 256\nwait 200\n"
                                  "click middle 371 256\nwait 200\nshot waiting.png\n" +
                                  ClickAt(371, 256) + "shot closed.png\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  ExpectScreensEqual(ReadShot(run.File("waiting.png")), PartNotSelected(371, 256), "waiting");
  ExpectScreensEqual(ReadShot(run.File("closed.png")),
                     Screen().GridLines(63, 46, 10, 10).Pointer(371, 256), "closed");
}

// The number box of Object Number is at (105, 70), 15 characters wide.
Screen NumberBoxOverMenu(const char* shown, int cursor_cell, uint8_t cursor_colour) {
  return ExpectedScreen()
      .GridLines(63, 46, 10, 10)
      .Outline(20, 20, 40, 40, kLightCyan)
      .Menu(kMenuX, kMenuY, 110)
      .NumberBox(105, 70, 15, "Set Object`s Number", shown)
      .Cursor(105, 70, cursor_cell, cursor_colour)
      .Shown()
      .Pointer(kItemX, kItemY);
}

// The box opens about 30 ms after the click's press. The underline starts black and turns the
// field's grey about 200 ms later; a key's redraw makes it black again at once.
TEST(NumberBoxTest, ShowsTheOfferedNumberUntilTheFirstKey) {
  const ReplayRun run = RunReplay(DragCells({{2, 2}, {4, 4}}) + ChooseMenuItem(kObjectNumberItem) +
                                  "shot offered.png\ntype 7\nwait 100\nshot typed.png\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  ExpectScreensEqual(ReadShot(run.File("offered.png")), NumberBoxOverMenu("1", 1, kLightGrey),
                     "offered");
  ExpectScreensEqual(ReadShot(run.File("typed.png")), NumberBoxOverMenu("7", 2, kBlack), "typed");
}

struct BoxClick {
  const char* name;
  const char* input;
  uint8_t cell;
  int next;
};

class NumberBoxClickTest : public ::testing::TestWithParam<BoxClick> {};

// Ok spans x 135..185 and Cancel x 195..245, both y 120..140. A click the box ignores leaves it
// open for the digit 5 and Enter; one it wrongly took would close it and let the 5 end the
// program.
TEST_P(NumberBoxClickTest, ClosesOnlyOnALeftClickInsideAButton) {
  const BoxClick& click = GetParam();
  const ReplayRun run = RunReplay(DragCells({{2, 2}, {4, 4}}) + ChooseMenuItem(kObjectNumberItem) +
                                  click.input + "wait 300\ndump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  EXPECT_TRUE(HoldsOnly(dump, {{2, 2, 3, 3, click.cell}}));
  EXPECT_EQ(dump.next_object_number, click.next);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, NumberBoxClickTest,
    ::testing::Values(
        BoxClick{"Ok", "click left 160 130\n", 1, 2},
        BoxClick{"Cancel", "click left 220 130\n", 0, 1},
        BoxClick{"OkLeftEdge", "click left 135 130\nwait 200\ntype 5\nkey Enter\n", 5, 6},
        BoxClick{"OkTopEdge", "click left 160 120\nwait 200\ntype 5\nkey Enter\n", 5, 6},
        BoxClick{"BetweenTheButtons", "click left 190 130\nwait 200\ntype 5\nkey Enter\n", 5, 6},
        BoxClick{"RightButtonOnOk", "click right 160 130\nwait 200\ntype 5\nkey Enter\n", 5, 6}),
    ParamName<BoxClick>);

}  // namespace
}  // namespace maskedit::test
