// "Object Name    >": the list of named objects, its scroll bar and the label box.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/editing_script.hpp"
#include "support/expected_cells.hpp"
#include "support/expected_list.hpp"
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

constexpr int kListX = 100;
constexpr int kListY = 10;
constexpr std::string_view kTitle = "Assign Object Number To Obj. Name";
const std::string kPlaceholder = "----- empty slot ------";
// The list's "Ok" button, and the middle of its bar's down button.
constexpr int kOkX = kListX + 280;
constexpr int kOkY = kListY + 60;
constexpr int kDownArrowX = kListX + 241;
constexpr int kDownArrowY = kListY + 190;

// Takes the pointer off the list before a shot, so that it covers none of the rows.
const std::string kShotAside = "move 600 400\nwait 50\nshot ";

// A click in the text cell of row r.
std::string ClickRow(int row) {
  return ClickAt(kListX + 100, ListRowTop(kListY, row) + 5);
}

// Empties the label box's field, which opens with the current name and the cursor on its first
// character.
std::string ClearLabel() {
  std::string keys;
  for (size_t i = 0; i < kPlaceholder.size(); ++i) keys += "key Delete\n";
  return keys;
}

std::vector<bool> NumberInk(const Screen& shot, int row) {
  const int top = ListRowTop(kListY, row);
  return InkOf(shot, kListX + 13, top - 1, kListX + 41, top + 10);
}
std::vector<bool> TextInk(const Screen& shot, int row) {
  const int top = ListRowTop(kListY, row);
  return InkOf(shot, kListX + 44, top - 1, kListX + 225, top + 10);
}

// Rows listing objects first to last, all under the placeholder name.
std::vector<ListedRow> Placeholders(int first, int last) {
  std::vector<ListedRow> rows;
  for (int number = first; number <= last; ++number) rows.push_back({number, kPlaceholder});
  return rows;
}

// The list over whatever the shot shows around it; the pointer must be elsewhere.
Screen ExpectedList(const Screen& shot, const std::vector<ListedRow>& rows, int thumb_offset,
                    int thumb_length) {
  ExpectedScreen expected(shot);
  ExpectSelectionList(expected, kListX, kListY, kTitle, static_cast<int>(rows.size()), 0,
                      thumb_offset, thumb_length);
  Screen screen = expected.Shown();
  EXPECT_TRUE(TakeRowTexts(screen, shot, kListX, kListY, rows));
  return screen;
}

TEST(ObjectNameTest, NamesAnObjectAndKeepsAConfirmedEmptyLabel) {
  const ReplayRun run = RunReplay(
      NumberBlock({1, 1}, {3, 3}) + NumberBlock({5, 1}, {6, 2}) + ChooseMenuItem(kObjectNameItem) +
      "wait 300\nshot placeholders.png\n" + ClickRow(2) + ClearLabel() +
      "type Door\nkey Enter\nwait 300\n" + kShotAside + "renamed.png\n" + ClickRow(1) +
      ClearLabel() + "key Enter\nwait 300\n" + kShotAside + "emptied.png\n" + ClickAt(kOkX, kOkY) +
      "shot closed.png\ndump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  const std::vector<CellBlock> objects{{1, 1, 2, 2, 1}, {5, 1, 5, 1, 2}};

  // Both used objects are listed by number with the placeholder name; the menu's click that
  // opened the list chose nothing in it.
  const Screen placeholders = ReadShot(run.File("placeholders.png"));
  ExpectedScreen first;
  first.GridLines(63, 46, 10, 10).ObjectCells(objects).Menu(kMenuX, kMenuY, 100);
  ExpectSelectionList(first, kListX, kListY, kTitle, 2, 0, 0, 147);
  Screen expected = first.Shown();
  EXPECT_TRUE(TakeRowTexts(expected, placeholders, kListX, kListY, Placeholders(1, 2)));
  ExpectScreensEqual(placeholders, expected.Pointer(kMenuX + 50, kMenuY + kObjectNameItem),
                     "placeholders");
  EXPECT_EQ(TextInk(placeholders, 1), TextInk(placeholders, 2));
  EXPECT_NE(NumberInk(placeholders, 1), NumberInk(placeholders, 2));
  EXPECT_NE(TextInk(placeholders, 1), std::vector<bool>(TextInk(placeholders, 1).size(), false));

  // The list comes back with the new name on row 2.
  const Screen renamed = ReadShot(run.File("renamed.png"));
  ExpectScreensEqual(renamed, ExpectedList(renamed, {{1, kPlaceholder}, {2, "Door"}}, 0, 147),
                     "renamed");
  EXPECT_EQ(TextInk(renamed, 1), TextInk(placeholders, 1));
  EXPECT_NE(TextInk(renamed, 2), TextInk(placeholders, 2));

  // An empty label keeps object 1 in the list.
  const Screen emptied = ReadShot(run.File("emptied.png"));
  // The label's one character, code 255, draws nothing.
  ExpectScreensEqual(emptied, ExpectedList(emptied, {{1, ""}, {2, "Door"}}, 0, 147), "emptied");
  EXPECT_EQ(NumberInk(emptied, 1), NumberInk(placeholders, 1));
  EXPECT_EQ(TextInk(emptied, 2), TextInk(renamed, 2));

  ExpectScreensEqual(
      ReadShot(run.File("closed.png")),
      ExpectedScreen().GridLines(63, 46, 10, 10).ObjectCells(objects).Shown().Pointer(kOkX, kOkY),
      "closed");
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  EXPECT_EQ(dump.names, (std::map<int, std::string>{{1, "\xFF"}, {2, "Door"}}));
  std::ifstream file(run.File("state.txt"));
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_NE(text.str().find("\nname 1 \\xff\n"), std::string::npos);
}

// The object whose name the label box changed to begin with "T": the row 1 entry after
// scrolling.
int RenamedObject(const StateDump& dump) {
  for (const auto& [number, name] : dump.names) {
    if (name == "T" + kPlaceholder) return number;
  }
  return 0;
}

struct Scroll {
  const char* name;
  std::string gesture;
  // Where the list stands afterwards: the entry on row 1 is this one plus 1.
  int first_top;
  int last_top;
};

class ListScrollTest : public ::testing::TestWithParam<Scroll> {};

// 30 named objects: Max 17, the thumb 92 pixels long and Travel 55.
TEST_P(ListScrollTest, MovesTheListByTheGesture) {
  const Scroll& scroll = GetParam();
  const ReplayRun run =
      RunReplay(NumberSingleCells(30) + ChooseMenuItem(kObjectNameItem) + scroll.gesture +
                kShotAside + "scrolled.png\n" + ClickRow(1) + "type T\nkey Enter\nwait 300\n" +
                ClickAt(kOkX, kOkY) + "dump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  const int top = RenamedObject(ReadStateDump(run.File("state.txt"))) - 1;
  EXPECT_GE(top, scroll.first_top);
  EXPECT_LE(top, scroll.last_top);
  if (scroll.first_top == 17) {
    const Screen shot = ReadShot(run.File("scrolled.png"));
    Screen expected = ExpectedList(shot, Placeholders(18, 30), 55, 92);
    ExpectScreensEqual(shot, expected, "scrolled");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, ListScrollTest,
    ::testing::Values(
        // A person's click on the arrow steps one line.
        Scroll{"ArrowClick100Ms", PressLeftAt(kDownArrowX, kDownArrowY, 100), 1, 1},
        Scroll{"ArrowClick200Ms", PressLeftAt(kDownArrowX, kDownArrowY, 200), 1, 1},
        Scroll{
            "TwoArrowClicks",
            PressLeftAt(kDownArrowX, kDownArrowY, 120) + PressLeftAt(kDownArrowX, kDownArrowY, 120),
            2, 2},
        // Held, it repeats after 400 ms at about 15 lines a second.
        Scroll{"ArrowHeld1S", PressLeftAt(kDownArrowX, kDownArrowY, 1000), 10, 11},
        Scroll{"ArrowHeld2SToTheEnd", PressLeftAt(kDownArrowX, kDownArrowY, 2000), 17, 17},
        // The thumb (track rows 47 to 139) dragged past its travel of 55 rows.
        Scroll{"ThumbDraggedToTheEnd",
               "move 341 90\ndown left\nwait 100\nmove 341 120\nwait 100\nmove 341 160\nwait "
               "100\nup left\nwait 300\n",
               17, 17},
        // Dragged back to the row it started from, the list is where it was.
        Scroll{"ThumbDraggedAndBack",
               "move 341 90\ndown left\nwait 100\nmove 341 150\nwait 100\nmove 300 90\nwait "
               "100\nup left\nwait 300\n",
               0, 0}),
    ParamName<Scroll>);

// Reopened with the entry last clicked, the list puts it back on its row: position 2 with the
// 7th entry on row 5, so row 1 shows the 3rd.
TEST(ObjectNameTest, ReopensWithTheClickedEntryOnItsRow) {
  const ReplayRun run = RunReplay(
      NumberSingleCells(30) + ChooseMenuItem(kObjectNameItem) +
      PressLeftAt(kDownArrowX, kDownArrowY, 120) + PressLeftAt(kDownArrowX, kDownArrowY, 120) +
      ClickRow(5) + "key Esc\nwait 300\n" + ClickRow(1) + "type T\nkey Enter\nwait 300\n" +
      ClickAt(kOkX, kOkY) + "dump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  EXPECT_EQ(RenamedObject(ReadStateDump(run.File("state.txt"))), 3);
}

struct ListClick {
  const char* name;
  // Offsets from the list's corner.
  int dx, dy;
  // The row that takes the click, 0 for none.
  int row;
};

class ListClickBandTest : public ::testing::TestWithParam<ListClick> {};

// Thirteen objects fill the rows. A row's band is 13 pixels high and starts with the one-pixel
// gap above its panel; the bands lie strictly inside X + 10 .. X + 230 and Y + 26 .. Y + 195.
TEST_P(ListClickBandTest, ChoosesTheRowWhoseBandHoldsTheClick) {
  const ListClick& click = GetParam();
  std::string script = NumberSingleCells(13) + ChooseMenuItem(kObjectNameItem) +
                       ClickAt(kListX + click.dx, kListY + click.dy);
  if (click.row != 0) script += "type T\nkey Enter\nwait 300\n";
  const ReplayRun run =
      RunReplay(script + kShotAside + "list.png\n" + ClickAt(kOkX, kOkY) + "dump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  EXPECT_EQ(RenamedObject(ReadStateDump(run.File("state.txt"))), click.row);
  if (click.row == 0) {
    // Still the list, with no label box over it.
    const Screen shot = ReadShot(run.File("list.png"));
    ExpectScreensEqual(shot, ExpectedList(shot, Placeholders(1, 13), 0, 147), "list");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Bands, ListClickBandTest,
    ::testing::Values(ListClick{"AboveRow1", 100, 26, 0}, ListClick{"Row1Top", 100, 27, 1},
                      ListClick{"Row1Bottom", 100, 38, 1}, ListClick{"GapAboveRow2", 100, 39, 2},
                      ListClick{"Row2Top", 100, 40, 2}, ListClick{"GapAboveRow13", 100, 182, 13},
                      ListClick{"Row13Bottom", 100, 194, 13},
                      ListClick{"LeftOfTheRows", 10, 100, 0},
                      ListClick{"RowsFirstColumn", 11, 100, 6},
                      ListClick{"RowsLastColumn", 229, 100, 6},
                      ListClick{"RightOfTheRows", 230, 100, 0}),
    ParamName<ListClick>);

// Neither the press that opened the list (held like a person's), nor a click below row 13, nor a
// right click on a row chooses anything.
TEST(ObjectNameTest, ClicksOutsideTheRowsChooseNothing) {
  const ReplayRun run = RunReplay(
      NumberSingleCells(30) + OpenMenuAt(kMenuX, kMenuY) +
      PressLeftAt(kMenuX + 50, kMenuY + kObjectNameItem, 150) +
      ClickAt(kListX + 100, kListY + 195) + "click right " + std::to_string(kListX + 100) + " " +
      std::to_string(ListRowTop(kListY, 3) + 5) + "\nwait 300\n" + kShotAside + "list.png\n" +
      ClickAt(kOkX, kOkY) + "dump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  const Screen shot = ReadShot(run.File("list.png"));
  ExpectScreensEqual(shot, ExpectedList(shot, Placeholders(1, 13), 0, 92), "list");
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  EXPECT_EQ(dump.names.size(), 30u);
  for (const auto& [number, name] : dump.names) EXPECT_EQ(name, kPlaceholder) << number;
}

}  // namespace
}  // namespace maskedit::test
