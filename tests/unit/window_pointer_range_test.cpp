// Every window lets the pointer reach the whole screen while it runs, whatever range the grid
// keeps, and the main loop's take-over confines it to the grid's range again.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "editor/take_over.hpp"
#include "filedialog/file_dialog.hpp"
#include "platform/key_codes.hpp"
#include "support/current_directory.hpp"
#include "support/scripted_editor.hpp"
#include "support/test_directory.hpp"
#include "ui/input_number_box.hpp"
#include "ui/input_text_box.hpp"
#include "ui/message_box.hpp"
#include "ui/question_box.hpp"
#include "ui/selection_list.hpp"

namespace maskedit {
namespace {

// A grid's range that none of the windows' buttons lies in.
constexpr uint16_t kGridRight = 50;
// Every button in the table has x of at least 160 and y of at least 70, so it lies beyond this
// range in both directions.
constexpr uint16_t kGridBottom = 40;

struct WindowCase {
  const char* name;
  // The middle of the button that closes the window.
  int button_x;
  int button_y;
  // Runs the window; true when the button above closed it.
  std::function<bool(EditorContext&)> run;
};

// Holds no state of its own; it only ties the test to its WindowCase parameter.
class WindowPointerRangeTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(WindowPointerRangeTest, ButtonOutsideTheGridsRangeIsReached) {
  const WindowCase& window = GetParam();
  test::CurrentDirectory in(test::TestDirectory());
  const std::string at = std::to_string(window.button_x) + " " + std::to_string(window.button_y);
  // After the message box's beep; the click is a person's.
  test::ScriptedEditor editor("wait 600\nmove " + at + "\nwait 50\ndown left\nwait 100\n" +
                              "up left\nwait 200\n");
  // Set before the window runs: if the window kept this range, the scripted move would stop at
  // (50, 40) and the click would miss the button.
  editor.ctx.mouse.SetMouseRange(0, 0, kGridRight, kGridBottom);
  // Stays false if run throws, since the assignment is then never reached. A missed button thus
  // fails the test instead of ending the program.
  bool closed = false;
  EXPECT_NO_THROW(closed = window.run(editor.ctx)) << "the script ran out in the window";
  EXPECT_TRUE(closed);
  // The pointer still rests on the button, so closing the window has not by itself brought the
  // grid's range back.
  EXPECT_EQ(editor.devices.mouse.x, window.button_x);
  EXPECT_EQ(editor.devices.mouse.y, window.button_y);

  // Restoring the range also pulls the pointer in: both button coordinates exceed the limits, so
  // it lands on the corner (50, 40).
  TakeOver(editor.ctx);
  EXPECT_EQ(editor.devices.mouse.x, kGridRight);
  EXPECT_EQ(editor.devices.mouse.y, kGridBottom);
  // Shows that the range stays in force for later moves: x is cut from 600 to 50, while 10 is
  // within the vertical limit.
  editor.devices.mouse.MoveTo(600, 10);
  EXPECT_EQ(editor.devices.mouse.x, kGridRight);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowPointerRangeTest,
    ::testing::Values(WindowCase{"MessageBox", 345, 315,
                                 [](EditorContext& ctx) {
                                   // The box gives no result to inspect, so returning at all
                                   // counts as closed; a missed click would let the script run out
                                   // and throw.
                                   MessageBox(ctx.ui, 200, 250, "Message");
                                   return true;
                                 }},
                      WindowCase{"QuestionBox", 255, 195,
                                 [](EditorContext& ctx) {
                                   // Starts as ResultNone, so ResultFirst can only come from the
                                   // box, for its first button, "Ok".
                                   DialogResult result = ResultNone;
                                   QuestionBox(ctx.ui, 200, 150, "Question ?", "Ok", "No", "Cancel",
                                               result);
                                   return result == ResultFirst;
                                 }},
                      WindowCase{"InputTextBox", 220, 130,
                                 [](EditorContext& ctx) {
                                   std::string text;
                                   InputTextBox(ctx.ui, 105, 70, 12, "Text", "x", text, 12);
                                   // The script presses no key, so Escape in LastKey is how the
                                   // box reports the click on its cancelling button.
                                   return ctx.ui.LastKey == kEscapeKey;
                                 }},
                      WindowCase{"InputNumberBox", 160, 130,
                                 [](EditorContext& ctx) {
                                   uint16_t value = 0;
                                   InputNumberBox(ctx.ui, 105, 70, 15, "Number", 1, value);
                                   // Here the click is reported as Enter, the confirming key,
                                   // again without any key in the script.
                                   return ctx.ui.LastKey == kEnterKey;
                                 }},
                      WindowCase{"SelectFromList", 380, 70,
                                 [](EditorContext& ctx) {
                                   std::array<std::string, 256> names;
                                   // The one entry with a name; the other 255 stay empty.
                                   names[0] = "Door";
                                   uint8_t chosen = 0;
                                   uint8_t outcome = 0;
                                   SelectFromList(ctx.ui, 100, 10, names, 0, chosen, "List",
                                                  outcome);
                                   return outcome == ListOkClicked;
                                 }},
                      WindowCase{"FileDialog", 470, 360,
                                 [](EditorContext& ctx) {
                                   DialogResult result = ResultNone;
                                   // Both actions do nothing, as only the way the dialog closes
                                   // matters here.
                                   FileDialog(ctx.ui, 200, 250, "Files", result,
                                              FileDialogActions{[](const std::string&) {}, [] {}});
                                   return result == ResultSecond;
                                 }}),
    [](const ::testing::TestParamInfo<WindowCase>& param) {
      // Names each test after its window instead of an index. GoogleTest requires these names to
      // be unique and free of spaces.
      return std::string(param.param.name);
    });

}  // namespace
}  // namespace maskedit
