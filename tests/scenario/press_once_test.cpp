// A press acts once, however long a person holds it: the click that answers a window or closes the
// menu is not taken again by the grid behind it, and keys typed while a window was open do not
// end the editor once it has closed.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/palette.hpp"
#include "support/editing_script.hpp"
#include "support/expected_cells.hpp"
#include "support/expected_file_dialog.hpp"
#include "support/expected_screen.hpp"
#include "support/file_script.hpp"
#include "support/object_script.hpp"
#include "support/param_name.hpp"
#include "support/replay_run.hpp"
#include "support/screen.hpp"
#include "support/screen_compare.hpp"
#include "support/shot_file.hpp"
#include "support/state_dump_file.hpp"
#include "support/test_directory.hpp"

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

// A press made where the window it opens has a button, held as a person holds it: the window has
// taken over before the press ends, so the press must not act there.
struct OpeningPress {
  const char* name;
  // From start-up to the place where the press is made.
  std::string before;
  int x;
  int y;
  std::vector<int> holds_ms;
  // The window the press opened, as it must show once the press is over.
  std::function<Screen(const Screen& shot)> opened;
  // After a fresh click at (x, y).
  std::string after_fresh_click;
  // That the fresh click acted: checks on the run after after_fresh_click.
  std::function<void(const ReplayRun& run)> acted;
};

// A press held hold_ms, then long enough for a message box's beep to have ended.
std::string HeldPress(int x, int y, int hold_ms) {
  return Move(x, y) + "down left\nwait " + std::to_string(hold_ms) + "\nup left\nwait 700\n";
}

Screen Grid(int pointer_x, int pointer_y) {
  return Screen().GridLines(63, 46, 10, 10).Pointer(pointer_x, pointer_y);
}

// The input box's cursor underline blinks; whichever of its two colours the shot caught.
uint8_t UnderlineColour(const Screen& shot, int box_x, int box_y) {
  const uint8_t colour = shot.At(box_x + 30, box_y + 38);
  EXPECT_TRUE(colour == kBlack || colour == kLightGrey) << int{colour};
  return colour;
}

// The structure question of Save as at (200, 250) over the menu at (menu_x, menu_y).
ExpectedScreen& StructureQuestion(ExpectedScreen& expected, int menu_x, int menu_y) {
  return expected.GridLines(63, 46, 10, 10)
      .Menu(menu_x, menu_y, 205)
      .QuestionBox(200, 250, "Select Dest. File Structure", "Text", "PPF", "Cancel");
}

// PPF's file name box, which opens at the menu's origin + (10, 100).
Screen FileNameBox(const Screen& shot, int menu_x, int menu_y, int pointer_x, int pointer_y) {
  ExpectedScreen expected;
  const int box_x = menu_x + 10;
  const int box_y = menu_y + 100;
  return StructureQuestion(expected, menu_x, menu_y)
      .NumberBox(box_x, box_y, 20, "Set Name Of Dest. File", "Mask.ppf")
      .Cursor(box_x, box_y, 1, UnderlineColour(shot, box_x, box_y))
      .Shown()
      .Pointer(pointer_x, pointer_y);
}

OpeningPress StructureButton(const char* name, int menu_x, int button_x,
                             std::function<Screen(const Screen& shot)> answered) {
  return {
      name,
      OpenMenuAt(menu_x, 85),
      button_x,
      kQuestionButtonY,
      {100, 200, 400},
      [menu_x, button_x](const Screen&) {
        ExpectedScreen expected;
        return StructureQuestion(expected, menu_x, 85).Shown().Pointer(button_x, kQuestionButtonY);
      },
      "shot acted.png\n",
      [answered](const ReplayRun& run) {
        const Screen shot = ReadShot(run.File("acted.png"));
        ExpectScreensEqual(shot, answered(shot), "acted");
      }};
}

// a.ppf, 2 by 2 cells of 10, and b.ppf, 3 by 3: which one loaded shows in the geometry.
const std::vector<uint8_t> kFileA =
    ExpectedPpf({'P', 'P', 'F', '*', 0, 20, 0, 20, 10, 10, 0, 2, 0, 2}, 2, 2, {});
const std::vector<uint8_t> kFileB =
    ExpectedPpf({'P', 'P', 'F', '*', 0, 30, 0, 30, 10, 10, 0, 3, 0, 3}, 3, 3, {});

void ExpectSizes(const StateDump& dump, int size_x, int size_y) {
  EXPECT_EQ(dump.geometry.MaskSizeX, size_x);
  EXPECT_EQ(dump.geometry.MaskSizeY, size_y);
}

Screen FileDialogOver(const Screen& shot, int pointer_x, int pointer_y, bool hovering_b) {
  ExpectedScreen expected(shot);
  ExpectFileDialog(expected, 200, 250, "Choose File To Open", ".ppf", {"a.ppf", "b.ppf"}, 0, 105);
  if (hovering_b) {
    ExpectSlot(expected, 200, 250, 1, SlotLook::kHover, "b.ppf");
    ExpectSlot(expected, 200, 250, 0, SlotLook::kSelected, "a.ppf");
  }
  return expected.Shown().Pointer(pointer_x, pointer_y);
}

// The true-size view of the empty start-up mask: its green lines from (5, 10) to (635, 470).
Screen EmptyTrueView(int pointer_x, int pointer_y) {
  Screen view;
  for (int x = 5; x <= 635; x += 10) view.Fill(x, 10, x, 470, kGreen);
  for (int y = 10; y <= 470; y += 10) view.Fill(5, y, 635, y, kGreen);
  return view.Pointer(pointer_x, pointer_y);
}

const std::vector<OpeningPress>& OpeningPresses() {
  static const std::vector<OpeningPress> presses{
      // Object Number with nothing selected, in the menu at (345, 150): "Error: Part not
      // Selected" at (250, 200) has its Ok under the item. The beep hides shorter presses from
      // the box, so one is held past it.
      {"MessageBoxOk",
       OpenMenuAt(345, 150),
       395,
       265,
       {100, 200, 400, 800},
       [](const Screen&) {
         return ExpectedScreen()
             .GridLines(63, 46, 10, 10)
             .Menu(345, 150, 110)
             .MessageBox(250, 200, "Error: Part not Selected")
             .Shown()
             .Pointer(395, 265);
       },
       "shot acted.png\n",
       [](const ReplayRun& run) {
         ExpectScreensEqual(ReadShot(run.File("acted.png")), Grid(395, 265), "acted");
       }},
      // Save as in the menu at (200, 85) or (300, 85) lies over the structure question's buttons.
      StructureButton("QuestionText", 200, kTextButtonX,
                      [](const Screen&) {
                        return ExpectedScreen()
                            .GridLines(63, 46, 10, 10)
                            .Menu(200, 85, 205)
                            .MessageBox(200, 250, "You`re MAD,CRAZY and so on...")
                            .Shown()
                            .Pointer(kTextButtonX, kQuestionButtonY);
                      }),
      StructureButton("QuestionPpf", 200, kPpfButtonX,
                      [](const Screen& shot) {
                        return FileNameBox(shot, 200, 85, kPpfButtonX, kQuestionButtonY);
                      }),
      StructureButton("QuestionCancel", 300, kCancelButtonX,
                      [](const Screen&) { return Grid(kCancelButtonX, kQuestionButtonY); }),
      // With the menu at (250, 135) the file name box that PPF opens has its Ok under PPF; at
      // (200, 135) its Cancel.
      {"InputBoxOk",
       OpenMenuAt(250, 135) + ClickAt(300, 135 + kSaveAsItem),
       kPpfButtonX,
       kQuestionButtonY,
       {100, 200, 400},
       [](const Screen& shot) {
         return FileNameBox(shot, 250, 135, kPpfButtonX, kQuestionButtonY);
       },
       "wait 300\n",
       [](const ReplayRun& run) {
         EXPECT_TRUE(std::filesystem::exists(run.File("Mask.ppf")));
         EXPECT_EQ(ReadStateDump(run.File("acted.txt")).dest_structure, StructurePpf);
       }},
      {"InputBoxCancel",
       OpenMenuAt(200, 135) + ClickAt(250, 135 + kSaveAsItem),
       kPpfButtonX,
       kQuestionButtonY,
       {100, 200, 400},
       [](const Screen& shot) {
         return FileNameBox(shot, 200, 135, kPpfButtonX, kQuestionButtonY);
       },
       "shot acted.png\n",
       [](const ReplayRun& run) {
         ExpectScreensEqual(ReadShot(run.File("acted.png")), Grid(kPpfButtonX, kQuestionButtonY),
                            "acted");
         EXPECT_FALSE(std::filesystem::exists(run.File("Mask.ppf")));
       }},
      // Load in the menu at (400, 80), (400, 130) or (200, 60) lies over the file dialog's Open,
      // its Cancel, or its second slot.
      {"FileDialogOpen",
       OpenMenuAt(400, 80),
       470,
       310,
       {100, 200, 400},
       [](const Screen& shot) { return FileDialogOver(shot, 470, 310, false); },
       "wait 300\n",
       [](const ReplayRun& run) { ExpectSizes(ReadStateDump(run.File("acted.txt")), 20, 20); }},
      {"FileDialogCancel",
       OpenMenuAt(400, 130),
       470,
       360,
       {100, 200, 400},
       [](const Screen& shot) { return FileDialogOver(shot, 470, 360, false); },
       "shot acted.png\n",
       [](const ReplayRun& run) {
         ExpectScreensEqual(ReadShot(run.File("acted.png")), Grid(470, 360), "acted");
       }},
      {"FileDialogSlot",
       OpenMenuAt(200, 60),
       SlotPointerX(200, 1),
       SlotPointerY(250, 1),
       {100, 200, 400},
       [](const Screen& shot) {
         return FileDialogOver(shot, SlotPointerX(200, 1), SlotPointerY(250, 1), true);
       },
       // Moved first: a list pass that read the pointer on the slot would take a press made as
       // the pointer jumps to Open.
       Move(470, 310) + ClickAt(470, 310),
       [](const ReplayRun& run) { ExpectSizes(ReadStateDump(run.File("acted.txt")), 30, 30); }},
      // True View's notice takes two seconds; a press held past it does not end the view.
      {"TrueViewWait",
       OpenMenuAt(kMenuX, kMenuY),
       kMenuX + 50,
       kMenuY + kTrueViewItem,
       {2500},
       [](const Screen&) { return EmptyTrueView(kMenuX + 50, kMenuY + kTrueViewItem); },
       "shot acted.png\n",
       [](const ReplayRun& run) {
         ExpectScreensEqual(ReadShot(run.File("acted.png")),
                            Grid(kMenuX + 50, kMenuY + kTrueViewItem), "acted");
       }},
  };
  return presses;
}

class OpeningPressTest : public ::testing::TestWithParam<size_t> {};

// Held, the press changes nothing (the state dumped before it and after it are the same) and the
// window stays open; a fresh click then acts.
TEST_P(OpeningPressTest, IsNotTakenByTheWindowItOpened) {
  const OpeningPress& press = OpeningPresses()[GetParam()];
  for (const int hold_ms : press.holds_ms) {
    SCOPED_TRACE("held " + std::to_string(hold_ms) + " ms");
    std::filesystem::remove_all(RunDirectory());
    WriteTextFile(RunDirectory() / "a.ppf", std::string(kFileA.begin(), kFileA.end()));
    WriteTextFile(RunDirectory() / "b.ppf", std::string(kFileB.begin(), kFileB.end()));
    const ReplayRun run =
        RunReplay(press.before + "dump before.txt\n" + HeldPress(press.x, press.y, hold_ms) +
                  "shot opened.png\ndump opened.txt\n" + HeldPress(press.x, press.y, 100) +
                  press.after_fresh_click + "dump acted.txt\n");
    EXPECT_EQ(run.exit_code, 3) << run.err;
    EXPECT_EQ(ReadTextFile(run.File("opened.txt")), ReadTextFile(run.File("before.txt")));
    const Screen opened = ReadShot(run.File("opened.png"));
    ExpectScreensEqual(opened, press.opened(opened), "opened");
    press.acted(run);
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, OpeningPressTest,
                         ::testing::Range<size_t>(0, OpeningPresses().size()),
                         [](const ::testing::TestParamInfo<size_t>& param) {
                           return std::string(OpeningPresses()[param.param].name);
                         });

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
