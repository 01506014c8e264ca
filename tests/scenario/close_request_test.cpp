// A close request, as the window's close button or a terminating signal makes it, ends the
// editor through its shut-down from every state: each window, the menu, each wait and delay.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "commands/program_title.hpp"
#include "platform/palette.hpp"
#include "support/editing_script.hpp"
#include "support/file_script.hpp"
#include "support/object_script.hpp"
#include "support/param_name.hpp"
#include "support/replay_run.hpp"
#include "support/screen.hpp"
#include "support/shot_file.hpp"
#include "support/test_directory.hpp"

namespace maskedit::test {
namespace {

const std::string kTitleLines = "\n" + std::string(kProgramTitle) + "\n" + std::string(10, ' ') +
                                std::string(kCopyrightLine) + "\n\n";

// The shut-down lets 400 ms pass; a script that ends 500 ms after its close therefore runs out
// first unless the close took effect within 100 ms.
constexpr const char* kAfterClose = "close\nwait 500\n";

// A state, reached by a script, and a rectangle of the shot taken just before the close in which
// a pixel of that colour shows that the state is on the screen.
struct StateCase {
  const char* name;
  std::string script;
  int probe_x1;
  int probe_y1;
  int probe_x2;
  int probe_y2;
  uint8_t probe_colour;
};

bool Shows(const Screen& screen, const StateCase& state) {
  for (int y = state.probe_y1; y <= state.probe_y2; ++y) {
    for (int x = state.probe_x1; x <= state.probe_x2; ++x) {
      if (screen.At(x, y) == state.probe_colour) return true;
    }
  }
  return false;
}

std::vector<StateCase> StateCases() {
  const std::string numbered = NumberBlock({1, 1}, {3, 3});
  return {
      {"MenuOpen", OpenMenuAt(kMenuX, kMenuY), kMenuX + 143, kMenuY + 95, kMenuX + 143, kMenuY + 95,
       kLightGrey},
      // The beep lasts 500 ms; the box then waits for its Ok.
      // The windows are told by a pixel of their face beside the menu panel, which stays drawn
      // under them. The message box at (250, 200); its beep lasts 500 ms, then it waits for Ok.
      {"MessageBoxBeep", ChooseMenuItem(kObjectNumberItem), 450, 280, 450, 280, kLightGrey},
      {"MessageBox", ChooseMenuItem(kObjectNumberItem) + "wait 600\n", 450, 280, 450, 280,
       kLightGrey},
      // The question boxes at (200, 250) and at (300, 200).
      {"QuestionBox", ChooseMenuItem(kSaveAsItem), 440, 300, 440, 300, kLightGrey},
      {"EraseQuestion", ChooseMenuItem(kEraseModeItem) + DragCells({{1, 1}, {2, 2}}), 310, 260, 310,
       260, kLightGrey},
      // The text box at the menu's corner plus (10, 100), the number box plus (5, 20).
      {"TextInputBox", ChooseMenuItem(kSaveAsItem) + ClickAt(kPpfButtonX, kQuestionButtonY), 300,
       225, 300, 225, kLightGrey},
      {"NumberInputBox", DragCells({{1, 1}, {3, 3}}) + ChooseMenuItem(kObjectNumberItem), 265, 140,
       265, 140, kLightGrey},
      // The list at (100, 100) and the file dialog at (200, 250).
      {"SelectionList", numbered + ChooseMenuItem(kObjectNameItem), 330, 220, 330, 220, kLightGrey},
      {"FileDialog", ChooseMenuItem(kLoadItem), 500, 400, 500, 400, kLightGrey},
      // Object 1, chosen on the list's first row, is yellow until the next click.
      {"ShowObjectWait", numbered + ChooseMenuItem(kShowObjectItem) + PressLeftAt(200, 132, 150),
       CellCentre(1), CellCentre(1), CellCentre(1), CellCentre(1), kYellow},
      // The notice's 2-second delay: its first line, in light green.
      {"TrueViewNotice", ChooseMenuItem(kTrueViewItem) + "wait 500\n", 0, 180, 639, 215,
       kLightGreen},
      // The view's wait for a key or a click: the mask's left edge, centred, in green.
      {"TrueViewWait", ChooseMenuItem(kTrueViewItem) + "wait 2500\n", 5, 20, 5, 20, kGreen},
      // The block follows the pointer in light green.
      {"LiftedBlock",
       numbered + ChooseMenuItem(kUnfixModeItem) + DragCells({{1, 1}, {3, 3}}) +
           "move 305 305\nwait 200\n",
       305, 305, 305, 305, kLightGreen},
  };
}

class CloseRequestTest : public ::testing::TestWithParam<StateCase> {};

TEST_P(CloseRequestTest, EndsTheEditorThroughItsShutDown) {
  const StateCase& state = GetParam();
  const ReplayRun run = RunReplay(state.script + "shot before.png\n" + kAfterClose);
  EXPECT_TRUE(Shows(ReadShot(run.File("before.png")), state)) << "the state was not reached";
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, kTitleLines);
  EXPECT_EQ(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(States, CloseRequestTest, ::testing::ValuesIn(StateCases()),
                         ParamName<StateCase>);

// A close request that comes while the shut-down runs, after a key or another close request,
// neither starts it again nor cuts its waits short: the title lines come once, and it still
// takes its 400 ms.
TEST(CloseRequestTest, DuringTheShutDownIsNotTakenAgain) {
  for (const char* first : {"key x", "close"}) {
    for (const int end_ms : {390, 410}) {
      SCOPED_TRACE(std::string(first) + ", script ends " + std::to_string(end_ms) + " ms after");
      const ReplayRun run =
          RunReplay(std::string("wait 50\n") + first + "\nwait 50\nclose\nwait 150\nclose\nwait " +
                    std::to_string(end_ms - 200) + "\n");
      EXPECT_EQ(run.exit_code, end_ms < 400 ? 3 : 0) << run.err;
      EXPECT_EQ(run.out, kTitleLines);
    }
  }
}

// Closing saves nothing and leaves no file half written: closed in the file name box of Save as,
// with the name already typed, the directory holds the old file as it was and nothing else.
TEST(CloseRequestTest, InTheSaveBoxesLeavesTheFilesAsTheyWere) {
  const std::vector<std::string> boxes{
      ChooseMenuItem(kSaveAsItem) + ClickAt(kPpfButtonX, kQuestionButtonY),
      ChooseMenuItem(kSaveAsItem) + ClickAt(kTextButtonX, kQuestionButtonY) +
          CloseMessageBox(200, 250) + EnterText("Shown"),
  };
  for (const std::string& box : boxes) {
    SCOPED_TRACE(box);
    std::filesystem::remove_all(RunDirectory());
    std::filesystem::create_directories(RunDirectory());
    WriteTextFile(RunDirectory() / "Old.ppf", "kept");
    std::string erase;
    for (int i = 0; i < 20; ++i) erase += "key Delete\n";
    const ReplayRun run = RunReplay(NumberBlock({1, 1}, {3, 3}) + box + erase +
                                    "type Old.ppf\nwait 100\n" + kAfterClose);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, kTitleLines);
    EXPECT_EQ(DirectoryNames(run.dir), std::vector<std::string>{"Old.ppf"});
    EXPECT_EQ(ReadTextFile(run.File("Old.ppf")), "kept");
  }
}

}  // namespace
}  // namespace maskedit::test
