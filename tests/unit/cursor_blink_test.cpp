// The input box's cursor underline blinks on the clock: a pass of the box waits 1 ms, so on the
// replay's virtual clock the underline is black for about the first 200 ms after the box opens,
// then the field's light grey for about 100 ms, black for 100 ms, and so on.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/palette.hpp"
#include "support/expected_screen.hpp"
#include "support/screen.hpp"
#include "support/screen_compare.hpp"
#include "support/scripted_editor.hpp"
#include "support/shot_file.hpp"
#include "support/test_directory.hpp"
#include "ui/input_number_box.hpp"

namespace maskedit {
namespace {

struct Phase {
  int at_ms;
  uint8_t colour;
};

TEST(CursorBlinkTest, BothPhasesShowAtTheirTimes) {
  // Each half way between two changes of colour, which come at about 204, 307, 410 and 513 ms.
  const Phase phases[] = {{150, kBlack}, {250, kLightGrey}, {360, kBlack}, {460, kLightGrey}};
  std::string script;
  int now_ms = 0;
  for (const Phase& phase : phases) {
    script +=
        "wait " + std::to_string(phase.at_ms - now_ms) + "\nshot " +
        (test::TestDirectory() / ("cursor_" + std::to_string(phase.at_ms) + ".png")).string() +
        "\n";
    now_ms = phase.at_ms;
  }
  test::ScriptedEditor editor(script + "key Esc\nwait 100\n");
  editor.ctx.mouse.SetMousePointerShape();
  uint16_t value = 0;
  InputNumberBox(editor.ctx.ui, 105, 70, 15, "Set Object`s Number", 1, value);

  for (const Phase& phase : phases) {
    const std::string name = "cursor_" + std::to_string(phase.at_ms);
    SCOPED_TRACE(name);
    test::ExpectScreensEqual(test::ReadShot(test::TestDirectory() / (name + ".png")),
                             test::ExpectedScreen()
                                 .NumberBox(105, 70, 15, "Set Object`s Number", "1")
                                 .Cursor(105, 70, 1, phase.colour)
                                 .Shown()
                                 .Pointer(320, 240),
                             name);
  }
}

}  // namespace
}  // namespace maskedit
