// A clicked button shows pressed for a moment before its window closes. The message and question
// boxes and the selection list keep the pointer hidden all that time; the input boxes and the
// file dialog show it between drawing the button pressed and drawing it up.
#include <gtest/gtest.h>

#include <string>

#include "support/editing_script.hpp"
#include "support/expected_screen.hpp"
#include "support/file_script.hpp"
#include "support/object_script.hpp"
#include "support/param_name.hpp"
#include "support/replay_run.hpp"
#include "support/screen.hpp"
#include "support/screen_compare.hpp"
#include "support/shot_file.hpp"

namespace maskedit::test {
namespace {

struct PressCase {
  const char* name;
  // Script text that leaves the window open and ready for a click.
  std::string open;
  // The button's top-left corner and caption.
  int button_x;
  int button_y;
  const char* caption;
  bool pointer_shown;
};

class ButtonPressTest : public ::testing::TestWithParam<PressCase> {};

// The shot falls 20 ms into the press, inside every window's wait with the button pressed. The
// expected picture is that shot with the pressed button drawn over it, and the pointer over that
// when it shows: a pointer that shows where it should not, or the other way round, differs.
TEST_P(ButtonPressTest, ShowsThePressedButtonWithThePointerAsTheWindowKeepsIt) {
  const PressCase& press = GetParam();
  const int x = press.button_x + 8;
  const int y = press.button_y + 5;
  const ReplayRun run = RunReplay(press.open + MoveTo(x, y) +
                                  "down left\nwait 20\nshot pressed.png\nwait 20\nup left\n"
                                  "wait 300\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  const Screen shot = ReadShot(run.File("pressed.png"));
  Screen expected =
      ExpectedScreen(shot).Button(press.button_x, press.button_y, press.caption, true).Shown();
  if (press.pointer_shown) expected.Pointer(x, y);
  ExpectScreensEqual(shot, expected, "pressed");
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ButtonPressTest,
    ::testing::Values(
        // "Error: Part not Selected" at (250, 200), once its beep is over.
        PressCase{"MessageBox", ChooseMenuItem(kObjectNumberItem) + "wait 500\n", 370, 255, "Ok",
                  false},
        // The erase question at (300, 200).
        PressCase{"QuestionBox",
                  NumberBlock({2, 2}, {3, 3}) + ChooseMenuItem(kEraseModeItem) +
                      DragCells({{2, 2}, {3, 3}}),
                  330, 235, "Ok", false},
        // The Show Object list at (100, 100).
        PressCase{"SelectionList", ChooseMenuItem(kShowObjectItem), 356, 150, "Ok", false},
        // The object number box at (105, 70).
        PressCase{"NumberBox", DragCells({{2, 2}, {4, 4}}) + ChooseMenuItem(kObjectNumberItem), 195,
                  120, "Cancel", true},
        // The Load dialog at (200, 250).
        PressCase{"FileDialog", ChooseMenuItem(kLoadItem), 450, 350, "Cancel", true}),
    ParamName<PressCase>);

}  // namespace
}  // namespace maskedit::test
