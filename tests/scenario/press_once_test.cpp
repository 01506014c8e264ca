// A press acts once, however long a person holds it: the click that answers a window or closes the
// menu is not taken again by the grid behind it, and keys typed while a window was open do not
// end the editor once it has closed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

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

std::string Move(int x, int y) {
  return "move " + std::to_string(x) + " " + std::to_string(y) + "\nwait 100\n";
}

// A person's click: the left button held hold_ms, then a pause long enough for everything the
// click starts to have finished.
std::string Press(int x, int y, int hold_ms) {
  return Move(x, y) + "down left\nwait " + std::to_string(hold_ms) + "\nup left\nwait 300\n";
}

std::string OpenMenu(int hold_ms) {
  return Move(kMenuX, kMenuY) + "down right\nwait " + std::to_string(hold_ms) +
         "\nup right\nwait 100\n";
}

std::string ChooseItem(int item_offset, int hold_ms) {
  return OpenMenu(hold_ms) + Press(kMenuX + 50, kMenuY + item_offset, hold_ms);
}

// Buttons of the windows the flows answer, inside their outlines.
constexpr int kEraseOkX = 355;
constexpr int kEraseNoX = 425;
constexpr int kEraseCancelX = 495;
constexpr int kEraseButtonsY = 245;
constexpr int kDropCopyX = 255;
constexpr int kDropReplacX = 325;
constexpr int kDropCancelX = 395;
constexpr int kDropButtonsY = 195;
// The message box at (200, 250) and the number box at the menu origin + (5, 20).
constexpr int kMessageOkX = 345;
constexpr int kMessageOkY = 315;
constexpr int kNumberOkX = kMenuX + 5 + 55;
constexpr int kNumberOkY = kMenuY + 20 + 60;

// Object 1 in columns 2 and 3 of rows 2 and 3.
const CellBlock kObject{2, 2, 3, 3, 1};

struct Flow {
  const char* name;
  std::function<std::string(int hold_ms)> script;
  EditingMode mode;
  std::vector<int> block;
  bool selected;
  std::vector<CellBlock> cells;
  int rows = 46;
  // Where the flow's last click left the pointer.
  int pointer_x;
  int pointer_y;
};

std::string EraseQuestion(int hold_ms) {
  return NumberBlock({2, 2}, {4, 4}) + ChooseItem(kEraseModeItem, hold_ms) +
         DragCells({{1, 1}, {3, 3}});
}

std::string LiftedAndDropped(int hold_ms) {
  return NumberBlock({2, 2}, {4, 4}) + ChooseItem(kUnfixModeItem, hold_ms) +
         DragCells({{2, 2}, {4, 4}}) + Press(CellCentre(8), CellCentre(8), hold_ms);
}

const std::vector<Flow>& Flows() {
  static const std::vector<Flow> flows{
      {"WriteModeChosen",
       [](int hold) { return ChooseItem(kEraseModeItem, 100) + ChooseItem(kWriteModeItem, hold); },
       WriteMode,
       {0, 0, 0, 0},
       false,
       {},
       46,
       kMenuX + 50,
       kMenuY + kWriteModeItem},
      {"EraseModeChosen",
       [](int hold) { return ChooseItem(kEraseModeItem, hold); },
       EraseMode,
       {0, 0, 0, 0},
       false,
       {},
       46,
       kMenuX + 50,
       kMenuY + kEraseModeItem},
      {"UnfixModeChosen",
       [](int hold) { return ChooseItem(kUnfixModeItem, hold); },
       UnfixMode,
       {0, 0, 0, 0},
       false,
       {},
       46,
       kMenuX + 50,
       kMenuY + kUnfixModeItem},
      {"EraseOk",
       [](int hold) { return EraseQuestion(hold) + Press(kEraseOkX, kEraseButtonsY, hold); },
       EraseMode,
       {1, 1, 3, 3},
       true,
       {{2, 3, 3, 3, 1}, {3, 2, 3, 2, 1}},
       46,
       kEraseOkX,
       kEraseButtonsY},
      {"EraseNo",
       [](int hold) { return EraseQuestion(hold) + Press(kEraseNoX, kEraseButtonsY, hold); },
       EraseMode,
       {1, 1, 3, 3},
       true,
       {kObject},
       46,
       kEraseNoX,
       kEraseButtonsY},
      {"EraseCancelAndSetWriteModeOk",
       [](int hold) {
         return EraseQuestion(hold) + Press(kEraseCancelX, kEraseButtonsY, hold) +
                Press(kMessageOkX, kMessageOkY, hold);
       },
       WriteMode,
       {1, 1, 3, 3},
       true,
       {kObject},
       46,
       kMessageOkX,
       kMessageOkY},
      {"DropCopy",
       [](int hold) { return LiftedAndDropped(hold) + Press(kDropCopyX, kDropButtonsY, hold); },
       UnfixMode,
       {2, 2, 4, 4},
       true,
       {kObject, {7, 7, 8, 8, 1}},
       46,
       kDropCopyX,
       kDropButtonsY},
      {"DropReplac",
       [](int hold) { return LiftedAndDropped(hold) + Press(kDropReplacX, kDropButtonsY, hold); },
       UnfixMode,
       {2, 2, 4, 4},
       true,
       {{7, 7, 8, 8, 1}},
       46,
       kDropReplacX,
       kDropButtonsY},
      {"DropCancel",
       [](int hold) { return LiftedAndDropped(hold) + Press(kDropCancelX, kDropButtonsY, hold); },
       UnfixMode,
       {2, 2, 4, 4},
       true,
       {kObject},
       46,
       kDropCancelX,
       kDropButtonsY},
      {"NumberBoxOk",
       [](int hold) {
         return DragCells({{2, 2}, {4, 4}}) + ChooseItem(kObjectNumberItem, hold) +
                Press(kNumberOkX, kNumberOkY, hold);
       },
       WriteMode,
       {2, 2, 4, 4},
       false,
       {kObject},
       46,
       kNumberOkX,
       kNumberOkY},
      {"EditNewMaskOks",
       [](int hold) {
         // The four boxes at the menu origin + (5, 5), (10, 55), (20, 105), (25, 155).
         return ChooseItem(kEditNewMaskItem, hold) + Press(kMenuX + 60, kMenuY + 65, hold) +
                Press(kMenuX + 65, kMenuY + 115, hold) + Press(kMenuX + 75, kMenuY + 165, hold) +
                Press(kMenuX + 80, kMenuY + 215, hold);
       },
       WriteMode,
       {0, 0, 0, 0},
       false,
       {},
       47,
       kMenuX + 80,
       kMenuY + 215},
      {"MenuClosedByAClick",
       [](int hold) { return OpenMenu(hold) + Press(400, 400, hold); },
       WriteMode,
       {0, 0, 0, 0},
       false,
       {},
       46,
       400,
       400},
  };
  return flows;
}

class PressOnceTest : public ::testing::TestWithParam<std::tuple<size_t, int>> {};

// Each flow completes once, with nothing after it: no second question or message, no rubber band,
// no reopened menu, the block as the flow left it.
TEST_P(PressOnceTest, EachAnswerActsOnce) {
  const Flow& flow = Flows()[std::get<0>(GetParam())];
  const int hold_ms = std::get<1>(GetParam());
  const ReplayRun run =
      RunReplay(flow.script(hold_ms) + "wait 500\nshot end.png\ndump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  EXPECT_EQ(dump.mode, flow.mode);
  EXPECT_EQ(std::vector<int>({dump.block_x1, dump.block_y1, dump.block_x2, dump.block_y2}),
            flow.block);
  EXPECT_EQ(dump.part_selected, flow.selected);
  EXPECT_TRUE(HoldsOnly(dump, flow.cells));
  ExpectScreensEqual(ReadShot(run.File("end.png")),
                     ExpectedScreen()
                         .GridLines(63, flow.rows, 10, 10)
                         .ObjectCells(flow.cells)
                         .Shown()
                         .Pointer(flow.pointer_x, flow.pointer_y),
                     "end");
}

INSTANTIATE_TEST_SUITE_P(Holds, PressOnceTest,
                         ::testing::Combine(::testing::Range<size_t>(0, 12),
                                            ::testing::Values(100, 200, 400)),
                         [](const ::testing::TestParamInfo<std::tuple<size_t, int>>& param) {
                           return std::string(Flows()[std::get<0>(param.param)].name) + "Held" +
                                  std::to_string(std::get<1>(param.param));
                         });

TEST(PressOnceTest, ExitProgramWithAPersonsClickEndsTheEditor) {
  for (const int hold_ms : {100, 200, 400}) {
    SCOPED_TRACE(hold_ms);
    const ReplayRun run = RunReplay(ChooseItem(kExitProgramItem, hold_ms) + "wait 1000\n");
    EXPECT_EQ(run.exit_code, 0) << run.err;
  }
}

TEST(PressOnceTest, AFreshPressRightAfterADialogStartsADragAtOnce) {
  const ReplayRun run =
      RunReplay(DragCells({{2, 2}, {4, 4}}) + ChooseItem(kObjectNumberItem, 200) +
                Move(kNumberOkX, kNumberOkY) + "down left\nwait 100\nup left\nwait 100\n" +
                DragCells({{6, 6}, {9, 9}}) + "dump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  EXPECT_EQ(std::vector<int>({dump.block_x1, dump.block_y1, dump.block_x2, dump.block_y2}),
            std::vector<int>({6, 6, 9, 9}));
  EXPECT_TRUE(dump.part_selected);
}

struct KeyCase {
  const char* name;
  std::string script;
  // 0 when the key ended the editor, 3 when it went on to the end of the script.
  int exit_code;
};

class MainLoopKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(MainLoopKeyTest, OnlyAKeyPressedInTheGridEndsTheEditor) {
  const KeyCase& key = GetParam();
  const ReplayRun run = RunReplay(key.script + "wait 1000\n");
  EXPECT_EQ(run.exit_code, key.exit_code) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MainLoopKeyTest,
    ::testing::Values(
        // The two shortcuts of Save do not end the editor.
        KeyCase{"F2", "wait 100\nkey F2\n", 3}, KeyCase{"CtrlS", "wait 100\nkey #19\n", 3},
        KeyCase{"OtherExtendedKey", "wait 100\nkey F1\n", 0},
        KeyCase{"Letter", "wait 100\nkey q\n", 0},
        // Typed while a window was open, and so not read there: dropped when it closes.
        KeyCase{"EnterDuringTheEraseQuestion",
                ChooseItem(kEraseModeItem, 100) + DragCells({{1, 1}, {3, 3}}) + "key Enter\n" +
                    Press(kEraseNoX, kEraseButtonsY, 100),
                3},
        KeyCase{"EscWhileTheMenuIsOpen", OpenMenu(100) + "key Esc\n" + Press(400, 400, 100), 3},
        KeyCase{"EscWhileABlockIsCarried",
                NumberBlock({2, 2}, {4, 4}) + ChooseItem(kUnfixModeItem, 100) +
                    DragCells({{2, 2}, {4, 4}}) + "key Esc\n" +
                    Press(CellCentre(8), CellCentre(8), 100) +
                    Press(kDropCancelX, kDropButtonsY, 100),
                3},
        // After the window has closed the grid is back, and a key there ends the editor.
        KeyCase{"LetterAfterTheEraseQuestion",
                ChooseItem(kEraseModeItem, 100) + DragCells({{1, 1}, {3, 3}}) +
                    Press(kEraseNoX, kEraseButtonsY, 100) + "key q\n",
                0}),
    ParamName<KeyCase>);

}  // namespace
}  // namespace maskedit::test
