// "Object Number  >" in the Assignments group: numbering the selected block.
#include <gtest/gtest.h>

#include <string>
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

// Where the item is clicked, and so where the pointer stays.
constexpr int kItemX = kMenuX + 50;
// Item constants are offsets down from the menu's origin, so the same constant serves both the
// click made by ChooseMenuItem and the pointer position expected afterwards; the two must stay in
// step.
constexpr int kItemY = kMenuY + kObjectNumberItem;

TEST(ObjectNumberTest, NumbersBlocksInTurnAndACancelledBoxWritesNothing) {
  // The far corner of a drag is exclusive: dragging from (1, 1) to (3, 3) selects columns and rows
  // 1 to 2, and (5, 1) to (7, 2) selects columns 5 to 6 of row 1 alone. The second block is first
  // offered a number and cancelled, dumped, then numbered for good, so one run shows the state
  // both before and after.
  const ReplayRun run =
      RunReplay(NumberBlock({1, 1}, {3, 3}) + DragCells({{5, 1}, {7, 2}}) +
                ChooseMenuItem(kObjectNumberItem) + "key Esc\nwait 200\ndump cancelled.txt\n" +
                NumberBlock({5, 1}, {7, 2}) + "shot numbered.png\ndump numbered.txt\n");
  // Code 3 means the script ran out with the editor still running; a key that reached the grid and
  // ended the editor would give 0.
  EXPECT_EQ(run.exit_code, 3) << run.err;
  const StateDump cancelled = ReadStateDump(run.File("cancelled.txt"));
  EXPECT_TRUE(HoldsOnly(cancelled, {{1, 1, 2, 2, 1}}));
  // The first block moved the counter from 1 to 2, and the cancelled box must not use up that 2:
  // the second block gets it below.
  EXPECT_EQ(cancelled.next_object_number, 2);
  const std::vector<CellBlock> numbered{{1, 1, 2, 2, 1}, {5, 1, 6, 1, 2}};
  const StateDump dump = ReadStateDump(run.File("numbered.txt"));
  EXPECT_TRUE(HoldsOnly(dump, numbered));
  EXPECT_EQ(dump.next_object_number, 3);
  // Numbering uses up the selection, so another block has to be dragged before the item works
  // again.
  EXPECT_FALSE(dump.part_selected);
  ExpectScreensEqual(ReadShot(run.File("numbered.png")),
                     ExpectedScreen()
                         .GridLines(63, 46, 10, 10)
                         .ObjectCells(numbered)
                         .Shown()
                         .Pointer(kItemX, kItemY),
                     "numbered");
}

struct Entry {
  const char* name;
  // Script lines sent to the open number box. Each must end in a newline because the wait is
  // appended directly. Typing 7 over the offered 1 gives 7 and not 17, so the first character
  // typed replaces the offer.
  const char* input;
  // What the block's cells hold afterwards and where the counter stands.
  uint8_t cell;
  int next;
};

class NumberEntryTest : public ::testing::TestWithParam<Entry> {};

TEST_P(NumberEntryTest, WritesTheLowByteAndMovesTheCounterOn) {
  const Entry& entry = GetParam();
  const ReplayRun run = RunReplay(DragCells({{2, 2}, {4, 4}}) + ChooseMenuItem(kObjectNumberItem) +
                                  entry.input + "wait 300\ndump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  // Empty cells hold 0, so for the cancelled entries a block of 0 is the same as an untouched
  // mask.
  EXPECT_TRUE(HoldsOnly(dump, {{2, 2, 3, 3, entry.cell}}));
  EXPECT_EQ(dump.next_object_number, entry.next);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, NumberEntryTest,
    ::testing::Values(Entry{"OfferedNumber", "key Enter\n", 1, 2},
                      Entry{"TypedNumber", "type 7\nkey Enter\n", 7, 8},
                      // 300 keeps its low byte, 44; past 255 the counter starts again at 1.
                      Entry{"Above255", "type 300\nkey Enter\n", 44, 1},
                      // 70 000 is 4464 in 16 bits, whose low byte is 112.
                      Entry{"Above65535", "type 70000\nkey Enter\n", 112, 1},
                      // The counter's sum must not wrap round to 0 in 16 bits.
                      Entry{"Largest", "type 65535\nkey Enter\n", 255, 1},
                      // A cancelled box leaves the counter as it was, even after a 0 was typed.
                      Entry{"CancelledAfterTyping", "type 12\nkey Esc\n", 0, 1},
                      Entry{"CancelledAfterZero", "key Backspace\ntype 0\nkey Esc\n", 0, 1}),
    ParamName<Entry>);

struct NoSelection {
  const char* name;
  // Script run before the item is chosen; it must leave no block selected.
  std::string before;
};

class UnselectedNumberingTest : public ::testing::TestWithParam<NoSelection> {};

TEST_P(UnselectedNumberingTest, SaysPartNotSelectedAndChangesNothing) {
  // The click lands on the Ok of the message box: its origin (250, 200) plus (145, 65) is (395,
  // 265).
  const ReplayRun run = RunReplay(GetParam().before + ChooseMenuItem(kObjectNumberItem) +
                                  "wait 600\nshot message.png\n" + ClickAt(395, 265) +
                                  "shot closed.png\ndump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  // The menu stays drawn behind the message and goes only when the message is answered, as the
  // second shot shows.
  ExpectScreensEqual(ReadShot(run.File("message.png")),
                     ExpectedScreen()
                         .GridLines(63, 46, 10, 10)
                         .Menu(kMenuX, kMenuY, 110)
                         .MessageBox(250, 200, "Error: Part not Selected")
                         .Shown()
                         .Pointer(kItemX, kItemY),
                     "message");
  ExpectScreensEqual(ReadShot(run.File("closed.png")),
                     Screen().GridLines(63, 46, 10, 10).Pointer(395, 265), "closed");
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  EXPECT_TRUE(HoldsOnly(dump, {}));
  EXPECT_EQ(dump.next_object_number, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnselectedNumberingTest,
                         ::testing::Values(NoSelection{"NoBlockYet", ""},
                                           // Closing the menu, here with a click on its "Modes .."
                                           // heading, forgets the selection.
                                           NoSelection{"SelectionForgottenWhenTheMenuClosed",
                                                       DragCells({{2, 2}, {4, 4}}) +
                                                           OpenMenuAt(kMenuX, kMenuY) +
                                                           ClickAt(kMenuX + 50, kMenuY + 28)}),
                         ParamName<NoSelection>);

struct OtherMode {
  const char* name;
  int mode_item;
  EditingMode mode;
};

class NumberingInOtherModesTest : public ::testing::TestWithParam<OtherMode> {};

// The mode is looked at before the selection: no message, no box, the panel just closes.
TEST_P(NumberingInOtherModesTest, OnlyClosesThePanel) {
  // No block is dragged here. In write mode the same choice would bring up the message about the
  // missing selection, so silence proves that the mode is tested first.
  const ReplayRun run =
      RunReplay(ChooseMenuItem(GetParam().mode_item) + ChooseMenuItem(kObjectNumberItem) +
                "wait 600\nshot closed.png\ndump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  // Nothing is clicked after the item, so a message or number box opened by mistake would still be
  // waiting on the screen in this shot.
  ExpectScreensEqual(ReadShot(run.File("closed.png")),
                     Screen().GridLines(63, 46, 10, 10).Pointer(kItemX, kItemY), "closed");
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  // Choosing the item must not switch the editor back to write mode.
  EXPECT_EQ(dump.mode, GetParam().mode);
  EXPECT_EQ(dump.next_object_number, 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, NumberingInOtherModesTest,
                         ::testing::Values(OtherMode{"Erase", kEraseModeItem, EraseMode},
                                           OtherMode{"Unfix", kUnfixModeItem, UnfixMode}),
                         ParamName<OtherMode>);

}  // namespace
}  // namespace maskedit::test
